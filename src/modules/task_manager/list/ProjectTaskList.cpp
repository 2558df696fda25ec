/*
 * Shows one row of a project's task list and, on a tap, writes the tapped ids to Task_db's static
 * fields before it sends the row index, so that whoever receives the index already reads the new
 * selection.
 */
#include "ProjectTaskList.h"

#include "modules/task_manager/data/Task_db.h"

ProjectTaskList::ProjectTaskList(int index, const QVariant &data) : StatusRow(index)
{
    setName(QStringLiteral("project_task_row"));
    // value() yields a default record for an index outside the list, so the row then has empty
    // fields.
    m_record = data.value<QList<TaskRowRecord>>().value(index);
    onTap([this](platform::TouchEvent &) { send(CLICK); });
}

void ProjectTaskList::thisClick()
{
    if (index() == 0) {
        Task_db::project_id = m_record.id;
        Task_db::project_name = Task_db::projectName(m_record.id);
        Task_db::project_admin = Task_db::projectCreatedBy(m_record.id);
    } else {
        Task_db::task_id = m_record.id;
    }
    send(QString::number(index()));
}

void ProjectTaskList::onAddedToStage()
{
    if (index() == 0) {
        const QString &id = m_record.id;
        drawRow(QStringLiteral("project_task_row_bg"), {Task_db::projectStatus(id), Task_db::projectName(id),
                                                        Task_db::projectCreatedBy(id), Task_db::projectDate(id)});
        return;
    }
    drawRow(QStringLiteral("project_task_row_bg"),
            {m_record.taskComplete, m_record.name, m_record.createdBy, m_record.date}, INDENT);
}
