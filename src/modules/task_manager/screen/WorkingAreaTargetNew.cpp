#include "WorkingAreaTargetNew.h"

#include "FormFlow.h"
#include "TaskNew.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"

WorkingAreaTargetNew::WorkingAreaTargetNew()
    : WorkingAreaTargetForm(QStringLiteral("WorkingAreaTargetNew"), QStringLiteral("Hedef Oluştur"))
{
}

void WorkingAreaTargetNew::onAddedToStage()
{
    WorkingAreaTargetForm::onAddedToStage();
    FormFlow::band(this, {.text = QStringLiteral("Hedefi Oluştur"), .button = QStringLiteral("targetNew_btn")});
}

void WorkingAreaTargetNew::initialize()
{
    NewTargetRecord &t = Task_db::new_target;
    t = {};
    t.workingId = Task_db::workarea_list_id;
    t.createdBy = User_db::SICIL_NO;
    t.createdByName = User_db::NAME;
    // Today, as new tasks and projects are: a fixed day would send a date long past.
    t.date = TaskNew::dateText(TaskNew::today());
    rebuild();
    Screen::initialize();
}

void WorkingAreaTargetNew::backClick()
{
    send(QStringLiteral("NewTargetBackClose"));
}

void WorkingAreaTargetNew::textSaved(bool name, const QString &text)
{
    // A name of blanks is none.
    (name ? Task_db::new_target.targetName : Task_db::new_target.dsc) = name ? text.trimmed() : text;
    rebuild();
}

void WorkingAreaTargetNew::dateSaved(const QString &text)
{
    Task_db::new_target.date = text;
    rebuild();
}

void WorkingAreaTargetNew::controlTapped(const QString &name)
{
    if (name == QLatin1String("targetNew_btn"))
        check();
}

void WorkingAreaTargetNew::check()
{
    const NewTargetRecord &t = Task_db::new_target;
    if (FormFlow::complete({{t.targetName.trimmed().isEmpty(), QStringLiteral("Lütfen bir hedef adı yazın.")},
                            {t.date.isEmpty(), QStringLiteral("Lütfen hedef tarihini belirleyin.")}}))
        send(QStringLiteral("NewTargetDataSuccess"));
}
