#pragma once
// The rows of a notifications screen, kept for the run between its openings. The inbox and
// its older twin each have their own store of this shape.

#include <QList>
#include <QString>

struct NotificationRecord {
    int id = 0;
    QString tarih;  // the date as the service sends it
    QString msg;
    bool bold = false;  // shown as unread
};

template <typename Store>
class NotificationRows {
public:
    using Record = NotificationRecord;

    static inline QList<Record> list_ar = {};
    static inline bool list_refresh = true;

    // Start values; also run at sign-out, since the rows are the staff member's.
    static void reset()
    {
        list_ar.clear();
        list_refresh = true;
    }
};
