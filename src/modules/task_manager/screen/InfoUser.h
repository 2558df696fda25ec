#pragma once
// The copied people of the open task ("Bilgi (CC)", assignment type "2"): a copied-only
// colleague adds nobody but may remove whom he copied.

#include "modules/task_manager/screen/TaskAssignEditor.h"

class InfoUser : public TaskAssignEditor {
    Q_OBJECT
public:
    InfoUser();
};
