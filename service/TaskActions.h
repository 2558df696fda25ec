#pragma once
// The service's side of the task module on the task endpoint: the staff of the zone
// (get-persons), the dashboard's counts (get-dashboard), the caller's groups (get-group), the
// targets of the working plans (get-target) and the projects (get-project). One model of
// groups, plans, targets, projects, tasks and assignments, seeded with dates relative to today;
// more staff of zone 34 come in a seed group of their own.

class StandInService;

class TaskActions {
public:
    // Creates the tables (seeding the demo on first start) and registers the actions.
    static bool install(StandInService &service);
};
