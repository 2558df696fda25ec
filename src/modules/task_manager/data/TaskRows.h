#pragma once
// The task rows of every task list: how an answer reads, which rows a status filter keeps and
// in which order, and the texts of an empty list.

#include "modules/task_manager/data/Task_db.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

struct TaskRowRecord {
    QString id, createdBy, name;
    QString date;         // the due text; "" without a due date
    QString taskComplete; // the status code
    int sort_st = 3;      // the status rank
    // Start of the due day; none without a due date or for a due text that is no date.
    std::optional<qint64> sort_dt;
};
Q_DECLARE_METATYPE(QList<TaskRowRecord>)

namespace TaskRows {

inline const QString NO_DUE = QStringLiteral("0000-00-00");

// Rank 1 open, 2 in progress, 3 anything else.
[[nodiscard]] int rank(const QString &status);
// Whether a row stays under the filter code at the moment now.
[[nodiscard]] bool keeps(const QString &filter, const QString &status, const QString &due, qint64 nowMs);
// The rows of an answer that the filter keeps, by rank, then by due time, undated last within
// their rank. Rows with fewer than five fields are skipped; "r=x" has none.
[[nodiscard]] QList<TaskRowRecord> read(const QString &answer, const QString &filter, qint64 nowMs);
// By rank, then by due time, undated last within their rank.
void sort(QList<TaskRowRecord> &rows);
// get-project and get-target-project into the store: each row's record (no due date "-")
// replaces its entry in project_dict and joins project_full_list in answer order; the ones the
// filter keeps join project_list, sorted. Both lists are emptied first; an answer that is no
// JSON reads as no rows. The ids of project_list.
QStringList storeProjects(const QString &answer, const QString &filter, qint64 nowMs);
// get-target into the store: each target replaces its entry in target_dict and joins
// target_list, rebuilt in answer order. An answer that is no JSON leaves the store as it was.
void storeTargets(const QString &answer);
// A project's task list: the project itself first (rank 0, read from the store), then the rows
// of a project-task-list answer the filter keeps, sorted. An answer that is no JSON has no rows.
[[nodiscard]] QList<TaskRowRecord> projectTasks(const QString &projectId, const QString &answer, const QString &filter,
                                                qint64 nowMs);
// The rows of a calendar answer in answer order, unfiltered and unsorted; "0000-00-00" is
// stored as "". Rows with fewer than five fields are skipped; "r=x" has none.
[[nodiscard]] QList<TaskCalendarRecord> calendar(const QString &answer);
// The text of an empty list of the type ("0" own, "1" assigned, "2" copied) under the filter.
[[nodiscard]] QString emptyText(const QString &type, const QString &filter);

} // namespace TaskRows
