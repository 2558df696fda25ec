#pragma once
// The service's side of the task module's groups on the task endpoint: a group's tasks
// (group-task-list), a new group (new-group), its name (update-group-name) and its members
// (update-group-member, delete-group-member, which is also how a member leaves). Only a member
// of the group may read or change it. Works on the group and task tables of TaskActions and their
// demo (group 3 has a task of its own).

class StandInService;

class GroupActions {
public:
    // Registers the actions; after TaskActions, whose tables they use.
    static bool install(StandInService &service);
};
