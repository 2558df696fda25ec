#pragma once
// The groups of the open task ("Göreve Bağlı Gruplar", assignment type "1"), picked from the
// staff member's groups. The card opens it only when there is a group at all.

#include "modules/task_manager/screen/TaskAssignEditor.h"

class GroupEdit : public TaskAssignEditor {
    Q_OBJECT
public:
    GroupEdit();
};
