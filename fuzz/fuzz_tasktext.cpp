// The task endpoint's text rows on any text: one row per non-empty piece between "|"; people
// and groups only from rows with their fields, their names and members fit for a name list.

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskAnswer.h"

#include <QString>
#include <cstdint>

namespace {

// Neither separator of a name list is in the text; one left in a name would shift fields or split
// an entry.
bool clean(const QString &text)
{
    return !text.contains(QLatin1Char('~')) && !text.contains(QLatin1Char('|'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QStringList> rows = TaskAnswer::textRows(answer);
    // "r=x" holds no "|" and would count as one piece, so the refusal is set to zero by hand.
    const qsizetype pieces = answer == QLatin1String("r=x") ? 0 : answer.split(QLatin1Char('|'), Qt::SkipEmptyParts).size();
    FUZZ_CHECK(rows.size() == pieces);

    const QList<NameEntry> people = TaskAnswer::persons(answer);
    FUZZ_CHECK(people.size() <= rows.size());
    for (const NameEntry &p : people)
        FUZZ_CHECK(!p.id.trimmed().isEmpty() && clean(p.id) && clean(p.name));

    // This lookup ends its names with both separators, so the member checks below hold only if
    // groups cleans what it gets from it.
    const QList<TaskGroupRecord> groups = TaskAnswer::groups(answer, [](const QString &id) { return id + QStringLiteral("~|"); });
    FUZZ_CHECK(groups.size() <= rows.size());
    for (const TaskGroupRecord &g : groups) {
        FUZZ_CHECK(clean(g.name) && !g.id.trimmed().isEmpty());
        FUZZ_CHECK(!g.members.startsWith(QLatin1Char('|')) && !g.members.endsWith(QLatin1Char('|')));
        const QList<NameEntry> members = Task_db::nameEntries(g.members);
        for (const NameEntry &m : members)
            FUZZ_CHECK(clean(m.name));
        // A group without members has no admin either; otherwise the text must read as at least
        // one entry.
        FUZZ_CHECK(g.members.isEmpty() ? g.adminId.isEmpty() : !members.isEmpty());
        // The admin comes first in the list. The list holds cleaned ids, so adminId is cleaned
        // before comparing.
        if (!members.isEmpty())
            FUZZ_CHECK(Task_db::cleanName(g.adminId) == members.first().id);
        // One "~" per member: "1~A|2~B" has two of each. A stray separator or an entry the reader
        // drops breaks the match.
        FUZZ_CHECK(g.members.count(QLatin1Char('~')) == members.size());
    }
    return 0;
}
