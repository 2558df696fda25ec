/*
 * Configures the shared user-list row for targets through its constructor argument, and overrides
 * two hooks: what a removal stores and what the row shows.
 */
#include "TargetEditList.h"

#include "modules/task_manager/data/Task_db.h"

TargetEditList::TargetEditList(int index, const QVariant &data)
    : TaskNewAssignedUserList(index, data,
                              {HEIGHT, QStringLiteral("icon_target_50"), 0, QStringLiteral("Hedef Sil"),
                               QStringLiteral(" adlı hedefi projeden çıkarmak istiyor musun?"),
                               QStringLiteral("NewTarget"), QStringLiteral("DeleteTarget"), QStringLiteral("Evet, Çıkar"),
                               0x9CA6AF, 0xE0E6E8, 2})
{
}

void TargetEditList::storeRemoval()
{
    // The one object stays; its fields change, as its readers expect.
    Task_db::project_delete_data.id = id();
    Task_db::project_delete_data.name = name();
}

QString TargetEditList::label() const
{
    // Target "Sales" with plan "Plan A" reads "Sales (Plan A)"; an empty plan name leaves the name
    // alone, without brackets.
    const QString plan = Task_db::targetWorkingName(id());
    return plan.isEmpty() ? name() : name() + QStringLiteral(" (") + plan + QLatin1Char(')');
}
