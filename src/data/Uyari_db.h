#pragma once
// The rows of the notifications inbox, kept for the run between its openings.

#include <QList>
#include <QString>

class Uyari_db {
public:
    struct Record {
        int id = 0;
        QString tarih;  // the date as the service sends it
        QString msg;
        bool bold = false;  // shown as unread
    };

    static inline QList<Record> list_ar = {};
    static inline bool list_refresh = true;

    // Start values; also run at sign-out, since the rows are the staff member's.
    static void reset();
};
