/*
 * Sorts the records of a project's assignment answer into a people list and a group list.
 */
#include "ProjectDetail.h"

#include "modules/task_manager/data/Task_db.h"

#include <QStringList>

namespace ProjectDetail {

std::optional<Assignments> read(const QString &answer)
{
    // An answer starting with "r=" gives nullopt, whereas "" gives empty Assignments.
    if (answer.startsWith(QLatin1String("r=")))
        return std::nullopt;
    Assignments out;
    for (const QString &piece : answer.split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
        const QStringList f = piece.split(QLatin1Char('~'));
        // Guards the reads of f[1] to f[3] below. A short piece or a blank id is skipped and the
        // rest still count, as with a type that is neither user nor group.
        if (f.size() < 4 || f[1].trimmed().isEmpty())
            continue;
        const QString id = f[1].trimmed();
        if (f[3] == Task_db::TYPE_USER)
            out.people = Task_db::nameListAdd(out.people, id, f[2]);
        else if (f[3] == Task_db::TYPE_GROUP)
            out.groups = Task_db::nameListAdd(out.groups, id, f[2]);
    }
    return out;
}

} // namespace ProjectDetail
