#pragma once
// The service's side of the projects on the task endpoint: creating a project with its people,
// groups and target, a project's tasks and assignments, and changing the people, groups and
// target of one. These act only on a project of the caller (made by them, or with them among
// its people or in one of its groups); its name, description and due date change, and it is
// deleted, by its maker alone. Anything else answers "r=x".

class StandInService;

class ProjectActions {
public:
    static bool install(StandInService &service);
};
