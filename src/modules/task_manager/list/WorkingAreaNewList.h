#pragma once
// The body of the new-plan form, one row drawn from new_workingarea: the name (a prompt while
// empty), the description and a note that targets come once the plan exists. The form hears
// the taps; the row only draws.

#include "modules/task_manager/list/WorkingAreaEditList.h"

class WorkingAreaNewList : public WorkingAreaEditList {
    Q_OBJECT
public:
    explicit WorkingAreaNewList(int index);

protected:
    void onAddedToStage() override;
};
