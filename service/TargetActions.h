#pragma once
// The targets of working plans on the task endpoint: a target's projects, a new target, its
// name, description and date, and its deletion by the target's or the plan's creator.

class StandInService;

class TargetActions {
public:
    static bool install(StandInService &service);
};
