/*
 * Sets up the shared person row with the group's icon, texts and messages, and stores a confirmed
 * removal in Task_db::project_delete_data instead of delete_data.
 */
#include "TaskNewGroupEditList.h"

#include "modules/task_manager/data/Task_db.h"
#include "theme/Theme.h"

// HEIGHT here is this class's 120, which hides the base's 90.
TaskNewGroupEditList::TaskNewGroupEditList(int index, const QVariant &data)
    : TaskNewAssignedUserList(index, data,
                              {HEIGHT, QStringLiteral("icon_group_user_32"), 0, QStringLiteral("Grup Sil"),
                               QStringLiteral(" adlı grubu silmek istiyor musun?"), QStringLiteral("NewGroup"),
                               QStringLiteral("DeleteGroup")})
{
}

void TaskNewGroupEditList::storeRemoval()
{
    // The one object stays; its fields change, as its readers expect.
    Task_db::project_delete_data.id = id();
    Task_db::project_delete_data.name = name();
}
