#include "AddUser.h"

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/AddUserList.h"
#include "setup/Scn.h"

AddUser::AddUser()
    : EntityPicker(QStringLiteral("AddUser"), QStringLiteral("Kişi Ekle"),
                   QStringLiteral("Eklemek istediğin kişinin adını yaz.."), QStringLiteral("addUserBack_btn"),
                   rowClass<AddUserList>(), true, true)
{
}

QList<PickerEntry> AddUser::source() const
{
    QList<PickerEntry> out;
    for (const NameEntry &p : Task_db::nameEntries(Task_db::person_list))
        out.append({p.id, p.name, p.name, QString()});
    return out;
}

void AddUser::registerSlot()
{
    Scn::ADD_USER = this;
}
