#pragma once
// A task row of an open group. A tap anywhere opens the task.

#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/list/StatusRow.h"

class GroupTaskList : public StatusRow {
    Q_OBJECT
public:
    GroupTaskList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] const TaskRowRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    TaskRowRecord m_record;
};
