#pragma once
// The service's side of the staff member's attendance and inventory: pdks-log, pdks-setexcuse,
// inventory-list and inventory-logs, with their tables and demo data. The excuses themselves
// live in the account group's pdks_excuses table; the take-over of an item is done by the
// inventory page (ServicePages::qrReader).

class StandInService;

class AttendanceInventoryActions {
public:
    // Creates the tables (seeding the demo data on first start) and registers the actions.
    static bool install(StandInService &service);
};
