#pragma once
// The rows of the notifications inbox.

#include "NotificationRows.h"
#include "User_db.h"

class Uyari_db : public NotificationRows<Uyari_db> {
    // The inbox rows are the staff member's own.
    static inline const bool m_forgetRegistered =
        (User_db::registerForget(&Uyari_db::reset, User_db::Forgetter::Store), true);
};
