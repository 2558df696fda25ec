#pragma once
// The people of the open task ("Görevdeki Kişiler", assignment type "0").

#include "modules/task_manager/screen/TaskAssignEditor.h"

class AssignedUser : public TaskAssignEditor {
    Q_OBJECT
public:
    AssignedUser();
};
