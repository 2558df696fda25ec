/*
 * Sets up the shared name-list screen so that its picks and removals go to new_task.taskCC. Rows
 * and button names equal those of the people list; only the closing message lets the form tell the
 * two apart.
 */
#include "TaskNewCCUser.h"

#include "modules/task_manager/list/TaskNewAssignedUserList.h"

TaskNewCCUser::TaskNewCCUser()
    : TaskNewAssignedUser({QStringLiteral("TaskNewCCUser"), QStringLiteral("Bilgi (CC)"),
                           QStringLiteral("assignedUserBack_btn"), QStringLiteral("taskNewAdd_btn"),
                           QStringLiteral("Kişi Ekle"),
                           QStringLiteral("Göreve bilgi kişisi eklemedin.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("Göreve ekli bilgi kişisi bulunamadı.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("AssignedCCUserListHide"),
                           []() -> QString & { return Task_db::new_task.taskCC; }, Pick::People,
                           rowClass<TaskNewAssignedUserList>()})
{
}
