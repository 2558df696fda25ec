/*
 * Creates and fills the demo tables of the task service, then answers requests for people, groups,
 * targets, projects and task lists, and stores new tasks. The handlers check that the caller is
 * the person the request names, or for the people list that the zone is the caller's, before they
 * query; a refusal is kFail. Results leave either as JSON or as text rows with "~" between fields.
 * projectsOf, kAssignedToCaller and kRowColumns with taskRows are shared, so the dashboard and the
 * separate lists follow the same rules of visibility. People are known throughout by their
 * sicil_no kept as text, and dates are stored as day offsets.
 */
#include "TaskActions.h"

#include "StandInService.h"
#include "TaskEndpoint.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using TaskEndpoint::callerIs;
using TaskEndpoint::callerZone;
using TaskEndpoint::dateText;
using TaskEndpoint::jsonAnswer;

// The refusal answer. A list that is merely empty is an empty string in the text handlers, so the
// two can be told apart.
const QString kFail = QStringLiteral("r=x");

// The literals hold Turkish letters in UTF-8, so they are decoded explicitly before they are
// stored or split.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Made-up colleagues of the demo account in zone 34 (another office, 7), so that pickers and
// groups have people.
void seedStaff(ServiceDatabase &db)
{
    // The sicilNo values are what the task tables refer to as creators, members and assignees; the
    // numeric id is not used there.
    const struct {
        int id;
        const char *username, *password, *name, *sicilNo, *gorev;
    } staff[] = {
        {106, "burak", "Burak123", "Burak Aydın", "10106", "Uzman"},
        {107, "selin", "Selin123", "Selin Koç", "10107", "Teknisyen"},
        {108, "emre", "Emre1234", "Emre Arslan", "10108", "Eğitim Sorumlusu"},
    };
    for (const auto &d : staff) {
        // The row receives the salt and the hash; the password text itself is not stored.
        const auto pw = ServiceDatabase::hashPassword(s(d.password));
        db.exec(QStringLiteral("INSERT INTO staff (id, username, pw_salt, pw_hash, name, sicil_no, temsilcilik, zone,"
                               " ip_no, flags, gorev, birim, sube) VALUES (?,?,?,?,?,?,'7','34','10.0.0.30',"
                               " '000010000001000',?,'Üye İlişkileri','İstanbul Şubesi')"),
                {d.id, s(d.username), pw.salt, pw.hash, s(d.name), s(d.sicilNo), s(d.gorev)});
    }
}

// Offsets are days from today; a null offset is a date the service writes "0000-00-00".
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_groups (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                   " created_by TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_group_members (group_id INTEGER NOT NULL, sicil_no TEXT NOT NULL,"
                   " pos INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_workareas (id INTEGER PRIMARY KEY, zone TEXT NOT NULL,"
                   " created_by TEXT NOT NULL, name TEXT NOT NULL, dsc TEXT NOT NULL DEFAULT '', date_offset INTEGER)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_targets (id INTEGER PRIMARY KEY, w_id INTEGER NOT NULL,"
                   " created_by TEXT NOT NULL, name TEXT NOT NULL, dsc TEXT NOT NULL DEFAULT '', date_offset INTEGER,"
                   " due_offset INTEGER)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_projects (id INTEGER PRIMARY KEY, created_by TEXT NOT NULL,"
                   " name TEXT NOT NULL, dsc TEXT NOT NULL DEFAULT '', status TEXT NOT NULL, due_offset INTEGER,"
                   " target_id INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_project_groups (project_id INTEGER NOT NULL, group_id INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_tasks (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                   " dsc TEXT NOT NULL DEFAULT '', created_by TEXT NOT NULL, status TEXT NOT NULL, due_offset INTEGER,"
                   " project_id INTEGER NOT NULL DEFAULT 0, parent_id INTEGER NOT NULL DEFAULT 0)"),
    // assign_type "0" person, "1" group, "2" copied person.
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_assignments (id INTEGER PRIMARY KEY, task_id INTEGER NOT NULL,"
                   " assign_type TEXT NOT NULL, assignee TEXT NOT NULL, assigner TEXT NOT NULL)"),
};

// Wraps an offset so that it can share a QVariant field with kNoDay. day(0) means today and is not
// the same as no date.
QVariant day(int offset)
{
    return offset;
}
// A null that still has the type int, bound to leave an offset column NULL.
const QVariant kNoDay = QVariant(QMetaType(QMetaType::Int));

// Fills the tables parent first: groups, plans, targets, projects, then tasks. The schema declares
// no foreign keys, so the numbers that link these rows have to agree by hand; a target with a
// wrong wId, for example, would drop out of getTarget's join.
void seed(ServiceDatabase &db)
{
    const struct {
        int id;
        const char *name, *createdBy, *members;
    } groups[] = {
        {3, "Üye İlişkileri Ekibi", "10101", "10101,10106,10107"},
        // 10105 works in another zone: a member without a name among the zone's staff.
        {7, "Eğitim Komisyonu", "10108", "10108,10101,10105"},
        {9, "Teknik Kurul", "10104", "10104,10106"},
    };
    for (const auto &g : groups) {
        db.exec(QStringLiteral("INSERT INTO task_groups (id, name, created_by) VALUES (?,?,?)"),
                {g.id, s(g.name), s(g.createdBy)});
        // The position in the list is stored as pos, which getGroup sorts by. "10108,10101,10105"
        // becomes positions 0, 1 and 2, so the members come back in this order and not by number.
        const QStringList members = s(g.members).split(QLatin1Char(','));
        for (int i = 0; i < members.size(); ++i)
            db.exec(QStringLiteral("INSERT INTO task_group_members (group_id, sicil_no, pos) VALUES (?,?,?)"),
                    {g.id, members[i], i});
    }
    // Both plans lie in zone 34, which is what makes their targets visible to callers of that
    // zone.
    db.exec(QStringLiteral("INSERT INTO task_workareas (id, zone, created_by, name, dsc, date_offset) VALUES"
                           " (1, '34', '10101', ?, ?, -60), (2, '34', '10108', ?, ?, -30)"),
            {s("Yıllık Çalışma Planı"), s("Şubenin bu yılki hedefleri"), s("Eğitim Planı"), s("Meslek içi eğitimler")});
    const struct {
        int id, wId;
        const char *createdBy, *name, *dsc;
        QVariant date, due;
    } targets[] = {
        {1, 1, "10101", "Üye memnuniyeti yüzde 90", "Anket sonuçlarıyla ölçülür", day(-30), day(120)},
        {2, 1, "10101", "Yeni üye kaydı", "", kNoDay, kNoDay},
        {3, 2, "10108", "Eğitim takvimi", "Dönemin eğitimleri", day(-10), day(60)},
    };
    for (const auto &t : targets)
        db.exec(QStringLiteral("INSERT INTO task_targets (id, w_id, created_by, name, dsc, date_offset, due_offset)"
                               " VALUES (?,?,?,?,?,?,?)"),
                {t.id, t.wId, s(t.createdBy), s(t.name), s(t.dsc), t.date, t.due});
    // In target and group, 0 stands for none. The target 0 is stored as it is, while the group 0
    // leads to no link row.
    const struct {
        int id;
        const char *createdBy, *name, *dsc, *status;
        QVariant due;
        int target, group;
    } projects[] = {
        {1, "10101", "Üye ziyaret programı", "Bölge üyelerinin ziyaretleri", "2", day(30), 1, 0},
        {2, "10106", "Web sitesi yenileme", "", "0", day(-5), 0, 3},
        {3, "10108", "Eğitim semineri", "Bahar dönemi semineri", "1", day(-20), 3, 7},
        {4, "10101", "Arşiv düzenleme", "", "0", kNoDay, 2, 0},
        {5, "10104", "Teknik kurul raporu", "", "2", day(15), 0, 9},
    };
    for (const auto &p : projects) {
        db.exec(QStringLiteral("INSERT INTO task_projects (id, created_by, name, dsc, status, due_offset, target_id)"
                               " VALUES (?,?,?,?,?,?,?)"),
                {p.id, s(p.createdBy), s(p.name), s(p.dsc), s(p.status), p.due, p.target});
        // Project 3 gets the link (3, 7); project 1 has group 0 and gets none, so no group
        // membership can make it visible.
        if (p.group)
            db.exec(QStringLiteral("INSERT INTO task_project_groups (project_id, group_id) VALUES (?,?)"), {p.id, p.group});
    }
    // The meaning of assignee depends on assignType: a person's number for "0" and "2", a group id
    // for "1". Task 2 has type "1" and assignee "3", so it reaches the members of group 3: 10101,
    // 10106 and 10107.
    const struct {
        int id;
        const char *name, *createdBy, *status;
        QVariant due;
        int project;
        const char *assignType, *assignee;
    } tasks[] = {
        {1, "Aylık rapor hazırla", "10101", "0", day(3), 1, "0", "10106"},
        {2, "Üye listesini güncelle", "10101", "2", day(7), 1, "1", "3"},
        {3, "Toplantı tutanağı", "10101", "1", day(-2), 0, "0", "10107"},
        {4, "Bütçe taslağı", "10101", "0", day(0), 0, "0", "10108"},
        {5, "Sunum hazırla", "10101", "2", kNoDay, 4, "0", "10106"},
        {6, "Arşiv taraması", "10101", "0", day(-4), 4, "0", "10107"},
        {7, "Etkinlik duyurusu", "10101", "1", day(-10), 0, "2", "10106"},
        {8, "Web içeriklerini hazırla", "10106", "0", day(5), 2, "0", "10101"},
        {9, "Seminer salonunu ayarla", "10108", "2", day(2), 3, "0", "10101"},
        {10, "Katılımcı listesi", "10108", "1", day(-3), 3, "0", "10101"},
        {11, "Anket sonuçlarını derle", "10107", "0", day(-1), 0, "0", "10101"},
        {12, "Bilgi notu", "10106", "0", day(10), 0, "2", "10101"},
        {13, "Kurul gündemi", "10104", "0", day(4), 5, "0", "10106"},
    };
    for (const auto &t : tasks) {
        // dsc and parent_id are left to their column defaults, an empty text and 0 for no parent.
        db.exec(QStringLiteral("INSERT INTO task_tasks (id, name, created_by, status, due_offset, project_id)"
                               " VALUES (?,?,?,?,?,?)"),
                {t.id, s(t.name), s(t.createdBy), s(t.status), t.due, t.project});
        // The creator is recorded as the assigner too, as createTask does. The row's id is left
        // out for the database to fill.
        db.exec(QStringLiteral("INSERT INTO task_assignments (task_id, assign_type, assignee, assigner) VALUES (?,?,?,?)"),
                {t.id, s(t.assignType), s(t.assignee), s(t.createdBy)});
    }
}

// Gives the ids as text, because they are compared with ids cut out of request strings. With the
// seeded rows, 10101 gives "3" and "7"; a person in no group gives an empty list.
QStringList groupsOf(ServiceDatabase *db, const QString &sicilNo)
{
    QStringList out;
    for (const QVariantList &row : db->rows(QStringLiteral("SELECT group_id FROM task_group_members WHERE sicil_no = ?"
                                                           " ORDER BY group_id"),
                                            {sicilNo}))
        out.append(row.at(0).toString());
    return out;
}

QString getPersons(const ActionRequest &r)
{
    const QString zone = r.value(QStringLiteral("zone"));
    // This request carries no person's number to compare with the caller, so the udid is tested
    // directly, with "0" counting as not signed in. The empty zone is refused apart from the
    // comparison, since two empty zones would be equal.
    if (r.udid.isEmpty() || r.udid == QLatin1String("0") || zone.isEmpty() || zone != callerZone(r))
        return kFail;
    // Rows are number~name joined by "|", sorted by number. Group members from another zone are
    // not among them, so a member number may have no name here.
    QStringList out;
    for (const QVariantList &row :
         r.db->rows(QStringLiteral("SELECT sicil_no, name FROM staff WHERE zone = ? ORDER BY sicil_no"), {zone}))
        out.append(row.at(0).toString() + QLatin1Char('~') + row.at(1).toString());
    return out.join(QLatin1Char('|'));
}

// Gives the caller's groups as id~name~members, with commas between members and "|" between
// groups. For group 3 the last field is "10101,10106,10107". The caller is among the members,
// since the groups are found through membership; a creator who is no member would not see the
// group.
QString getGroup(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!callerIs(r, regId))
        return kFail;
    QStringList out;
    for (const QString &id : groupsOf(r.db, regId)) {
        const auto group = r.db->row(QStringLiteral("SELECT name FROM task_groups WHERE id = ?"), {id.toInt()});
        // A membership row can outlive its group, as nothing in the schema ties the two; such a
        // group is skipped.
        if (!group)
            continue;
        QStringList members;
        for (const QVariantList &m : r.db->rows(QStringLiteral("SELECT sicil_no FROM task_group_members"
                                                               " WHERE group_id = ? ORDER BY pos"),
                                                {id.toInt()}))
            members.append(m.at(0).toString());
        out.append(QStringList{id, group->at(0).toString(), members.join(QLatin1Char(','))}.join(QLatin1Char('~')));
    }
    return out.join(QLatin1Char('|'));
}

// The targets of the plans of the caller's zone, as an object of rows keyed by id.
QString getTarget(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!callerIs(r, regId))
        return kFail;
    QJsonObject out;
    // The zone is taken from the plan and not from the request. QJsonObject keeps its keys in text
    // order, so "10" comes before "2" whatever the ORDER BY says. The row repeats its id as the
    // first element.
    for (const QVariantList &row : r.db->rows(
             QStringLiteral("SELECT t.id, t.w_id, w.name, t.created_by, t.name, t.dsc, t.date_offset, t.due_offset"
                            " FROM task_targets t JOIN task_workareas w ON w.id = t.w_id WHERE w.zone = ? ORDER BY t.id"),
             {callerZone(r)}))
        out.insert(row.at(0).toString(), QJsonArray{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                                    row.at(3).toString(), row.at(4).toString(), row.at(5).toString(),
                                                    dateText(row.at(6)), dateText(row.at(7))});
    return jsonAnswer(QJsonDocument(out));
}

// The projects the caller made or is among the people of, or that belong to one of the
// caller's own groups named in group-id.
QList<QVariantList> projectsOf(ServiceDatabase *db, const QString &regId, const QStringList &groupIds)
{
    // Membership is read from the database, so naming a group in the request is not enough to see
    // its projects.
    const QStringList own = groupsOf(db, regId);
    QList<QVariantList> out;
    for (const QVariantList &row : db->rows(QStringLiteral("SELECT id, created_by, name, dsc, status, due_offset,"
                                                           " target_id FROM task_projects ORDER BY id"))) {
        // Creator and listed people see a project whatever groups the request names; the loop
        // below can add visibility but not take it away.
        bool visible = row.at(1).toString() == regId ||
                       db->row(QStringLiteral("SELECT 1 FROM task_project_people WHERE project_id = ? AND sicil_no = ?"),
                               {row.at(0), regId});
        for (const QVariantList &g : db->rows(QStringLiteral("SELECT group_id FROM task_project_groups WHERE project_id = ?"),
                                              {row.at(0)})) {
            const QString gid = g.at(0).toString();
            // Both conditions must hold for the same group. If 10101 sends "3,9", project 2 of
            // group 3 is shown, but project 5 of group 9 is not, because 10101 is no member of 9.
            visible = visible || (own.contains(gid) && groupIds.contains(gid));
        }
        if (visible)
            out.append(row);
    }
    return out;
}

QString getProject(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!callerIs(r, regId))
        return kFail;
    // Without group-id the list is empty, which leaves the projects the caller made or is among
    // the people of. The parts are not trimmed, so the ids must be separated by bare commas.
    const QStringList groupIds = r.value(QStringLiteral("group-id")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QJsonArray out;
    // The elements follow the column order of projectsOf, and numbers go out as strings.
    // getTargetProject writes the same seven fields, so a change here has to be made there as
    // well.
    for (const QVariantList &row : projectsOf(r.db, regId, groupIds))
        out.append(QJsonArray{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                              row.at(4).toString(), dateText(row.at(5)), row.at(6).toString()});
    return jsonAnswer(QJsonDocument(out));
}

// Three sections joined by "|" (projects, own tasks, tasks assigned to the caller), rows joined
// by "#": id~name~createdBy~status~due date.
// Task t is assigned to the caller (bound twice) in person or through one of their groups.
const QString kAssignedToCaller =
    QStringLiteral("EXISTS (SELECT 1 FROM task_assignments a WHERE a.task_id = t.id AND"
                   " ((a.assign_type = '0' AND a.assignee = ?) OR (a.assign_type = '1' AND"
                   " a.assignee IN (SELECT CAST(group_id AS TEXT) FROM task_group_members WHERE sicil_no = ?))))");

// Builds all three sections from queries that deliver the same five columns, so that one lambda
// can write them. The field order differs from taskRows, which puts the due date third.
QString getDashboard(const ActionRequest &r)
{
    const QString userId = r.value(QStringLiteral("user-id"));
    if (!callerIs(r, userId))
        return kFail;
    // Expects id, name, creator, status and due offset in this order; the offset becomes a date at
    // the last step.
    const auto section = [](const QList<QVariantList> &rows) {
        QStringList out;
        for (const QVariantList &row : rows)
            out.append(QStringList{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                   row.at(3).toString(), dateText(row.at(4))}
                           .join(QLatin1Char('~')));
        return out.join(QLatin1Char('#'));
    };
    QList<QVariantList> projects;
    // The caller's whole group list is passed as the requested one, so every group project of
    // theirs counts. The columns are picked to fit section: name (2) moves ahead of creator (1),
    // and dsc (3) and the target id (6) are dropped.
    for (const QVariantList &p : projectsOf(r.db, userId, groupsOf(r.db, userId)))
        projects.append({p.at(0), p.at(2), p.at(1), p.at(4), p.at(5)});
    const QList<QVariantList> own = r.db->rows(
        QStringLiteral("SELECT id, name, created_by, status, due_offset FROM task_tasks WHERE created_by = ? ORDER BY id"),
        {userId});
    // The same tasks as the assigned list: in person or through a group.
    const QList<QVariantList> assigned = r.db->rows(
        QStringLiteral("SELECT t.id, t.name, t.created_by, t.status, t.due_offset FROM task_tasks t WHERE ") +
            kAssignedToCaller + QStringLiteral(" ORDER BY t.id"),
        {userId, userId});
    // Both separators are written even when a section is empty, so the position tells which
    // section is which. A caller with nothing at all gets "||".
    return section(projects) + QLatin1Char('|') + section(own) + QLatin1Char('|') + section(assigned);
}

// Task rows: id~name~due~status~createdBy joined by "|".
QString taskRows(const QList<QVariantList> &rows)
{
    QStringList out;
    for (const QVariantList &row : rows)
        out.append(QStringList{row.at(0).toString(), row.at(1).toString(), dateText(row.at(2)), row.at(3).toString(),
                               row.at(4).toString()}
                       .join(QLatin1Char('~')));
    return out.join(QLatin1Char('|'));
}

// The column order is the one taskRows reads by index. The alias t and the trailing space are
// needed by the WHERE clauses appended to it, kAssignedToCaller among them.
const QString kRowColumns = QStringLiteral("SELECT t.id, t.name, t.due_offset, t.status, t.created_by FROM task_tasks t ");

// Lists tasks by creator, whoever they are assigned to. For 10101 the seeded rows give tasks 1 to
// 7.
QString myTaskList(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!callerIs(r, regId))
        return kFail;
    return taskRows(r.db->rows(kRowColumns + QStringLiteral("WHERE t.created_by = ? ORDER BY t.id"), {regId}));
}

// Assigned to the caller in person or through one of their groups.
QString assigneeTaskList(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!callerIs(r, regId))
        return kFail;
    // The number is bound twice, once for the personal test and once for the group test. For 10101
    // the seeded rows give task 2 through group 3 and tasks 8 to 11 in person; task 12 is a copy
    // and stays out.
    return taskRows(r.db->rows(kRowColumns + QStringLiteral("WHERE ") + kAssignedToCaller + QStringLiteral(" ORDER BY t.id"),
                               {regId, regId}));
}

// Lists the tasks copied to the caller, assign_type "2". Copies go to persons, so there is no
// group test; for 10101 the seeded rows give task 12.
QString infoTaskList(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!callerIs(r, regId))
        return kFail;
    return taskRows(r.db->rows(kRowColumns + QStringLiteral("WHERE EXISTS (SELECT 1 FROM task_assignments a WHERE"
                                                            " a.task_id = t.id AND a.assign_type = '2' AND"
                                                            " a.assignee = ?) ORDER BY t.id"),
                               {regId}));
}

// Every task of the caller for the calendar: their own, assigned to them in person or through
// a group, and copied to them; all dates at once.
QString calendarTaskList(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!callerIs(r, regId))
        return kFail;
    // EXISTS adds no rows, so a task that fits in several ways appears once: task 2 is made by
    // 10101 and also assigned to their group 3. The number is bound three times, for creator,
    // person and group. With the seeded rows 10101 gets tasks 1 to 12, but not 13, which 10104
    // gave to 10106.
    return taskRows(r.db->rows(
        kRowColumns + QStringLiteral("WHERE t.created_by = ? OR EXISTS (SELECT 1 FROM task_assignments a WHERE"
                                     " a.task_id = t.id AND (((a.assign_type = '0' OR a.assign_type = '2') AND"
                                     " a.assignee = ?) OR (a.assign_type = '1' AND a.assignee IN (SELECT"
                                     " CAST(group_id AS TEXT) FROM task_group_members WHERE sicil_no = ?))))"
                                     " ORDER BY t.id"),
        {regId, regId, regId}));
}

// The ids of a name list ("id~name|id~name").
QStringList listIds(const QString &list)
{
    QStringList out;
    for (const QString &entry : list.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // An entry without "~" counts as an id in full, and one with nothing before "~" is
        // dropped: "10106~A|~B|10107" gives 10106 and 10107. Repeated ids are kept.
        const QString id = entry.section(QLatin1Char('~'), 0, 0).trimmed();
        if (!id.isEmpty())
            out.append(id);
    }
    return out;
}

// The new task's id; "r=x" for another caller, no name or a due date that is no date.
QString createTask(const ActionRequest &r)
{
    const QString creator = r.value(QStringLiteral("created-id"));
    const QString name = r.value(QStringLiteral("task-name")).trimmed();
    if (!callerIs(r, creator) || name.isEmpty())
        return kFail;
    // A task may go without a due date: an empty due-date keeps this null, whereas createTargetNew
    // refuses one.
    QVariant due = kNoDay;
    const QString dueText = r.value(QStringLiteral("due-date"));
    if (!dueText.isEmpty()) {
        const QStringList p = dueText.split(QLatin1Char('-'));
        // A part that is no number becomes 0, which makes the date invalid, so "2019-x-5" is
        // refused just like "2019-02-30" or a text without three parts.
        const QDate d = p.size() == 3 ? QDate(p[0].toInt(), p[1].toInt(), p[2].toInt()) : QDate();
        if (!d.isValid())
            return kFail;
        due = int(QDate::currentDate().daysTo(d));
    }
    // One above the highest id in use: 14 after the seeded tasks, 1 in an empty table.
    const auto next = r.db->row(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM task_tasks"), {});
    const int id = next ? next->at(0).toInt() : 1;
    // A request without a description stores an empty one; a task that was not stored has no id.
    const QString dsc = r.value(QStringLiteral("dsc"));
    // A new task starts with status '0'. A missing or unreadable project-id or parent-task-id
    // turns into 0, which means none. The task is stored before its assignments, so a failed
    // insert leaves no assignment rows behind.
    if (!r.db->exec(QStringLiteral("INSERT INTO task_tasks (id, name, dsc, created_by, status, due_offset, project_id,"
                                   " parent_id) VALUES (?,?,?,?,'0',?,?,?)"),
                    {id, name, dsc.isNull() ? QStringLiteral("") : dsc, creator, due,
                     r.value(QStringLiteral("project-id")).toInt(), r.value(QStringLiteral("parent-task-id")).toInt()}))
        return kFail;
    // Pairs the request's list names with the assign_type values that the list queries test. An
    // assigneeGroup of "3~X" is stored as type "1" with assignee "3", the text form that the
    // queries compare with the cast group_id.
    const std::pair<QString, QString> kinds[] = {{QStringLiteral("assigneeUser"), QStringLiteral("0")},
                                                 {QStringLiteral("assigneeGroup"), QStringLiteral("1")},
                                                 {QStringLiteral("assigneeCC"), QStringLiteral("2")}};
    for (const auto &[key, type] : kinds) {
        for (const QString &who : listIds(r.value(key)))
            r.db->exec(QStringLiteral("INSERT INTO task_assignments (task_id, assign_type, assignee, assigner)"
                                      " VALUES (?,?,?,?)"),
                       {id, type, who, creator});
    }
    return QString::number(id);
}

} // namespace

// Sets up the data first and registers the actions last, so a failed step returns false with no
// action registered.
bool TaskActions::install(StandInService &service)
{
    // The schema list is empty because the staff table is not created here; it must already exist
    // when seedStaff adds its rows.
    if (!service.database().install(QStringLiteral("taskstaff"), {}, seedStaff))
        return false;
    if (!service.database().install(QStringLiteral("task"), kSchema, seed))
        return false;
    const QString ep = StandInService::TASK_ENDPOINT;
    service.registerAction(ep, QStringLiteral("get-persons"), getPersons);
    service.registerAction(ep, QStringLiteral("get-dashboard"), getDashboard);
    service.registerAction(ep, QStringLiteral("get-group"), getGroup);
    service.registerAction(ep, QStringLiteral("get-target"), getTarget);
    service.registerAction(ep, QStringLiteral("get-project"), getProject);
    service.registerAction(ep, QStringLiteral("new-my-task-list"), myTaskList);
    service.registerAction(ep, QStringLiteral("assignee-task-list"), assigneeTaskList);
    service.registerAction(ep, QStringLiteral("info-task-list"), infoTaskList);
    service.registerAction(ep, QStringLiteral("create-task"), createTask);
    service.registerAction(ep, QStringLiteral("calander-task-list"), calendarTaskList);
    return true;
}
