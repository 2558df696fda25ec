#pragma once
// The service's side of the working plans on the task endpoint: the plans of the caller's
// zone, their targets and projects; creating, renaming and deleting a plan. Each acts only on a
// plan of the caller's zone (changes only on the caller's own) and answers "r=x" for anything else.

class StandInService;

class WorkingAreaActions {
public:
    static bool install(StandInService &service);
};
