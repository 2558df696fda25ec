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

    // Today from the device clock; the chosen month starts at today's.
    static void loader();
    // Today in the in-app form, e.g. "2024-0-5".
    [[nodiscard]] static QString today();
    static void reset();
};
