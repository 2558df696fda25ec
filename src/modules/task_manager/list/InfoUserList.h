#pragma once
// Rows of the copied-people editor of an open task: a copied person, removable by a task
// editor or by whoever copied them in, or the placeholder row.

#include "modules/task_manager/list/AssignedUserList.h"

class InfoUserList : public AssignedUserList {
    Q_OBJECT
public:
    InfoUserList(int index, const QVariant &data);
};
