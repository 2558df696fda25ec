#pragma once
// The service's side of the appointment reports: get-report counts the caller's visits of each
// period (done "/" due) and the overdue ones, from the same visits get-visit-list serves.

class StandInService;

class ReportActions {
public:
    // Registers the action and adds two demo visits next week to the visit group's table.
    static bool install(StandInService &service);
};
