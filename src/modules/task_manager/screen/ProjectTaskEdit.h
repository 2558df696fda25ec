#pragma once
// The projects the open task is linked to: only a task editor links one; anyone may unlink.
// The card opens it only when the module knows a project at all.

#include "modules/task_manager/screen/TaskAssignEditor.h"

class ProjectTaskEdit : public TaskAssignEditor {
    Q_OBJECT
public:
    ProjectTaskEdit();
};
