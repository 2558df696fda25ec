#pragma once
// The people of an existing project, changed on the service at once.

#include "modules/task_manager/screen/ProjectAssignEditor.h"

class ProjectUser : public ProjectAssignEditor {
    Q_OBJECT
public:
    ProjectUser();
};
