#pragma once
// A row of a project's task list. Row 0 is the project itself, read from the store by its id;
// the task rows below it are drawn from their records, indented. A tap on row 0 stores the
// project as the open one (project_id, project_name, project_admin), on a task row its id in
// task_id; either reports the row's index.

#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/list/StatusRow.h"

class ProjectTaskList : public StatusRow {
    Q_OBJECT
public:
    static constexpr double INDENT = 30; // design pixels

    // data: the rows (QList<TaskRowRecord>), the project first.
    ProjectTaskList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] const TaskRowRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    TaskRowRecord m_record;
};
