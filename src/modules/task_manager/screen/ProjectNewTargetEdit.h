#pragma once
// The target of a new project: the new-task list on new_project, changed only on the device.

#include "modules/task_manager/screen/TaskNewAssignedUser.h"

class ProjectNewTargetEdit : public TaskNewAssignedUser {
    Q_OBJECT
public:
    ProjectNewTargetEdit();
};
