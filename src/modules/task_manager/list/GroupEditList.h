#pragma once
// Rows of the group editor of an open task: a group, removable by a task editor or by whoever
// added it, or the placeholder row. Groups and projects hand their removal over in
// project_delete_data, in place.

#include "modules/task_manager/list/AssignedUserList.h"

class GroupEditList : public AssignedUserList {
    Q_OBJECT
public:
    GroupEditList(int index, const QVariant &data);

protected:
    explicit GroupEditList(int index, const QVariant &data, Look look) : AssignedUserList(index, data, std::move(look)) {}
    void storeRemoval() override;
};
