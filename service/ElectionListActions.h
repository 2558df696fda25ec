#pragma once
// The service's side of the assignment and key-member lists, the own reference list and the
// ballot-box lookup: get-zimmet-persons, get-zimmet, get-anahtar-persons, get-anahtar,
// reference-list, remove-from-reference-list, get-phone, search-box, show-box. Seeds an
// assignment supervisor and an account without election mode, with their lists.

class StandInService;

class ElectionListActions {
public:
    // Creates the tables (seeding the demo on first start) and registers the actions.
    static bool install(StandInService &service);
};
