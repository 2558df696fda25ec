/*
 * Feeds the shared picker from Task_db::project_full_list, building the entries anew on each call
 * of source, so no copy is kept here that could fall behind the store.
 */
#include "ProjectAdd.h"

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/AddProjectList.h"
#include "setup/Scn.h"

ProjectAdd::ProjectAdd()
    : EntityPicker(QStringLiteral("ProjectAdd"), QStringLiteral("Göreve Proje Bağla"),
                   QStringLiteral("Proje aramak yapmak için buraya yaz"), QStringLiteral("addProjectBack_btn"),
                   rowClass<AddProjectList>(), false, false)
{
}

QList<PickerEntry> ProjectAdd::source() const
{
    QList<PickerEntry> out;
    for (const TaskProjectRecord &p : Task_db::project_full_list)
        out.append({p.id, p.name, p.name, QString()});
    return out;
}

void ProjectAdd::registerSlot()
{
    // The slot holds one picker: a later registration replaces an earlier one.
    Scn::ADD_PROJECT = this;
}
