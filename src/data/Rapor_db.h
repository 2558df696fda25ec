#pragma once
// The rows of the appointment reports, one per period of the get-report answer.

#include <QList>
#include <QString>

class Rapor_db {
public:
    struct Record {
        int id = 0;      // the field's place in the answer, 0 to 6
        QString name;    // the period's title
        QString yapilan; // done
        QString toplam;  // due in the period
        QString data;    // the field as received, "3/10"
    };
    static inline QList<Record> list_ar = {};

    static void reset() { list_ar.clear(); }
};
