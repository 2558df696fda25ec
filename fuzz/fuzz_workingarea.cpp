// The working plans' answer on any text: read or refused as the JSON reading says, one plan per
// row long enough and with an id, names fit for a name list, no date left as "0000-00-00"; the
// stored list holds the same plans, the dated ones first by day.

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/WorkingArea.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto rows = TaskAnswer::jsonRows(answer);
    const auto plans = TaskAnswer::workareas(answer);
    if (!rows) {
        // Only the empty answer and null read as no plans.
        FUZZ_CHECK(!plans || plans->isEmpty());
        return 0;
    }
    FUZZ_CHECK(plans);
    qsizetype kept = 0;
    for (const QStringList &r : *rows)
        kept += r.size() >= 5 && !r[0].trimmed().isEmpty();
    FUZZ_CHECK(plans->size() == kept);
    for (const TaskWorkareaRecord &p : *plans) {
        FUZZ_CHECK(p.date != QLatin1String("0000-00-00") && !p.id.trimmed().isEmpty());
        FUZZ_CHECK(!p.name.contains(QLatin1Char('~')) && !p.name.contains(QLatin1Char('|')));
    }

    Task_db::reset();
    WorkingArea::storePlans(*plans);
    FUZZ_CHECK(Task_db::workarea_list.size() == plans->size() && Task_db::workarea_full_list.size() == plans->size());
    bool undatedSeen = false;
    QDate last;
    for (const TaskWorkareaRecord &p : Task_db::workarea_list) {
        const std::optional<QDate> day = Task_db::dueDay(p.date);
        if (!day) {
            undatedSeen = true;
            continue;
        }
        FUZZ_CHECK(!undatedSeen && (!last.isValid() || last <= *day));
        last = *day;
    }
    Task_db::reset();
    return 0;
}
