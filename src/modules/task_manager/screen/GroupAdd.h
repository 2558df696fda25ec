#pragma once
// The task module's group picker, reached as ADD_GROUP of Scn: the staff member's groups, read
// again at every opening and keystroke.

#include "modules/task_manager/screen/EntityPicker.h"

class GroupAdd : public EntityPicker {
    Q_OBJECT
public:
    GroupAdd();

protected:
    [[nodiscard]] QList<PickerEntry> source() const override;
    void registerSlot() override;
};
