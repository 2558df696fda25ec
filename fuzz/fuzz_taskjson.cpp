// The task endpoint's JSON answers on any text: targets, projects and a plan's targets read or
// refused as the JSON reading says, one record per row long enough, names fit for a name list,
// and no target date left as "0000-00-00".

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskAnswer.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto rows = TaskAnswer::jsonRows(answer);
    const auto targets = TaskAnswer::targets(answer);
    const auto projects = TaskAnswer::projects(answer);
    const auto planTargets = TaskAnswer::workareaTargets(answer);
    FUZZ_CHECK(bool(rows) == bool(targets) && bool(rows) == bool(projects));
    if (!rows) {
        // Only the empty answer and null read as a plan without targets.
        FUZZ_CHECK(!planTargets || planTargets->isEmpty());
        return 0;
    }
    FUZZ_CHECK(planTargets);
    qsizetype eight = 0, seven = 0;
    for (const QStringList &r : *rows) {
        eight += r.size() >= 8;
        seven += r.size() >= 7;
    }
    FUZZ_CHECK(targets->size() == eight && projects->size() == seven && planTargets->size() == seven);
    for (const TaskWorkareaTargetRecord &t : *planTargets)
        FUZZ_CHECK(t.iss_date != QLatin1String("0000-00-00") && !t.name.contains(QLatin1Char('|')));
    for (const TaskTargetRecord &t : *targets) {
        FUZZ_CHECK(t.date != QLatin1String("0000-00-00") && t.due_date != QLatin1String("0000-00-00"));
        FUZZ_CHECK(!t.name.contains(QLatin1Char('~')) && !t.name.contains(QLatin1Char('|')));
    }
    for (const TaskProjectRecord &p : *projects)
        FUZZ_CHECK(!p.name.contains(QLatin1Char('~')) && !p.name.contains(QLatin1Char('|')));
    return 0;
}
