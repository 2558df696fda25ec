#pragma once
// The service's side of the project forms on the task endpoint: creating a project with its
// people, groups and target, and changing the people, groups and target of one. Each change
// acts only on a project of the caller (made by them, or with them among its people or in one
// of its groups) and answers "r=x" for anything else.

class StandInService;

class ProjectActions {
public:
    static bool install(StandInService &service);
};
