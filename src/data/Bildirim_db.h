#pragma once
// The rows of the older notifications screen, the inbox's twin.

#include "NotificationRows.h"
#include "User_db.h"

class Bildirim_db : public NotificationRows<Bildirim_db> {
    // The rows are the staff member's own.
    static inline const bool m_forgetRegistered =
        (User_db::registerForget(&Bildirim_db::reset, User_db::Forgetter::Store), true);
};
