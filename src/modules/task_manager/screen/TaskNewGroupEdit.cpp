/*
 * Sets up the shared name-list screen for new_task.taskGroup with the group picker. The wording
 * after a pick is blank because, unlike people, no group pick is refused and then redrawn with the
 * list still empty.
 */
#include "TaskNewGroupEdit.h"

#include "modules/task_manager/list/TaskNewGroupEditList.h"

TaskNewGroupEdit::TaskNewGroupEdit()
    : TaskNewAssignedUser({QStringLiteral("TaskNewGroupEdit"), QStringLiteral("Göreve Bağlı Gruplar"),
                           QStringLiteral("groupEditBack_btn"), QStringLiteral("taskNewGroupAdd_btn"),
                           QStringLiteral("Grup Ekle"), QString(),
                           QStringLiteral("Göreve bağlı hiç grup bulunamadı.\nGrup eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("groupEditHide"),
                           []() -> QString & { return Task_db::new_task.taskGroup; }, Pick::Groups,
                           rowClass<TaskNewGroupEditList>()})
{
}
