#pragma once
// The task module's person picker, reached as ADD_USER of Scn: the staff of the zone. Its rows are
// built once and kept between openings (a narrowed set with its marks included) until a search
// leaves none.

#include "modules/task_manager/screen/EntityPicker.h"

class AddUser : public EntityPicker {
    Q_OBJECT
public:
    AddUser();

protected:
    [[nodiscard]] QList<PickerEntry> source() const override;
    void registerSlot() override;
};
