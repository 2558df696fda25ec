/*
 * Changes the module's shared state and answers questions about it. The details functions treat
 * the last element of details_ar as the open record, and the rights tests compare the signed-in
 * member's number with the creators and name lists found in that stack. Name lists stay plain text
 * that the helpers split on "|" and "~" at each use, so names are cleaned before they go in. Dates
 * are text as well, parsed by dueDay(), on which isOverdue() rests.
 */
#include "Task_db.h"

#include "platform/Clock.h"

#include <QDateTime>

namespace {

bool isNumber(const QString &text)
{
    // Nine digits at most keep toInt() in dueDay() from overflowing: 999999999 still fits an int.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool sameTask(const TaskDetailRecord &a, const TaskDetailRecord &b)
{
    return a.taskId == b.taskId;
}

bool listed(const QString &list, const QString &id)
{
    // An empty list splits into one empty piece, which would match an empty id.
    if (id.isEmpty())
        return false;
    const QStringList pieces = list.split(QLatin1Char('|'));
    for (const QString &piece : pieces) {
        // The whole id is compared, so "12" is not found in "123~Ali".
        if (piece.section(QLatin1Char('~'), 0, 0) == id)
            return true;
    }
    return false;
}

} // namespace

void Task_db::loader()
{
    // The date stays as first read, even past midnight, until reset() sets the flag again.
    if (!DATE_LOAD)
        return;
    const QDate today = QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    CURRENT_YEAR = today.year();
    CURRENT_MONTH = today.month() - 1;
    CURRENT_DATE = today.day();
    SELECT_YEAR = CURRENT_YEAR;
    SELECT_MONTH = CURRENT_MONTH;
    DATE_LOAD = false;
}

void Task_db::personObjAdd(const QString &id, const QString &name)
{
    person_obj.insert(id, name);
}

QString Task_db::personObjName(const QString &id)
{
    return person_obj.value(id);
}

QString Task_db::groupServiceId()
{
    return group_id.join(QLatin1Char(','));
}

void Task_db::storeGroups(const QList<TaskGroupRecord> &groups)
{
    project_ar = groups;
    group_id.clear();
    // project_ar keeps the answer as it came; only the ids are filtered, since groupServiceId()
    // joins them as they stand.
    for (const TaskGroupRecord &g : groups) {
        if (!g.id.isEmpty() && !group_id.contains(g.id))
            group_id.append(g.id);
    }
}

void Task_db::groupAdd(const QString &id)
{
    group_id.append(id);
}

void Task_db::groupRemove(const QString &id)
{
    if (!id.isEmpty())
        group_id.removeOne(id);
}

const TaskDetailRecord *Task_db::detailsObject()
{
    // The pointer leads into details_ar, so it must not be kept across a change of the stack.
    return details_ar.isEmpty() ? nullptr : &details_ar.last();
}

QString Task_db::detailsTaskId()
{
    return details_ar.isEmpty() ? QString() : details_ar.last().taskId.value_or(QString());
}

void Task_db::detailsAdd(const TaskDetailRecord &record)
{
    if (!details_ar.isEmpty() && sameTask(details_ar.last(), record))
        details_ar.removeLast();
    details_ar.append(record);
}

void Task_db::detailsUpdate(const TaskDetailRecord &record)
{
    if (!details_ar.isEmpty())
        details_ar.last() = record;
}

void Task_db::removeDetails()
{
    if (!details_ar.isEmpty())
        details_ar.removeLast();
}

bool Task_db::taskEditAdmin()
{
    const QString me = User_db::SICIL_NO;
    if (me.isEmpty())
        return false;
    // The whole stack counts, not just its top: the creator of a record lower down keeps the
    // editing right over what was opened from it.
    for (const TaskDetailRecord &r : details_ar) {
        if (r.createdBy == me)
            return true;
    }
    return false;
}

bool Task_db::taskInfoUser()
{
    if (details_ar.isEmpty())
        return false;
    // The editing right outranks being copied, so a creator who is also in taskInfo does not count
    // as a copied member.
    return listed(details_ar.last().taskInfo, User_db::SICIL_NO) && !taskEditAdmin();
}

bool Task_db::taskAssignedUser()
{
    if (details_ar.isEmpty())
        return false;
    return listed(details_ar.last().taskAssigned, User_db::SICIL_NO);
}

QList<NameEntry> Task_db::nameEntries(const QString &list)
{
    QList<NameEntry> out;
    const QStringList pieces = list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // A piece without "~" gives an entry with an empty name.
    for (const QString &piece : pieces)
        out.append({piece.section(QLatin1Char('~'), 0, 0), piece.section(QLatin1Char('~'), 1, 1)});
    return out;
}

bool Task_db::nameListHas(const QString &list, const QString &id)
{
    return listed(list, id);
}

QString Task_db::nameListAdd(const QString &list, const QString &id, const QString &name)
{
    // The id is cleaned before the test, so it is compared in the form it would be stored in: " 7
    // " added to "7~Ali" leaves the list unchanged.
    const QString cleanId = cleanName(id).trimmed();
    if (cleanId.isEmpty() || listed(list, cleanId))
        return list;
    const QString entry = cleanId + QLatin1Char('~') + cleanName(name);
    return list.isEmpty() ? entry : list + QLatin1Char('|') + entry;
}

QString Task_db::nameListRemove(const QString &list, const QString &id)
{
    QStringList kept;
    const QStringList pieces = list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        if (piece.section(QLatin1Char('~'), 0, 0) != id)
            kept.append(piece);
    }
    return kept.join(QLatin1Char('|'));
}

QString Task_db::cleanName(const QString &name)
{
    QString out = name;
    out.replace(QLatin1Char('~'), QLatin1Char(' '));
    out.replace(QLatin1Char('|'), QLatin1Char(' '));
    return out;
}

std::optional<QDate> Task_db::dueDay(const QString &date)
{
    const QStringList parts = date.split(QLatin1Char('-'));
    if (parts.size() != 3 || !isNumber(parts[0]) || !isNumber(parts[1]) || !isNumber(parts[2]))
        return std::nullopt;
    // "0000-00-00" and "2024-02-30" pass the digit test and are turned away only by isValid().
    const QDate day(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    if (!day.isValid())
        return std::nullopt;
    return day;
}

bool Task_db::isOverdue(const QString &status, const QString &date, qint64 nowMs)
{
    if (status == QLatin1String("1"))
        return false;
    const std::optional<QDate> day = dueDay(date);
    if (!day)
        return false;
    // Local midnight is the limit: a task due "2024-05-03" is overdue from the first millisecond
    // after that day starts.
    return nowMs > day->startOfDay().toMSecsSinceEpoch();
}

void Task_db::forgetSession()
{
    // reset() puts the card mode back to "0", so it is saved first and restored afterwards.
    const QString preview = TASK_PREVIEW;
    reset();
    TASK_PREVIEW = preview;
}

void Task_db::reset()
{
    // Every static field is listed by hand from here on; a new one must be added too, or its value
    // outlives the sign-out.
    CURRENT_YEAR = CURRENT_MONTH = CURRENT_DATE = SELECT_YEAR = SELECT_MONTH = 0;
    GOREV_DATE.clear();
    DATE_LOAD = true;
    calander_ar.clear();
    task_id.clear();
    task_name.clear();
    details_ar.clear();
    status_change_task_st.clear();
    status_change_task_id.clear();
    task_admin_id.clear();
    assignments_dict.clear();
    TASK_PREVIEW = QStringLiteral("0");
    person_list.clear();
    person_obj.clear();
    project_ar.clear();
    group_id.clear();
    project_id.clear();
    project_name.clear();
    project_admin.clear();
    project_edit_id.clear();
    project_new_name.clear();
    project_user_data.clear();
    delete_data = {};
    project_delete_data = {};
    project_dict.clear();
    project_full_list.clear();
    project_list.clear();
    project_list_id.clear();
    PROJECT_FILTER = QStringLiteral("4");
    target_dict.clear();
    target_list.clear();
    target_list_id.clear();
    target_edit_id.clear();
    target_edit_name.clear();
    workarea_dict.clear();
    workarea_full_list.clear();
    workarea_list.clear();
    workarea_list_id.clear();
    workarea_edit_id.clear();
    workarea_edit_name.clear();
    workarea_target_list.clear();
    GOREVLERIM_FILTER = QStringLiteral("4");
    ATANANLAR_FILTER = QStringLiteral("4");
    // Assigning an empty record brings back the members' defaults, such as type "task" and taskId
    // "0", rather than blank texts.
    new_task = {};
    new_project = {};
    new_target = {};
    new_workingarea = {};
}
