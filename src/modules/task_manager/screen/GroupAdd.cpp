/*
 * Turns the groups in Task_db::project_ar into picker entries, with the name in both middle fields
 * and the last one empty, and puts itself into Scn::ADD_GROUP when EntityPicker has it register.
 */
#include "GroupAdd.h"

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/AddGroupList.h"
#include "setup/Scn.h"

GroupAdd::GroupAdd()
    : EntityPicker(QStringLiteral("GroupAdd"), QStringLiteral("Grup Ekle"),
                   QStringLiteral("Grup arama yapmak için buraya yaz"), QStringLiteral("addProjectBack_btn"),
                   rowClass<AddGroupList>(), false, false)
{
}

QList<PickerEntry> GroupAdd::source() const
{
    QList<PickerEntry> out;
    for (const TaskGroupRecord &g : Task_db::project_ar)
        out.append({g.id, g.name, g.name, QString()});
    return out;
}

void GroupAdd::registerSlot()
{
    Scn::ADD_GROUP = this;
}
