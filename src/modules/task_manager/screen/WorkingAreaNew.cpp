/*
 * Collects a plan's name and description in Task_db::new_workingarea and tells the owner when they
 * can be sent. onTouch() opens a dialog through editText(), whose callback writes to the record
 * and redraws. The record lives outside the form, so it outlasts hiding: initialize() empties it,
 * while reopen() shows it as it stands.
 */
#include "WorkingAreaNew.h"

#include "FormFlow.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/WorkingAreaNewList.h"
#include "platform/Event.h"
#include "settings/App.h"

WorkingAreaNew::WorkingAreaNew() : TaskForm(QStringLiteral("WorkingAreaNew")) {}

void WorkingAreaNew::onAddedToStage()
{
    m_list = FormFlow::body(this, App::bottom_height, rowClass<WorkingAreaNewList>(), QStringLiteral("working_new_list"));
    m_bar = FormFlow::bar(this, QStringLiteral("Çalışma Planı Oluştur"), QStringLiteral("workingAreaNewBack_btn"));
    FormFlow::band(this,
                   {.text = QStringLiteral("Çalışma Planı Oluştur"), .button = QStringLiteral("workingAreaNew_btn")});
}

void WorkingAreaNew::initialize()
{
    // Emptied before rebuild(), or the body would show the draft of an earlier plan.
    Task_db::new_workingarea = {};
    rebuild();
    Screen::initialize();
}

void WorkingAreaNew::reopen()
{
    rebuild();
    Screen::initialize();
}

void WorkingAreaNew::backClick()
{
    send(QStringLiteral("NewWorkingAreaBackClose"));
}

void WorkingAreaNew::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    const auto create = [this] {
        // The name is trimmed only for this test: "   " counts as missing, while the record keeps
        // the text as typed.
        if (FormFlow::complete({{Task_db::new_workingarea.name.trimmed().isEmpty(), NAME_MISSING}}))
            send(QStringLiteral("NewWorkingDataSuccess"));
    };
    if (!bodyTap(name, QStringLiteral("workingAreaNewBack_btn"), QStringLiteral("workingAreaNew_btn"), create))
        return;
    if (name == QLatin1String("editName_btn"))
        editText(true);
    else if (name == QLatin1String("editDsc_btn"))
        editText(false);
}

void WorkingAreaNew::editText(bool name)
{
    // Serves only for the dialog's starting text. The callback runs later and goes to Task_db
    // again instead of keeping this reference.
    NewWorkingAreaRecord &w = Task_db::new_workingarea;
    FormFlow::ask(this, {QStringLiteral("Çalışma Planı"), QStringLiteral("Çalışma planı")}, name,
                  name ? w.name : w.dsc,
                  [this, name](const QString &text) {
                      (name ? Task_db::new_workingarea.name : Task_db::new_workingarea.dsc) = text;
                      rebuild();
                  });
}
