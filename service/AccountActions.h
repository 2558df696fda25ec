#pragma once
// The service's side of sign-in, the start-up check, the session reports and the own account:
// get-ip, update-token, update-info, login, pdks-getexcuse, get-account, get-phone-update,
// get-mail-update, ch-pwd, set-ip, notification, register. Creates and seeds the staff tables.

class StandInService;

class AccountActions {
public:
    // Creates the tables (seeding the demo branch on first start) and registers the actions.
    static bool install(StandInService &service);
};
