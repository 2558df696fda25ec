#pragma once
// A task row of an open group: the status icon and the name, at the right the creator above
// the due date on a white backing that fades the name out. A tap anywhere opens the task.

#include "component/ListRow.h"
#include "modules/task_manager/data/TaskRows.h"

class GroupTaskList : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 90; // design pixels

    GroupTaskList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] const TaskRowRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    TaskRowRecord m_record;
};
