/*
 * Keeps the current and chosen dates as shared static values, filled by loader() and zeroed or
 * emptied by reset().
 */
#include "Date_db.h"

#include "platform/Clock.h"

#include <QDateTime>
#include <QStringList>

void Date_db::loader()
{
    const QDate d = QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    CURRENT_YEAR = d.year();
    // QDate counts months from 1, the stored values from 0.
    CURRENT_MONTH = d.month() - 1;
    CURRENT_DATE = d.day();
    SELECT_YEAR = CURRENT_YEAR;
    SELECT_MONTH = CURRENT_MONTH;
    // Readers of the chosen day never find it unset.
    GOREV_DATE = QStringLiteral("%1-%2-%3").arg(CURRENT_YEAR).arg(CURRENT_MONTH).arg(CURRENT_DATE);
}

QString Date_db::today()
{
    const QDate d = QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month() - 1).arg(d.day());
}

// The month is compared as written in the text, from 1, so CURRENT_MONTH needs 1 added before it
// is passed here. "2024-04-05 10:30" falls on month 4, day 5.
bool Date_db::fallsOn(const QString &date, int month, int day)
{
    const QStringList parts = date.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('-'));
    if (parts.size() < 3)
        return false;
    // toInt gives 0 for unreadable text, which without these flags would match a month or day of
    // 0.
    bool monthOk = false;
    bool dayOk = false;
    const int m = parts.at(1).toInt(&monthOk);
    const int d = parts.at(2).toInt(&dayOk);
    return monthOk && dayOk && m == month && d == day;
}

void Date_db::reset()
{
    CURRENT_YEAR = CURRENT_MONTH = CURRENT_DATE = SELECT_YEAR = SELECT_MONTH = 0;
    GOREV_DATE.clear();
    RAPOR_SHOW_TITLE.clear();
    RAPOR_SHOW_NAME.clear();
}
