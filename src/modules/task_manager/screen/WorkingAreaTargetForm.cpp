#include "WorkingAreaTargetForm.h"

#include "FormFlow.h"
#include "component/ListLoader.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/WorkingAreaTargetNewList.h"
#include "settings/App.h"

WorkingAreaTargetForm::WorkingAreaTargetForm(const QString &name, const QString &title)
    : TaskForm(name), m_title(title)
{
}

void WorkingAreaTargetForm::onAddedToStage()
{
    m_list = FormFlow::body(this, App::bottom_height, rowClass<WorkingAreaTargetNewList>(),
                            QStringLiteral("target_new_list"));
    m_bar = FormFlow::bar(this, m_title, QStringLiteral("targetNewBack_btn"));
}

void WorkingAreaTargetForm::disposeTemporarily()
{
    // A date chosen after the form has gone would land in another opening's record.
    m_date.cancel();
    Screen::disposeTemporarily();
}

void WorkingAreaTargetForm::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("targetNewBack_btn")) {
        backClick();
        return;
    }
    if (name == QLatin1String("editDate_btn")) {
        openDate();
        return;
    }
    if (name == QLatin1String("editName_btn") || name == QLatin1String("editDsc_btn")) {
        // A drag of the body is no tap on the band it ends over.
        if (!m_list || m_list->scrollListMoving())
            return;
        const bool isName = name == QLatin1String("editName_btn");
        editText(isName, isName ? Task_db::new_target.targetName : Task_db::new_target.dsc);
        return;
    }
    controlTapped(name);
}

void WorkingAreaTargetForm::editText(bool name, const QString &text)
{
    const LatestLoad::Guard live = session();
    FormFlow::ask(this, {QStringLiteral("Hedef"), QStringLiteral("Hedef")}, name, text,
                  [this, live, name](const QString &typed) {
                      if (live())
                          textSaved(name, typed);
                  });
}

void WorkingAreaTargetForm::openDate()
{
    FormFlow::pickDate(m_date, this, Task_db::new_target.date, [this](const QString &date) { dateSaved(date); });
}
