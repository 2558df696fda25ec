#pragma once
// The target of an existing project, changed on the service at once.

#include "modules/task_manager/screen/ProjectAssignEditor.h"

class ProjectTarget : public ProjectAssignEditor {
    Q_OBJECT
public:
    ProjectTarget();
};
