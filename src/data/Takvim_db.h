#pragma once
// The month's visits, the chamber's events and the personal agenda notes. Until the visit
// screens are built, the answers of the two loads are kept as they came.

#include <QString>
#include <QVariantList>

class Takvim_db {
public:
    // Agenda notes: records of id, name (the text) and tarih (the day); stored on the device.
    static inline QVariantList not_ar;
    // The last answers of get-visit-list and eventlist, unparsed.
    static inline QString visit_list_answer;
    static inline QString events_answer;

    // get-visit-list for the chosen month (counted from 1) and the staff member.
    static void kisiListService();
    // eventlist, no keys of its own.
    static void eventsLoader();
    static void reset();
};
