#pragma once
// Rows of the project editor of an open task: a project, which anyone may take off the task, or
// the placeholder row.

#include "modules/task_manager/list/GroupEditList.h"

class ProjectTaskEditList : public GroupEditList {
    Q_OBJECT
public:
    ProjectTaskEditList(int index, const QVariant &data);
};
