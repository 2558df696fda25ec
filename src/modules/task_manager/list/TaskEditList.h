#pragma once
// The body of the edit-task form, one row drawn from the open task's record: name, projects,
// people, due date, description, groups and copied people, laid out as the new-task body. The
// form hears the taps; the row only draws.

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/TaskNewList.h"

class TaskEditList : public TaskNewList {
    Q_OBJECT
public:
    TaskEditList(int index, const QVariant &data);

protected:
    void onAddedToStage() override;

private:
    TaskDetailRecord m_record;
};
