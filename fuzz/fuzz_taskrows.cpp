// The task-row reader on any text: no row for "r=x"; every row comes from a piece of five
// fields or more; a filter keeps a subset of "all"; rows stay sorted by rank, then due time,
// undated last within their rank.

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskRows.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qint64 now = 1'767'000'000'000;
    const QList<TaskRowRecord> all = TaskRows::read(answer, QStringLiteral("4"), now);
    if (answer == QLatin1String("r=x"))
        FUZZ_CHECK(all.isEmpty());
    int pieces = 0;
    for (const QString &row : answer.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        pieces += row.count(QLatin1Char('~')) >= 4;
    FUZZ_CHECK(all.size() <= pieces);
    for (qsizetype i = 1; i < all.size(); ++i) {
        const TaskRowRecord &a = all[i - 1];
        const TaskRowRecord &b = all[i];
        FUZZ_CHECK(a.sort_st <= b.sort_st);
        if (a.sort_st == b.sort_st) {
            FUZZ_CHECK(a.sort_dt || !b.sort_dt);
            if (a.sort_dt && b.sort_dt)
                FUZZ_CHECK(*a.sort_dt <= *b.sort_dt);
        }
    }
    qsizetype parts = 0;
    for (const char *filter : {"0", "1", "2", "3"})
        parts += TaskRows::read(answer, QString::fromLatin1(filter), now).size();
    // Every row is under at most one of the four status filters.
    FUZZ_CHECK(parts <= all.size());
    return 0;
}
