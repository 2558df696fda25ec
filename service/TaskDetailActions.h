#pragma once
// The service's side of a task's details on the task endpoint: the details of one task
// (details-task), its status, redirect and due date, and its comments. Works on the task
// tables of TaskActions, adds a comments table, and seeds demo descriptions, sub-tasks,
// assignments and comments on the demo tasks.

class StandInService;

class TaskDetailActions {
public:
    // Creates the comments table (seeding the demo on first start) and registers the actions.
    static bool install(StandInService &service);
};
