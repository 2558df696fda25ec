/*
 * Answers the requests that read, create, rename and change the members of task groups, working
 * directly on rows of the group and task tables. Each handler first settles whether the caller may
 * act: ownGroup does it for an existing group, newGroup checks the caller's own staff row. Member
 * lists pass through memberIds and are checked in full before the first write, so a refused
 * request changes nothing. Refusals answer "r=x" and finished changes "r=s".
 */
#include "GroupActions.h"

#include "StandInService.h"

#include <QDate>

namespace {

const QString kFail = QStringLiteral("r=x");
const QString kDone = QStringLiteral("r=s");

// The group's id when the caller is one of its members; 0 otherwise.
int ownGroup(const ActionRequest &r)
{
    bool ok = false;
    // "group-id" wins when both keys are present; "id" is read only without it. Text that is no
    // positive number ends as 0, which the callers test as a refusal, so no real group may have
    // the id 0.
    const QString key = r.values.contains(QStringLiteral("group-id")) ? QStringLiteral("group-id") : QStringLiteral("id");
    const int id = r.value(key).toInt(&ok);
    if (!ok || id <= 0 || !r.signedIn())
        return 0;
    const auto member = r.db->row(QStringLiteral("SELECT 1 FROM task_group_members WHERE group_id = ? AND sicil_no = ?"),
                                  {id, r.udid});
    return member ? id : 0;
}

// The registration numbers of a "members" value: "," separated, blanks around them dropped, each once.
QStringList memberIds(const QString &value)
{
    // Keeps the order of first appearance, which newGroup relies on: " 10101,10106,,10101" gives
    // 10101 and 10106.
    QStringList out;
    for (const QString &piece : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString id = piece.trimmed();
        if (!id.isEmpty() && !out.contains(id))
            out.append(id);
    }
    return out;
}

bool isStaff(ServiceDatabase *db, const QString &sicilNo)
{
    return db->row(QStringLiteral("SELECT 1 FROM staff WHERE sicil_no = ?"), {sicilNo}).has_value();
}

QString dateText(const QVariant &offset)
{
    // A task without a due offset gets an all-zero date, so the field is still filled. Otherwise
    // the offset counts from today: 3 gives the date three days ahead.
    if (offset.isNull())
        return QStringLiteral("0000-00-00");
    return QDate::currentDate().addDays(offset.toInt()).toString(QStringLiteral("yyyy-MM-dd"));
}

// The tasks given to the group: id~name~due~status~createdBy joined by "|".
QString groupTaskList(const ActionRequest &r)
{
    const int group = ownGroup(r);
    if (!group)
        return kFail;
    QStringList out;
    // Assignment type '1' marks a group. The assignee column is matched as text, hence the id is
    // bound as a string. EXISTS lists a task once even if it was assigned to the group twice.
    for (const QVariantList &row :
         r.db->rows(QStringLiteral("SELECT t.id, t.name, t.due_offset, t.status, t.created_by FROM task_tasks t WHERE"
                                   " EXISTS (SELECT 1 FROM task_assignments a WHERE a.task_id = t.id AND"
                                   " a.assign_type = '1' AND a.assignee = ?) ORDER BY t.id"),
                    {QString::number(group)}))
        out.append(QStringList{row.at(0).toString(), row.at(1).toString(), dateText(row.at(2)), row.at(3).toString(),
                               row.at(4).toString()}
                       .join(QLatin1Char('~')));
    // A group with no tasks answers an empty text, which differs from the "r=x" of a refusal.
    return out.join(QLatin1Char('|'));
}

// A group of the caller's zone whose first member is the caller; every member a staff member.
QString newGroup(const ActionRequest &r)
{
    const QString name = r.value(QStringLiteral("name"));
    const QStringList members = memberIds(r.value(QStringLiteral("members")));
    // value(0) yields an empty string for an empty list, where at(0) would be out of range.
    if (!r.signedIn() || name.trimmed().isEmpty() || members.value(0) != r.udid)
        return kFail;
    // The zone sent has to equal the one in the caller's staff row; a caller without such a row is
    // refused too.
    const auto zone = r.db->row(QStringLiteral("SELECT zone FROM staff WHERE sicil_no = ?"), {r.udid});
    if (!zone || zone->at(0).toString() != r.value(QStringLiteral("zone")))
        return kFail;
    for (const QString &id : members) {
        if (!isStaff(r.db, id))
            return kFail;
    }
    // COALESCE turns the NULL that MAX gives on an empty table into 0, so the first group gets id
    // 1. With 3 as the highest id the next is 4.
    const auto next = r.db->row(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM task_groups"));
    const int id = next ? next->at(0).toInt() : 1;
    r.db->exec(QStringLiteral("INSERT INTO task_groups (id, name, created_by) VALUES (?,?,?)"), {id, name, r.udid});
    // The position is the index in the list, so the caller stands at 0.
    for (int i = 0; i < members.size(); ++i)
        r.db->exec(QStringLiteral("INSERT INTO task_group_members (group_id, sicil_no, pos) VALUES (?,?,?)"),
                   {id, members[i], i});
    return kDone;
}

QString updateGroupName(const ActionRequest &r)
{
    const int group = ownGroup(r);
    const QString name = r.value(QStringLiteral("name"));
    if (!group || name.trimmed().isEmpty())
        return kFail;
    r.db->exec(QStringLiteral("UPDATE task_groups SET name = ? WHERE id = ?"), {name, group});
    return kDone;
}

// The members sent are the whole list with the new ones last: those not yet in join at the end.
QString updateGroupMember(const ActionRequest &r)
{
    const int group = ownGroup(r);
    const QStringList members = memberIds(r.value(QStringLiteral("members")));
    if (!group || members.isEmpty())
        return kFail;
    // Newcomers are only collected here and inserted after the loop, so one unknown number refuses
    // the request with the group unchanged. Members missing from the list sent are not removed.
    QStringList newcomers;
    for (const QString &id : members) {
        if (r.db->row(QStringLiteral("SELECT 1 FROM task_group_members WHERE group_id = ? AND sicil_no = ?"), {group, id}))
            continue;
        if (!isStaff(r.db, id))
            return kFail;
        newcomers.append(id);
    }
    for (const QString &id : newcomers) {
        // The position is worked out anew for each insert: with positions 0 to 2 taken, two
        // newcomers get 3 and 4. The -1 makes a group without rows start at 0.
        r.db->exec(QStringLiteral("INSERT INTO task_group_members (group_id, sicil_no, pos) SELECT ?, ?,"
                                  " COALESCE(MAX(pos), -1) + 1 FROM task_group_members WHERE group_id = ?"),
                   {group, id, group});
    }
    return kDone;
}

// Removes the members named; a member who names themself leaves. A group left empty is gone.
QString deleteGroupMember(const ActionRequest &r)
{
    const int group = ownGroup(r);
    const QStringList members = memberIds(r.value(QStringLiteral("members")));
    if (!group || members.isEmpty())
        return kFail;
    // One name outside the group refuses the whole request, so this loop must finish before the
    // first delete.
    for (const QString &id : members) {
        if (!r.db->row(QStringLiteral("SELECT 1 FROM task_group_members WHERE group_id = ? AND sicil_no = ?"), {group, id}))
            return kFail;
    }
    for (const QString &id : members)
        r.db->exec(QStringLiteral("DELETE FROM task_group_members WHERE group_id = ? AND sicil_no = ?"), {group, id});
    // Checked after the deletes, because only then is it known whether anyone is left.
    if (!r.db->row(QStringLiteral("SELECT 1 FROM task_group_members WHERE group_id = ?"), {group}))
        r.db->exec(QStringLiteral("DELETE FROM task_groups WHERE id = ?"), {group});
    return kDone;
}

} // namespace

bool GroupActions::install(StandInService &service)
{
    const QString ep = StandInService::TASK_ENDPOINT;
    service.registerAction(ep, QStringLiteral("group-task-list"), groupTaskList);
    service.registerAction(ep, QStringLiteral("new-group"), newGroup);
    service.registerAction(ep, QStringLiteral("update-group-name"), updateGroupName);
    service.registerAction(ep, QStringLiteral("update-group-member"), updateGroupMember);
    service.registerAction(ep, QStringLiteral("delete-group-member"), deleteGroupMember);
    return true;
}
