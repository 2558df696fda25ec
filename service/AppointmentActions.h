#pragma once
// The service's side of taking an appointment: get-persons on the service endpoint (the members
// whose names match a search) and add-appointment, which puts a visit into the caller's calendar.
// Adds a few members who have no visit yet, so that a search finds people to make one with.

class StandInService;

class AppointmentActions {
public:
    static bool install(StandInService &service);
};
