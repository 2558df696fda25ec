/*
 * Copies its task record out of the list's data and gives four of its fields to StatusRow's
 * drawRow(). On a tap, Task_db::task_id is set before the row's index is sent.
 */
#include "GroupTaskList.h"

#include "modules/task_manager/data/Task_db.h"

GroupTaskList::GroupTaskList(int index, const QVariant &data) : StatusRow(index)
{
    setName(QStringLiteral("group_task_row"));
    m_record = data.value<QList<TaskRowRecord>>().value(index);
    onTap([this](platform::TouchEvent &) { send(CLICK); });
}

void GroupTaskList::thisClick()
{
    Task_db::task_id = m_record.id;
    send(QString::number(index()));
}

void GroupTaskList::onAddedToStage()
{
    drawRow(QStringLiteral("group_task_row_bg"),
            {m_record.taskComplete, m_record.name, m_record.createdBy, m_record.date});
}
