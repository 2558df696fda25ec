#pragma once
// The groups of an existing project, changed on the service at once.

#include "modules/task_manager/screen/ProjectAssignEditor.h"

class ProjectGroup : public ProjectAssignEditor {
    Q_OBJECT
public:
    ProjectGroup();
};
