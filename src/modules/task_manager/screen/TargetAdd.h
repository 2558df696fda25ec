#pragma once
// The task module's target picker, reached as ADD_TARGET of Scn: the targets loaded, each shown
// with its plan's name in brackets once the plans are in the store; only the target's own name
// decides a search, and only that name is handed back.

#include "modules/task_manager/screen/EntityPicker.h"

class TargetAdd : public EntityPicker {
    Q_OBJECT
public:
    TargetAdd();

protected:
    [[nodiscard]] QList<PickerEntry> source() const override;
    void registerSlot() override;
};
