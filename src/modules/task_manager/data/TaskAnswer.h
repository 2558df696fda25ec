#pragma once
// How the task endpoint's answers read. Pure functions: the start-up loads of the module's
// shell, and the screens that load the same things again, read through them.
//
// Text answers: every non-empty piece between "|" is a row (no trailing "|" as on the main
// endpoint), its fields joined by "~". JSON answers: an array of rows, or an object whose
// member values are rows, each row an array of values taken as texts.

#include "modules/task_manager/data/Task_db.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace TaskAnswer {

// The rows of a text answer; "r=x" has none.
[[nodiscard]] QList<QStringList> textRows(const QString &answer);
// The rows of a JSON answer in the order the value gives them (an object's in the order of its
// text); none when the answer is no JSON array or object. A row that is no array is skipped.
[[nodiscard]] std::optional<QList<QStringList>> jsonRows(const QString &answer);

// get-persons: the staff of the zone, rows with an id and a name.
[[nodiscard]] QList<NameEntry> persons(const QString &answer);
// get-group: each member named by nameOf (the staff read before).
[[nodiscard]] QList<TaskGroupRecord> groups(const QString &answer, const std::function<QString(const QString &)> &nameOf);
// get-target and get-project; none when the answer is no JSON. Rows with too few values are skipped.
[[nodiscard]] std::optional<QList<TaskTargetRecord>> targets(const QString &answer);
[[nodiscard]] std::optional<QList<TaskProjectRecord>> projects(const QString &answer);
// details-workingarea: the plan's targets in answer order, the issue date "-" for none, the due
// date as sent; "" is no targets, none when the answer is no JSON. Short rows are skipped.
[[nodiscard]] std::optional<QList<TaskWorkareaTargetRecord>> workareaTargets(const QString &answer);
// get-workingarea: the plans in answer order, the date "-" for none, null fields "", names and
// descriptions cleaned of "~" and "|"; "" and null are no plans, none when the answer is no JSON.
// Short rows and rows without an id are skipped.
[[nodiscard]] std::optional<QList<TaskWorkareaRecord>> workareas(const QString &answer);

// The counts of one section of the dashboard.
struct DashboardCounts {
    int total = 0;
    int open = 0;
    int inProgress = 0;
    int done = 0;
    int overdue = 0;
    // Rows 0 to 3: open, in progress, done, overdue.
    [[nodiscard]] int row(int i) const;
    bool operator==(const DashboardCounts &) const = default;
};
using DashboardSections = std::array<DashboardCounts, 3>; // projects, own tasks, assigned to me
// The counts of a get-dashboard answer at the moment now; none for a refusal ("r=...", "").
[[nodiscard]] std::optional<DashboardSections> dashboardCounts(const QString &answer, qint64 nowMs);

} // namespace TaskAnswer
