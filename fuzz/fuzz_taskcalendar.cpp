// The calendar's task-row reader on any text: no row for "r=x"; every row comes from a piece of
// five fields or more, in the answer's order; no "0000-00-00" is kept; a row marks only its own
// day, never the same day of another year or month.

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/screen/Calendar_db.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<TaskCalendarRecord> rows = TaskRows::calendar(answer);
    if (answer == QLatin1String("r=x"))
        FUZZ_CHECK(rows.isEmpty());
    QStringList ids;
    for (const QString &piece : answer.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (piece.count(QLatin1Char('~')) >= 4 && answer != QLatin1String("r=x"))
            ids.append(piece.section(QLatin1Char('~'), 0, 0));
    }
    FUZZ_CHECK(rows.size() == ids.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TaskCalendarRecord &r = rows[i];
        FUZZ_CHECK(r.id == ids[i]);
        FUZZ_CHECK(r.date != TaskRows::NO_DUE);
        const std::optional<QDate> due = Task_db::dueDay(r.date);
        if (!due) {
            FUZZ_CHECK(!Calendar_db::fallsOn(r.date, 2019, 3, 5));
            continue;
        }
        FUZZ_CHECK(Calendar_db::fallsOn(r.date, due->year(), due->month(), due->day()));
        FUZZ_CHECK(!Calendar_db::fallsOn(r.date, due->year() + 1, due->month(), due->day()));
        FUZZ_CHECK(!Calendar_db::fallsOn(r.date, due->year(), due->month() % 12 + 1, due->day()));
    }
    return 0;
}
