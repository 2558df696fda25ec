/*
 * Supplies just the Look for this kind of person, with its icon, dialog wording and message names;
 * the behaviour is inherited from AssignedUserList.
 */
#include "InfoUserList.h"

#include "modules/task_manager/data/Task_db.h"

InfoUserList::InfoUserList(int index, const QVariant &data)
    : AssignedUserList(index, data,
                       {Task_db::TYPE_INFO, Removal::Assigner, 120, QStringLiteral("icon_user_32"), 2,
                        QStringLiteral("Kişi Sil"), QStringLiteral(" adlı kişiyi silmek istiyor musun?"),
                        QStringLiteral("infoNewUser"), QStringLiteral("infoDeleteUser")})
{
}
