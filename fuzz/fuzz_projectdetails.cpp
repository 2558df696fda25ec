// The project settings form's details reader on any text: a refusal exactly for answers that
// begin with "r="; otherwise people and groups only from pieces of four fields of their type,
// each id once, as name lists whose entries split back into an id and a name.

#include "FuzzCheck.h"
#include "modules/task_manager/data/ProjectDetail.h"
#include "modules/task_manager/data/Task_db.h"

#include <QSet>
#include <QString>
#include <cstdint>

namespace {

void checkList(const QString &list, qsizetype pieces)
{
    const QList<NameEntry> entries = Task_db::nameEntries(list);
    FUZZ_CHECK(entries.size() <= pieces);
    QSet<QString> seen;
    for (const NameEntry &e : entries) {
        FUZZ_CHECK(!e.id.isEmpty() && !seen.contains(e.id));
        FUZZ_CHECK(!e.name.contains(QLatin1Char('|')) && !e.name.contains(QLatin1Char('~')));
        seen.insert(e.id);
    }
    FUZZ_CHECK(list.isEmpty() || (!list.startsWith(QLatin1Char('|')) && !list.endsWith(QLatin1Char('|'))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = ProjectDetail::read(answer);
    FUZZ_CHECK(bool(read) == !answer.startsWith(QLatin1String("r=")));
    if (!read)
        return 0;
    qsizetype people = 0, groups = 0;
    for (const QString &piece : answer.split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
        const QStringList f = piece.split(QLatin1Char('~'));
        if (f.size() < 4)
            continue;
        people += f[3] == QLatin1String("0");
        groups += f[3] == QLatin1String("1");
    }
    checkList(read->people, people);
    checkList(read->groups, groups);
    return 0;
}
