// The task endpoint's JSON answers on any text: targets, projects and a plan's targets read or
// refused as the JSON reading says, one record per row long enough, names fit for a name list,
// and no target date left as "0000-00-00"; a project's task list always opens with the project,
// then sorted rows of five fields or more, each filter keeping a part of them.

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/TaskRows.h"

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
    const qint64 now = 1'767'000'000'000;
    const QList<TaskRowRecord> tasks = TaskRows::projectTasks(QStringLiteral("7"), answer, QStringLiteral("4"), now);
    FUZZ_CHECK(!tasks.isEmpty() && tasks.first().id == QLatin1String("7") && tasks.first().sort_st == 0);
    qsizetype five = 0;
    for (const QStringList &r : rows.value_or(QList<QStringList>{}))
        five += r.size() >= 5;
    FUZZ_CHECK(tasks.size() == five + 1);
    for (qsizetype i = 2; i < tasks.size(); ++i) {
        const TaskRowRecord &a = tasks[i - 1];
        const TaskRowRecord &b = tasks[i];
        FUZZ_CHECK(a.sort_st >= 1 && a.sort_st <= b.sort_st);
        if (a.sort_st == b.sort_st && a.sort_dt && b.sort_dt)
            FUZZ_CHECK(*a.sort_dt <= *b.sort_dt);
        FUZZ_CHECK(!b.name.contains(QLatin1Char('|')));
    }
    qsizetype parts = 0;
    for (const char *filter : {"0", "1", "2", "3"}) {
        const QList<TaskRowRecord> kept = TaskRows::projectTasks(QStringLiteral("7"), answer, QString::fromLatin1(filter), now);
        FUZZ_CHECK(kept.first().id == QLatin1String("7"));
        parts += kept.size() - 1;
    }
    // Every task is under at most one of the four status filters.
    FUZZ_CHECK(parts <= tasks.size() - 1);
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
