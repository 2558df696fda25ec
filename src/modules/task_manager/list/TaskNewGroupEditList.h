#pragma once
// A row of the group lists (new task, new and existing project): the person row of the people
// lists, taller, with a group icon; a confirmed removal goes through project_delete_data.

#include "modules/task_manager/list/TaskNewAssignedUserList.h"

class TaskNewGroupEditList : public TaskNewAssignedUserList {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 120; // design pixels

    TaskNewGroupEditList(int index, const QVariant &data);

protected:
    void storeRemoval() override;
};
