/*
 * Builds the task and project rows of the list screens from answers: it filters by keeps, attaches
 * sort keys in sorted and orders with sort. read, projectTasks and calendar return rows and leave
 * the stores alone, while storeProjects and storeTargets also write the shared lists and
 * dictionaries of Task_db. projectTasks looks its project up there, so the projects should be
 * stored before it is called.
 */
#include "TaskRows.h"

#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/Task_db.h"

#include <QDateTime>
#include <algorithm>

namespace TaskRows {

// The first sort key: "0" comes first, then "2", then everything else. projectTasks uses 0 for its
// heading row, below these ranks.
int rank(const QString &status)
{
    if (status == QLatin1String("0"))
        return 1;
    if (status == QLatin1String("2"))
        return 2;
    return 3;
}

bool keeps(const QString &filter, const QString &status, const QString &due, qint64 nowMs)
{
    if (filter == QLatin1String("3"))
        return status == QLatin1String("1");
    if (filter == QLatin1String("4"))
        return true;
    // Filters "3" and "4" are settled above without looking at the date; from here on the due text
    // matters.
    if (filter == QLatin1String("0"))
        return Task_db::isOverdue(status, due, nowMs);
    // A dated entry is pending until local midnight at the start of its due day: one due on 10 May
    // is pending through 9 May and no longer on the 10th.
    const std::optional<QDate> day = Task_db::dueDay(due);
    // No due date is never due; a due text that is no date is neither due nor pending.
    const bool pending = due == NO_DUE || (day && nowMs < day->startOfDay().toMSecsSinceEpoch());
    if (filter == QLatin1String("1"))
        return pending && status == QLatin1String("0");
    if (filter == QLatin1String("2"))
        return pending && status == QLatin1String("2");
    return false;
}

namespace {

// Fills one row and its sort keys; the ordering itself is done by sort. sort_dt stays unset when
// dueDay finds no date.
TaskRowRecord sorted(const QString &id, const QString &createdBy, const QString &name, const QString &status,
                     const QString &due)
{
    TaskRowRecord r;
    r.id = id;
    r.createdBy = createdBy;
    r.name = name;
    r.date = due == NO_DUE ? QString() : due;
    r.taskComplete = status;
    r.sort_st = rank(status);
    if (const std::optional<QDate> day = Task_db::dueDay(due))
        r.sort_dt = day->startOfDay().toMSecsSinceEpoch();
    return r;
}

} // namespace

QList<TaskRowRecord> read(const QString &answer, const QString &filter, qint64 nowMs)
{
    QList<TaskRowRecord> out;
    for (const QStringList &f : TaskAnswer::textRows(answer)) {
        if (f.size() < 5 || !keeps(filter, f[3], f[2], nowMs))
            continue;
        // Text rows hold id, name, due, status, creator, whereas the JSON rows of projectTasks
        // hold id, creator, name, status, due.
        out.append(sorted(f[0], f[4], f[1], f[3], f[2]));
    }
    sort(out);
    return out;
}

void sort(QList<TaskRowRecord> &rows)
{
    // Stable, so rows with equal keys keep the order of the answer.
    std::stable_sort(rows.begin(), rows.end(), [](const TaskRowRecord &a, const TaskRowRecord &b) {
        if (a.sort_st != b.sort_st)
            return a.sort_st < b.sort_st;
        // Within a rank, dated rows come before undated ones.
        if (a.sort_dt.has_value() != b.sort_dt.has_value())
            return a.sort_dt.has_value();
        // Both rows have a date here or neither has; two without one compare equal.
        return a.sort_dt.value_or(0) < b.sort_dt.value_or(0);
    });
}

QStringList storeProjects(const QString &answer, const QString &filter, qint64 nowMs)
{
    // Both lists are emptied before reading, so an unreadable answer leaves them empty.
    // project_dict is not cleared and keeps earlier projects.
    Task_db::project_full_list.clear();
    Task_db::project_list.clear();
    QList<TaskRowRecord> kept;
    for (TaskProjectRecord p : TaskAnswer::projects(answer).value_or(QList<TaskProjectRecord>{})) {
        // Saved before the date becomes "-", because keeps and sorted compare the due text with
        // NO_DUE.
        const QString due = p.date;
        if (p.date == NO_DUE)
            p.date = QStringLiteral("-");
        Task_db::project_dict.insert(p.id, p);
        Task_db::project_full_list.append(p);
        if (keeps(filter, p.status, due, nowMs))
            kept.append(sorted(p.id, p.createdBy, p.name, p.status, due));
    }
    sort(kept);
    QStringList ids;
    for (const TaskRowRecord &r : kept) {
        // Fetches the full record by id, as a row carries just part of it; project_list thus gets
        // the sorted order of the returned ids.
        Task_db::project_list.append(Task_db::project_dict.value(r.id));
        ids.append(r.id);
    }
    return ids;
}

void storeTargets(const QString &answer)
{
    const auto targets = TaskAnswer::targets(answer);
    // Unlike storeProjects, an unreadable answer leaves the stored targets as they were.
    if (!targets)
        return;
    Task_db::target_list.clear();
    for (const TaskTargetRecord &t : *targets) {
        Task_db::target_dict.insert(t.id, t);
        Task_db::target_list.append(t);
    }
}

QList<TaskRowRecord> projectTasks(const QString &projectId, const QString &answer, const QString &filter, qint64 nowMs)
{
    QList<TaskRowRecord> out;
    const auto rows = TaskAnswer::jsonRows(answer);
    for (const QStringList &f : rows.value_or(QList<QStringList>{})) {
        if (f.size() < 5 || !keeps(filter, f[3], f[4], nowMs))
            continue;
        out.append(sorted(f[0], f[1], Task_db::cleanName(f[2]), f[3], f[4]));
    }
    sort(out);
    // The project itself heads the list, filled from Task_db and not from the answer. It is added
    // after the sort and regardless of the filter, so an unreadable answer still gives this one
    // row.
    TaskRowRecord project;
    project.id = projectId;
    project.createdBy = Task_db::projectCreatedBy(projectId);
    project.name = Task_db::projectName(projectId);
    project.date = Task_db::projectDate(projectId);
    project.taskComplete = Task_db::projectStatus(projectId);
    project.sort_st = 0;
    project.sort_dt = nowMs;
    out.prepend(project);
    return out;
}

QList<TaskCalendarRecord> calendar(const QString &answer)
{
    QList<TaskCalendarRecord> out;
    for (const QStringList &f : TaskAnswer::textRows(answer)) {
        if (f.size() < 5)
            continue;
        // Takes rows of any status, unfiltered and in answer order; a due text equal to NO_DUE
        // becomes empty.
        out.append({f[0], f[4], f[1], f[2] == NO_DUE ? QString() : f[2], f[3]});
    }
    return out;
}

QString emptyText(const QString &type, const QString &filter)
{
    // Type "0" picks the wording for own tasks, any other type the one for tasks assigned to the
    // user. A filter outside "0" to "3" gets the general text at the end.
    const bool own = type == QLatin1String("0");
    if (filter == QLatin1String("0"))
        return own ? QStringLiteral("Termini geçmiş hiç görev yok.") : QStringLiteral("Sana atanmış, termini geçmiş hiç görev yok.");
    if (filter == QLatin1String("1"))
        return own ? QStringLiteral("Açıkta olan hiç görev yok.") : QStringLiteral("Sana atanmış, açıkta olan hiç görev yok.");
    if (filter == QLatin1String("2"))
        return own ? QStringLiteral("İşlemde olan hiç görev yok.") : QStringLiteral("Sana atanmış, işlemde olan hiç görev yok.");
    if (filter == QLatin1String("3"))
        return own ? QStringLiteral("Tamamlanan hiç görev yok..") : QStringLiteral("Sana atanmış, tamamlanan hiç görev yok..");
    return own ? QStringLiteral("Hiç görev yok.\n\n + butonu ile yeni görev oluşturabilirsin.")
               : QStringLiteral("Sana atanmış bir görev bulunamadı.");
}

} // namespace TaskRows
