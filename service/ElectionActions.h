#pragma once
// The service's side of election outreach: the events, the callers and their contact lists,
// adding and removing on the own list, the member card with the last interaction and saving a
// contact's status: eventlistdata, get-ref-persons, get-reflist, add-to-reg-reference,
// remove-user-reference-list, get-election-info, set-election-status. Seeds a demo event of a
// few thousand members.

class StandInService;

class ElectionActions {
public:
    // Creates the tables (seeding the demo on first start) and registers the actions.
    static bool install(StandInService &service);
};
