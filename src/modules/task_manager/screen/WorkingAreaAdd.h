#pragma once
// The task module's working-plan picker, reached as ADD_WORKING_AREA of Scn: the plans loaded,
// read again at every opening and keystroke. Made and registered like the others; nothing opens it yet.

#include "modules/task_manager/screen/EntityPicker.h"

class WorkingAreaAdd : public EntityPicker {
    Q_OBJECT
public:
    WorkingAreaAdd();

protected:
    [[nodiscard]] QList<PickerEntry> source() const override;
    void registerSlot() override;
};
