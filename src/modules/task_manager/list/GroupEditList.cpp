/*
 * Sets up the shared AssignedUserList row for groups by passing it a Look, and overrides
 * storeRemoval() so that the row's id and name land in Task_db::project_delete_data.
 */
#include "GroupEditList.h"

#include "modules/task_manager/data/Task_db.h"

GroupEditList::GroupEditList(int index, const QVariant &data)
    : GroupEditList(index, data,
                    {Task_db::TYPE_GROUP, Removal::Assigner, 120, QStringLiteral("icon_group_user_32"), 0,
                     QStringLiteral("Grup Sil"), QStringLiteral(" adlı grubu silmek istiyor musun?"),
                     QStringLiteral("NewGroup"), QStringLiteral("DeleteGroup")})
{
}

void GroupEditList::storeRemoval()
{
    // The one object stays; its fields change, as its readers expect.
    Task_db::project_delete_data.id = id();
    Task_db::project_delete_data.name = name();
}
