#pragma once
// The service's side of changing a task on the task endpoint: its name, description and
// deletion, its people, copied people and groups, its project and the quick sub-task. Works on
// the task tables of TaskActions; each action changes only a task the caller may change, and
// answers "r=x" for anything else. The demo tasks of TaskActions serve as they are.

class StandInService;

class TaskEditActions {
public:
    static bool install(StandInService &service);
};
