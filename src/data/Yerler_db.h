#pragma once
// The chosen day's visits as the places of the day and the visit calendar's side list show them.

#include <QList>
#include <QString>

class Yerler_db {
public:
    struct Record {
        QString sicil_no;
        QString name;
        QString r_tarih;
        QString status; // the visit's durum
        QString firma;
        QString ilce;
    };
    static inline QList<Record> list_ar = {};
    // Width of the visit calendar's side list: the screen less the month grid.
    static inline double screen_width = 0;

    static void reset()
    {
        list_ar.clear();
        screen_width = 0;
    }
};
