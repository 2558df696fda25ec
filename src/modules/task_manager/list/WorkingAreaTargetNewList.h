#pragma once
// The body of the target forms, one row drawn from new_target: the name, the date and the
// description, each a band with its own hit area. The forms hear the taps; the row only draws.

#include "component/ListRow.h"

class WorkingAreaTargetNewList : public ListRow {
    Q_OBJECT
public:
    explicit WorkingAreaTargetNewList(int index);

protected:
    void onAddedToStage() override;
};
