/*
 * Builds its entries from Task_db::target_list on each call of source and registers itself with
 * Scn as the target picker.
 */
#include "TargetAdd.h"

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/AddTargetList.h"
#include "setup/Scn.h"

TargetAdd::TargetAdd()
    : EntityPicker(QStringLiteral("TargetAdd"), QStringLiteral("Hedef Ekle"),
                   QStringLiteral("Arama yapmak için buraya yaz"), QStringLiteral("addProjectBack_btn"),
                   rowClass<AddTargetList>(), false, false)
{
}

QList<PickerEntry> TargetAdd::source() const
{
    QList<PickerEntry> out;
    for (const TaskTargetRecord &t : Task_db::target_list) {
        const QString plan = Task_db::targetWorkingName(t.id);
        const QString label = plan.isEmpty() ? t.name : t.name + QStringLiteral(" (") + plan + QLatin1Char(')');
        out.append({t.id, t.name, label, QString()});
    }
    return out;
}

void TargetAdd::registerSlot()
{
    // TaskAssignEditor::openPicker reads this pointer for What::Targets; while it is null, no
    // picker opens.
    Scn::ADD_TARGET = this;
}
