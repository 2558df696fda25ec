/*
 * Feeds the shared picker with the staff held in Task_db::person_list and makes the screen
 * reachable through Scn.
 */
#include "AddUser.h"

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/AddUserList.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "setup/Scn.h"

AddUser::AddUser()
    : EntityPicker(QStringLiteral("AddUser"), QStringLiteral("Kişi Ekle"),
                   QStringLiteral("Eklemek istediğin kişinin adını yaz.."), QStringLiteral("addUserBack_btn"),
                   rowClass<AddUserList>(), true, true)
{
}

// Can start a staff request as a side effect, so each call made while person_list is empty asks
// again.
QList<PickerEntry> AddUser::source() const
{
    // Still without the staff: asked for again, and the rows come with the answer.
    if (Task_db::person_list.isEmpty())
        TaskManager::askStaff();
    QList<PickerEntry> out;
    // The name fills two of the entry's fields, and the last one stays empty.
    for (const NameEntry &p : Task_db::nameEntries(Task_db::person_list))
        out.append({p.id, p.name, p.name, QString()});
    return out;
}

void AddUser::registerSlot()
{
    Scn::ADD_USER = this;
}
