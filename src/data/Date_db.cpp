#include "Date_db.h"

#include "platform/Clock.h"

#include <QDateTime>

void Date_db::loader()
{
    const QDate d = QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    CURRENT_YEAR = d.year();
    CURRENT_MONTH = d.month() - 1;
    CURRENT_DATE = d.day();
    SELECT_YEAR = CURRENT_YEAR;
    SELECT_MONTH = CURRENT_MONTH;
}

QString Date_db::today()
{
    const QDate d = QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month() - 1).arg(d.day());
}

void Date_db::reset()
{
    CURRENT_YEAR = CURRENT_MONTH = CURRENT_DATE = SELECT_YEAR = SELECT_MONTH = 0;
    GOREV_DATE.clear();
    RAPOR_SHOW_TITLE.clear();
}
