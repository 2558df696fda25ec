#pragma once
// How the groups screen reads its answers and writes its requests: a group's task rows under a
// status filter (the task rows of every list), the text of an empty filter, and the
// registration numbers of a member list as the service takes them ("a,b,c").

#include "modules/task_manager/data/TaskRows.h"

#include <QString>

namespace GroupTasks {

// The rows of a group-task-list answer that the filter keeps, by rank, then due time.
[[nodiscard]] QList<TaskRowRecord> read(const QString &answer, const QString &filter, qint64 nowMs);
// The notice of a filter that keeps no row.
[[nodiscard]] QString emptyText(const QString &filter);
// The ids of a name list in list order, joined by ","; then the extra id, when given.
[[nodiscard]] QString memberIds(const QString &members, const QString &extra = QString());

} // namespace GroupTasks
