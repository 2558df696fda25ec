#pragma once
// The groups of a new project: the new-task list on new_project, changed only on the device.

#include "modules/task_manager/screen/TaskNewAssignedUser.h"

class ProjectNewGroupEdit : public TaskNewAssignedUser {
    Q_OBJECT
public:
    ProjectNewGroupEdit();
};
