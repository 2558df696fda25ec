#pragma once
// The rows of the visit list on view: the period list of the reports and the visit calendar's
// list mode.

#include "classes/VisitRecord.h"

#include <QList>

class Bugun_db {
public:
    // A visit record with its picture address, which the service never sends: always "".
    struct Record : VisitRecord {
        QString img;
    };
    static inline QList<Record> list_ar = {};
    // The row tapped last; written by the row just before it reports the tap.
    static inline int list_selected = -1;

    // The rows on view from now on, each member added to Kisiler_db.
    static void show(QList<Record> records);

    static void reset();
};
