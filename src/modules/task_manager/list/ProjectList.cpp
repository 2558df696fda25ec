/*
 * Holds just a project id, picked from the list's data by index and left empty if the index is out
 * of range; each draw looks up the status, name, creator and date.
 */
#include "ProjectList.h"

#include "modules/task_manager/data/Task_db.h"

ProjectList::ProjectList(int index, const QVariant &data) : StatusRow(index)
{
    setName(QStringLiteral("project_row"));
    m_id = data.toStringList().value(index);
    onTap([this](platform::TouchEvent &) { send(CLICK); });
}

void ProjectList::thisClick()
{
    Task_db::project_list_id = m_id;
    send(m_id);
}

void ProjectList::onAddedToStage()
{
    drawRow(QStringLiteral("project_row_bg"), {Task_db::projectStatus(m_id), Task_db::projectName(m_id),
                                               Task_db::projectCreatedBy(m_id), Task_db::projectDate(m_id)});
}
