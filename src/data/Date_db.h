#pragma once
// Today's date and the year and month chosen on the visit screens, with the chosen day and
// report period texts the screens hand to one another. Months count from 0.

#include <QString>

class Date_db {
public:
    static inline int CURRENT_YEAR = 0;
    static inline int CURRENT_MONTH = 0;
    static inline int CURRENT_DATE = 0;
    static inline int SELECT_YEAR = 0;
    static inline int SELECT_MONTH = 0;
    // The chosen day: year, month from 0 and day joined by "-" without leading zeros.
    static inline QString GOREV_DATE;
    static inline QString RAPOR_SHOW_TITLE;
    // The period name the period visit list sends as its term ("today", "past", ...).
    static inline QString RAPOR_SHOW_NAME;

    // Today from the device clock, once at start-up; the chosen month and day start at today's.
    static void loader();
    // Today in the in-app form, e.g. "2024-0-5".
    [[nodiscard]] static QString today();
    // Whether a date text (year, month from 1 and day joined by "-", an optional time after a
    // blank) falls on the day of the month, whatever its year; "04" and "4" read alike.
    [[nodiscard]] static bool fallsOn(const QString &date, int month, int day);
    static void reset();
};
