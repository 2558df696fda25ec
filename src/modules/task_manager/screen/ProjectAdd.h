#pragma once
// The task module's project picker, reached as ADD_PROJECT of Scn: the projects of the last
// project load, read again at every opening and keystroke.

#include "modules/task_manager/screen/EntityPicker.h"

class ProjectAdd : public EntityPicker {
    Q_OBJECT
public:
    ProjectAdd();

protected:
    [[nodiscard]] QList<PickerEntry> source() const override;
    void registerSlot() override;
};
