#pragma once
// The service's side of the leave screen: get-leaves (balances per year), get-leaves-reqs (the
// staff member's requests), leaves-request (a new request) and revision-request (new dates for
// a request whose return lies ahead). Creates and seeds the leave tables.

class StandInService;

class LeaveActions {
public:
    // Creates the tables (seeding the demo requests on first start) and registers the actions.
    static bool install(StandInService &service);
};
