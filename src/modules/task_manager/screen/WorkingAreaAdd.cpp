/*
 * Feeds an EntityPicker from Task_db::workarea_list; source() builds its entries anew at each
 * call, so it keeps no copy that could go stale.
 */
#include "WorkingAreaAdd.h"

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/AddWorkingAreaList.h"
#include "setup/Scn.h"

WorkingAreaAdd::WorkingAreaAdd()
    : EntityPicker(QStringLiteral("WorkingAreaAdd"), QStringLiteral("Çalışma Alanı Ekle"),
                   QStringLiteral("Arama yapmak için buraya yaz"), QStringLiteral("addProjectBack_btn"),
                   rowClass<AddWorkingAreaList>(), false, false)
{
}

QList<PickerEntry> WorkingAreaAdd::source() const
{
    QList<PickerEntry> out;
    // The plan's name fills two fields of the entry, and the last one stays empty.
    for (const TaskWorkareaRecord &w : Task_db::workarea_list)
        out.append({w.id, w.name, w.name, QString()});
    return out;
}

void WorkingAreaAdd::registerSlot()
{
    Scn::ADD_WORKING_AREA = this;
}
