#pragma once
// A row of the target lists of a project (new or existing): the target, with its working plan's
// name when the store knows it, and a delete mark; or the add row ("id" -1). A confirmed removal
// goes through project_delete_data with "DeleteTarget"; the add row says "NewTarget".

#include "modules/task_manager/list/TaskNewAssignedUserList.h"

class TargetEditList : public TaskNewAssignedUserList {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 120; // design pixels

    TargetEditList(int index, const QVariant &data);

protected:
    void storeRemoval() override;
    [[nodiscard]] QString label() const override;
};
