#pragma once
// The copied people ("Bilgi (CC)") of a new task: the people list on new_task.taskCC.

#include "modules/task_manager/screen/TaskNewAssignedUser.h"

class TaskNewCCUser : public TaskNewAssignedUser {
    Q_OBJECT
public:
    TaskNewCCUser();
};
