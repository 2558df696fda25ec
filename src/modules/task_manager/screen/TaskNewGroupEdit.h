#pragma once
// The groups of a new task: the people list on new_task.taskGroup with the group picker. The
// form opens it only when the staff member has a group at all.

#include "modules/task_manager/screen/TaskNewAssignedUser.h"

class TaskNewGroupEdit : public TaskNewAssignedUser {
    Q_OBJECT
public:
    TaskNewGroupEdit();
};
