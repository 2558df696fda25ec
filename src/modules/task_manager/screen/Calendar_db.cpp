/*
 * Adapts the general calendar grid to tasks by handing it a Feed of settings and callbacks over
 * Task_db. The callbacks capture nothing and read Task_db at each call, so a changed month or task
 * list counts from the next call.
 */
#include "Calendar_db.h"

#include "modules/task_manager/data/Task_db.h"

// taskFeed() runs before the base is constructed, so it must not touch the object.
Calendar_db::Calendar_db(double cellWidth, double cellHeight, double cellGap, double originX, double originY)
    : Calendar(cellWidth, cellHeight, cellGap, originX, originY, taskFeed())
{
}

Calendar::Feed Calendar_db::taskFeed()
{
    Feed f;
    f.selected = [] { return std::pair{Task_db::SELECT_YEAR, Task_db::SELECT_MONTH}; };
    // CURRENT_MONTH counts from 0 while QDate counts from 1: a stored 0 is January.
    f.today = [] { return QDate(Task_db::CURRENT_YEAR, Task_db::CURRENT_MONTH + 1, Task_db::CURRENT_DATE); };
    f.choose = [](const QString &day) { Task_db::GOREV_DATE = day; };
    f.entries = [](int day) { return int(tasksOn(Task_db::SELECT_YEAR, Task_db::SELECT_MONTH + 1, day).size()); };
    f.counts = false;
    f.todayChosen = false;
    f.todayReported = false;
    f.todayBold = false;
    f.daySize = DAY_SIZE;
    return f;
}

bool Calendar_db::fallsOn(const QString &date, int year, int month, int day)
{
    // Unlike the visit grid, the year counts: every task of every year is in one list.
    const std::optional<QDate> due = Task_db::dueDay(date);
    // A date from which dueDay gets no day matches nothing.
    return due && due->year() == year && due->month() == month && due->day() == day;
}

QList<TaskCalendarRecord> Calendar_db::tasksOn(int year, int month, int day)
{
    QList<TaskCalendarRecord> out;
    for (const TaskCalendarRecord &r : Task_db::calander_ar) {
        if (fallsOn(r.date, year, month, day))
            out.append(r);
    }
    return out;
}
