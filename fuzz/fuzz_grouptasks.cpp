// The groups screen's readers on any text: a group's task rows under every filter (none for
// "r=x", each filter a subset of "all", sorted by rank then due time), the groups of a get-group
// answer (every member entry one id and one name, the admin the first member, no "|" or "~"
// inside a name) and the member numbers sent back.

#include "FuzzCheck.h"
#include "modules/task_manager/data/GroupTasks.h"
#include "modules/task_manager/data/TaskAnswer.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qint64 now = 1'767'000'000'000;
    const QList<TaskRowRecord> all = GroupTasks::read(answer, QStringLiteral("4"), now);
    if (answer == QLatin1String("r=x"))
        FUZZ_CHECK(all.isEmpty());
    for (qsizetype i = 1; i < all.size(); ++i) {
        FUZZ_CHECK(all[i - 1].sort_st <= all[i].sort_st);
        if (all[i - 1].sort_st == all[i].sort_st && all[i - 1].sort_dt && all[i].sort_dt)
            FUZZ_CHECK(*all[i - 1].sort_dt <= *all[i].sort_dt);
    }
    for (const char *filter : {"0", "1", "2", "3"}) {
        const QList<TaskRowRecord> kept = GroupTasks::read(answer, QString::fromLatin1(filter), now);
        FUZZ_CHECK(kept.size() <= all.size());
        FUZZ_CHECK(!GroupTasks::emptyText(QString::fromLatin1(filter)).isEmpty());
    }

    const auto nameOf = [](const QString &id) { return id.size() % 2 ? id + QStringLiteral("~|") : QString(); };
    for (const TaskGroupRecord &g : TaskAnswer::groups(answer, nameOf)) {
        FUZZ_CHECK(!g.id.trimmed().isEmpty());
        FUZZ_CHECK(!g.name.contains(QLatin1Char('~')) && !g.name.contains(QLatin1Char('|')));
        const QList<NameEntry> members = Task_db::nameEntries(g.members);
        for (const QString &piece : g.members.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            FUZZ_CHECK(piece.count(QLatin1Char('~')) == 1);
        FUZZ_CHECK(members.isEmpty() ? g.adminId.isEmpty() : members.first().id == g.adminId);
        const QString ids = GroupTasks::memberIds(g.members);
        FUZZ_CHECK(ids.split(QLatin1Char(','), Qt::KeepEmptyParts).size() == (members.isEmpty() ? 1 : members.size()));
    }
    return 0;
}
