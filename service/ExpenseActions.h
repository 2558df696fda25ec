#pragma once
// The service's side of expenses: get-units, get-expense-list, remove-from-expense-list,
// expense-forms, create-expense-form and add-to-expense-list, over the expense units, items
// and forms tables, seeded with a demo branch's units and a few items and forms.

class StandInService;

class ExpenseActions {
public:
    // Creates the tables (seeding them on first start) and registers the actions.
    static bool install(StandInService &service);
};
