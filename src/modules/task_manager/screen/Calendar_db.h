#pragma once
// The task calendar's month grid: the month grid fed from the task store. Days on which one of
// the staff member's tasks falls due in the shown year are tinted; today's number is red in the
// plain face; painting a month chooses nothing, and there are no count labels.

#include "modules/task_manager/data/Task_db.h"
#include "objects/Calendar.h"

class Calendar_db : public Calendar {
    Q_OBJECT
public:
    static constexpr double DAY_SIZE = 26; // design pixels

    // Sizes in device pixels.
    Calendar_db(double cellWidth, double cellHeight, double cellGap, double originX, double originY);

    // Whether a due text ("2019-04-05") falls on the day of the year and month (from 1).
    [[nodiscard]] static bool fallsOn(const QString &date, int year, int month, int day);
    // The calendar's tasks due on the day (month from 1), in their order.
    [[nodiscard]] static QList<TaskCalendarRecord> tasksOn(int year, int month, int day);

private:
    static Feed taskFeed();
};
