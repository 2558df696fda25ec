/*
 * Answers the requests about a single task: its details, status, redirect, due date and comments.
 * install() sets up the comments table with its seed and binds each handler to an action name on
 * the task endpoint. The handlers resolve an id through taskOf() or ownComment(), where 0 means
 * refusal, check the caller, and only then write. Answers are plain text cut by "~", "#" and "|",
 * so these three characters are taken out of comment text before it is stored. The task, staff,
 * group and project tables are used but not created here, so the task tables must exist before
 * seed() runs.
 */
#include "TaskDetailActions.h"

#include "StandInService.h"
#include "TaskEndpoint.h"

#include <QDate>
#include <QDateTime>

namespace {

using namespace TaskEndpoint;

// The literals in this file hold Turkish letters as UTF-8; a Latin-1 conversion would garble them.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// A seeded comment is dated by its day offset from today and a clock time; a comment written
// through the service keeps the time it was written.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_comments (id INTEGER PRIMARY KEY, task_id INTEGER NOT NULL,"
                   " sender TEXT NOT NULL, text TEXT NOT NULL, written TEXT, day_offset INTEGER, clock TEXT)"),
};

// Refers to tasks 1, 2 and 8 by fixed id. An UPDATE for an id that is not there changes no row and
// raises no error, so the demo tasks have to be seeded first.
void seed(ServiceDatabase &db)
{
    const struct {
        int id;
        const char *dsc;
    } descriptions[] = {
        {1, "Üye ziyaretlerinin aylık özetini hazırlayıp şube yönetimine sun."},
        {2, "İletişim bilgileri eksik üyeleri listeden ayıkla ve güncelle."},
        {8, "Duyurular ve etkinlikler sayfalarının yeni metinleri."},
    };
    for (const auto &d : descriptions)
        db.exec(QStringLiteral("UPDATE task_tasks SET dsc = ? WHERE id = ?"), {s(d.dsc), d.id});

    // Sub-tasks are made and done by colleagues, so the demo account's own lists stay as they were.
    // They take the next free ids (tasks made before this seed keep theirs); a parent of -1 is
    // the sub-task seeded first.
    const QVariant noDay = QVariant(QMetaType(QMetaType::Int));
    const struct {
        int parent;
        const char *name, *createdBy, *status;
        // A day offset from today: 1 is tomorrow, -1 is yesterday, and noDay is a null that
        // dateText() writes as "0000-00-00".
        QVariant due;
        const char *assignee;
    } subTasks[] = {
        {1, "Ziyaret verilerini topla", "10106", "2", 1, "10107"},
        {1, "Grafikleri hazırla", "10107", "1", -1, "10108"},
        {1, "Özet metnini yaz", "10106", "0", noDay, "10104"},
        {-1, "Bölge tablolarını birleştir", "10107", "0", 2, "10106"},
        {2, "Eksik telefonları ara", "10104", "0", 5, "10106"},
    };
    int first = 0;
    for (const auto &t : subTasks) {
        // Read again in each round, because the row inserted before has raised the maximum. An
        // empty table gives 0 + 1 = 1.
        const auto next = db.row(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM task_tasks"));
        const int id = next ? next->at(0).toInt() : 0;
        // 0 stands for a query without an answer; no sub-task may be stored under it.
        if (!id)
            return;
        // Set in the first round only. If the free ids start at 12, first stays 12 while the next
        // rows get 13 and 14, and the fourth, with parent -1, is stored under 12.
        first = first ? first : id;
        db.exec(QStringLiteral("INSERT INTO task_tasks (id, name, created_by, status, due_offset, parent_id)"
                               " VALUES (?,?,?,?,?,?)"),
                {id, s(t.name), s(t.createdBy), s(t.status), t.due, t.parent < 0 ? first : t.parent});
        // Type '0' is a person who is to do the task; the creator of the sub-task counts as the
        // one who assigned it.
        db.exec(QStringLiteral("INSERT INTO task_assignments (task_id, assign_type, assignee, assigner) VALUES (?,'0',?,?)"),
                {id, s(t.assignee), s(t.createdBy)});
    }
    // Task 1 gets three people, a copied colleague and a group of which the demo account is no member.
    const struct {
        int task;
        // The type decides how the assignee is read: "0" and "2" carry a staff number (assigned
        // and copied), "1" carries an id of task_groups.
        const char *type, *assignee;
    } more[] = {{1, "0", "10107"}, {1, "0", "10102"}, {1, "2", "10108"}, {1, "1", "9"}, {8, "2", "10107"}};
    for (const auto &a : more)
        db.exec(QStringLiteral("INSERT INTO task_assignments (task_id, assign_type, assignee, assigner) VALUES (?,?,?,?)"),
                {a.task, s(a.type), s(a.assignee), QStringLiteral("10101")});

    const struct {
        int task;
        const char *sender, *text;
        int day;
        const char *clock;
    } comments[] = {
        {1, "10106", "Geçen ayın verilerini paylaşır mısınız?", -3, "09:15"},
        {1, "10101", "Paylaşılan klasöre yükledim.", -3, "10:02"},
        {1, "0", "Görevin teslim tarihi güncellendi.", -2, "16:40"},
        {1, "10107", "Grafikler tamamlandı, kontrol edebilirsiniz.", -1, "11:30"},
        {8, "10106", "Metinler cuma gününe kadar hazır olmalı.", -2, "14:05"},
        {8, "10101", "Taslakları yarın gönderiyorum.", -1, "08:50"},
    };
    // The written column stays null here, which is the sign for commentDate() to work the date out
    // from day_offset and clock.
    for (const auto &c : comments)
        db.exec(QStringLiteral("INSERT INTO task_comments (task_id, sender, text, day_offset, clock) VALUES (?,?,?,?,?)"),
                {c.task, s(c.sender), s(c.text), c.day, s(c.clock)});
}

// An unknown number gives an empty name and no failure, so an assignment to it still appears in
// the details.
QString nameOf(const ActionRequest &r, const QString &sicilNo)
{
    const auto row = r.db->row(QStringLiteral("SELECT name FROM staff WHERE sicil_no = ?"), {sicilNo});
    return row ? row->at(0).toString() : QString();
}

// Expects written, day_offset and clock in three neighbouring columns from writtenAt on. With
// written null, offset -1 and clock "11:30", a request on 10 May 2024 gets "09.05.2024 11:30"; the
// next day the same comment shows 10 May.
QString commentDate(const QVariantList &row, int writtenAt)
{
    if (!row.at(writtenAt).isNull())
        return row.at(writtenAt).toString();
    return QDate::currentDate().addDays(row.at(writtenAt + 1).toInt()).toString(QStringLiteral("dd.MM.yyyy")) +
           QLatin1Char(' ') + row.at(writtenAt + 2).toString();
}

// Newest first: comments are numbered as they are written.
QList<QVariantList> commentsOf(ServiceDatabase *db, int task)
{
    return db->rows(QStringLiteral("SELECT id, sender, text, written, day_offset, clock FROM task_comments"
                                   " WHERE task_id = ? ORDER BY id DESC"),
                    {task});
}

// Relies on the column order of commentsOf(): 0 to 2 go out as they are, and 3 is where
// commentDate() starts reading.
QString commentRow(const QVariantList &row)
{
    return QStringList{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), commentDate(row, 3)}.join(
        QLatin1Char('~'));
}

// Five sections joined by "|": the task, its sub-tasks, its newest three comments, its
// assignments and its project; entries joined by "#".
QString detailsTask(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("task-id"));
    // The zone sent must be the caller's own, and sameZone() ties it to the task's creator. Should
    // an empty zone match a caller without a staff row, sameZone() still refuses, as it accepts no
    // empty zone.
    if (!id || r.value(QStringLiteral("zone")) != zoneOf(r, r.udid) || !sameZone(r, id))
        return FAIL;
    // taskOf() has just found this id, and the reads of t below rely on that.
    const auto t = r.db->row(QStringLiteral("SELECT created_by, name, dsc, due_offset, status, parent_id, project_id"
                                            " FROM task_tasks WHERE id = ?"),
                             {id});
    // All comments are loaded although three at most are sent, because the task section ends with
    // their full count: a task with seven comments reports 7.
    const QList<QVariantList> comments = commentsOf(r.db, id);
    const QString task = QStringList{t->at(0).toString(), t->at(1).toString(), t->at(2).toString(), dateText(t->at(3)),
                                     t->at(4).toString(), t->at(5).toString(), QString::number(comments.size())}
                             .join(QLatin1Char('~'));
    // Direct children only; a sub-task of a sub-task shows up in the details of its own parent.
    QStringList subTasks;
    for (const QVariantList &row : r.db->rows(QStringLiteral("SELECT id, name, due_offset, status FROM task_tasks"
                                                             " WHERE parent_id = ? ORDER BY id"),
                                              {id}))
        subTasks.append(QStringList{row.at(0).toString(), row.at(1).toString(), dateText(row.at(2)), row.at(3).toString()}
                            .join(QLatin1Char('~')));
    QStringList latest;
    // The list is newest first, so its head is the latest part; with fewer than three comments all
    // of them go out.
    for (int i = 0; i < comments.size() && i < 3; ++i)
        latest.append(commentRow(comments[i]));
    QStringList assignments;
    for (const QVariantList &row : r.db->rows(QStringLiteral("SELECT assigner, assignee, assign_type FROM"
                                                             " task_assignments WHERE task_id = ? ORDER BY id"),
                                              {id})) {
        const QString type = row.at(2).toString();
        QString name;
        // A group's assignee is an id of task_groups, so looking it up among the staff would find
        // nobody or the wrong entry.
        if (type == QLatin1String("1")) {
            const auto g = r.db->row(QStringLiteral("SELECT name FROM task_groups WHERE id = ?"), {row.at(1).toInt()});
            name = g ? g->at(0).toString() : QString();
        } else {
            name = nameOf(r, row.at(1).toString());
        }
        assignments.append(QStringList{row.at(0).toString(), row.at(1).toString(), name, type}.join(QLatin1Char('~')));
    }
    QString project;
    // A null or 0 project_id means no project, and the last section then stays empty, as it does
    // for an id that task_projects does not hold.
    if (const int p = t->at(6).toInt()) {
        if (const auto row = r.db->row(QStringLiteral("SELECT id, name FROM task_projects WHERE id = ?"), {p}))
            project = row->at(0).toString() + QLatin1Char('~') + row->at(1).toString();
    }
    // Empty sections keep their place: a task with no sub-tasks, comments, assignments or project
    // ends in "||||", so a reader can go by position.
    return QStringList{task, subTasks.join(QLatin1Char('#')), latest.join(QLatin1Char('#')),
                       assignments.join(QLatin1Char('#')), project}
        .join(QLatin1Char('|'));
}

QString changeTaskStatus(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("id"));
    const QString st = r.value(QStringLiteral("st"));
    // Open to the whole zone of the creator, not just to the creator or the assignees. The status
    // is compared as text, so "3" is refused and so is "01".
    if (!id || !r.isCaller(r.value(QStringLiteral("user-id"))) || !sameZone(r, id) ||
        !QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}.contains(st))
        return FAIL;
    return r.db->exec(QStringLiteral("UPDATE task_tasks SET status = ? WHERE id = ?"), {st, id}) ? DONE : FAIL;
}

// The caller's own assignment passes to a colleague of the zone who is not on the task yet.
QString directTaskTo(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("task-id"));
    const QString me = r.value(QStringLiteral("assigner"));
    const QString to = r.value(QStringLiteral("assignee"));
    const QString zone = r.value(QStringLiteral("zone"));
    // Only a personal assignment can be redirected, hence type "0" alone. Caller and colleague
    // must both be of the zone sent.
    if (!id || !r.isCaller(me) || r.value(QStringLiteral("type")) != QLatin1String("0") || zone != zoneOf(r, me) ||
        zoneOf(r, to) != zone)
        return FAIL;
    // The id of the row is kept, so the update below moves exactly this assignment and leaves
    // those of others on the task alone.
    const auto mine = r.db->row(QStringLiteral("SELECT id FROM task_assignments WHERE task_id = ? AND assign_type = '0'"
                                               " AND assignee = ?"),
                                {id, me});
    // A copied colleague counts as being on the task too. Groups are left out, since their
    // assignee is a group id. Redirecting to oneself also ends here, because the caller's own row
    // is found.
    const auto taken = r.db->row(QStringLiteral("SELECT 1 FROM task_assignments WHERE task_id = ? AND assign_type IN"
                                                " ('0','2') AND assignee = ?"),
                                 {id, to});
    const auto creator = r.db->row(QStringLiteral("SELECT created_by FROM task_tasks WHERE id = ?"), {id});
    if (!mine || taken || (creator && creator->at(0).toString() == to))
        return FAIL;
    // The row is changed in place and the caller becomes its assigner, which is the field
    // deleteAssignTaskTo() compares when someone other than the editor removes an assignment.
    return r.db->exec(QStringLiteral("UPDATE task_assignments SET assignee = ?, assigner = ? WHERE id = ?"),
                      {to, me, mine->at(0)})
               ? DONE
               : FAIL;
}

QString updateTaskDuedate(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("id"));
    // Narrower than the status change: being of the zone is not enough, the caller must have
    // created this task or one above it.
    if (!id || !createdChain(r, id))
        return FAIL;
    const QStringList p = r.value(QStringLiteral("due-date")).split(QLatin1Char('-'));
    // Parts that are no numbers turn into 0, which makes no valid date. "2024-02-30" has three
    // good parts but fails as well, at isValid().
    const QDate d = p.size() == 3 ? QDate(p[0].toInt(), p[1].toInt(), p[2].toInt()) : QDate();
    if (!d.isValid())
        return FAIL;
    // daysTo() is signed: on 7 May, 10 May is stored as 3 and 5 May as -2. Past days are accepted.
    return r.db->exec(QStringLiteral("UPDATE task_tasks SET due_offset = ? WHERE id = ?"),
                      {int(QDate::currentDate().daysTo(d)), id})
               ? DONE
               : FAIL;
}

// Entries are joined by "|" here, not by "#" as in detailsTask(). A task without comments gives an
// empty answer, not FAIL.
QString allShowTaskComment(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("task-id"));
    if (!id || !sameZone(r, id))
        return FAIL;
    QStringList out;
    for (const QVariantList &row : commentsOf(r.db, id))
        out.append(commentRow(row));
    return out.join(QLatin1Char('|'));
}

QString addTaskComment(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("task-id"));
    const QString sender = r.value(QStringLiteral("sender-id"));
    if (!id || !r.isCaller(sender) || !sameZone(r, id))
        return FAIL;
    QString text = r.value(QStringLiteral("comment"));
    // The answers cannot carry the separators.
    text.replace(QLatin1Char('~'), QLatin1Char(' ')).replace(QLatin1Char('|'), QLatin1Char(' '));
    text.replace(QLatin1Char('#'), QLatin1Char(' '));
    // The same form that commentDate() builds for seeded comments, so both kinds look alike in a
    // list.
    const QString written = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    if (!r.db->exec(QStringLiteral("INSERT INTO task_comments (task_id, sender, text, written) VALUES (?,?,?,?)"),
                    {id, sender, text, written}))
        return FAIL;
    // The table numbers the comment itself, and the new row holds the highest id. After the six
    // seeded comments, the first one written is answered as "ok~7~" and its date.
    const auto row = r.db->row(QStringLiteral("SELECT MAX(id) FROM task_comments"), {});
    return QStringLiteral("ok~") + (row ? row->at(0).toString() : QString()) + QLatin1Char('~') + written;
}

// Only the writer changes or deletes a comment.
int ownComment(const ActionRequest &r)
{
    // Returns the comment's id, or 0 for a bad number, a caller not signed in, a comment that does
    // not exist or one written by somebody else.
    bool ok = false;
    const int id = r.value(QStringLiteral("comment-id")).toInt(&ok);
    if (!ok || id <= 0 || !r.signedIn())
        return 0;
    const auto row = r.db->row(QStringLiteral("SELECT sender FROM task_comments WHERE id = ?"), {id});
    return row && row->at(0).toString() == r.udid ? id : 0;
}

QString updateTaskComment(const ActionRequest &r)
{
    const int id = ownComment(r);
    if (!id)
        return FAIL;
    QString text = r.value(QStringLiteral("comment"));
    // The same replacements as in addTaskComment(); without them an edit could bring in a
    // separator that shifts the fields of every list holding the comment.
    text.replace(QLatin1Char('~'), QLatin1Char(' ')).replace(QLatin1Char('|'), QLatin1Char(' '));
    text.replace(QLatin1Char('#'), QLatin1Char(' '));
    // Only the text changes: the id and date stay, so an edited comment keeps its place in the
    // order.
    return r.db->exec(QStringLiteral("UPDATE task_comments SET text = ? WHERE id = ?"), {text, id}) ? DONE : FAIL;
}

QString deleteTaskComment(const ActionRequest &r)
{
    // Must come before ownComment(), which returns 0 for a missing comment too and would turn a
    // repeated delete into FAIL.
    if (alreadyGone(r, QStringLiteral("task_comments"), QStringLiteral("comment-id")))
        return DONE;
    const int id = ownComment(r);
    if (!id)
        return FAIL;
    return r.db->exec(QStringLiteral("DELETE FROM task_comments WHERE id = ?"), {id}) ? DONE : FAIL;
}

} // namespace

bool TaskDetailActions::install(StandInService &service)
{
    // When the table or its seed cannot be set up, no action is registered, so no handler runs
    // without task_comments.
    if (!service.database().install(QStringLiteral("task details"), kSchema, seed))
        return false;
    const QString ep = StandInService::TASK_ENDPOINT;
    service.registerAction(ep, QStringLiteral("details-task"), detailsTask);
    service.registerAction(ep, QStringLiteral("change-task-status"), changeTaskStatus);
    service.registerAction(ep, QStringLiteral("direct-task-to"), directTaskTo);
    service.registerAction(ep, QStringLiteral("update-task-duedate"), updateTaskDuedate);
    service.registerAction(ep, QStringLiteral("all-show-task-comment"), allShowTaskComment);
    service.registerAction(ep, QStringLiteral("add-task-comment"), addTaskComment);
    service.registerAction(ep, QStringLiteral("update-task-comment"), updateTaskComment);
    service.registerAction(ep, QStringLiteral("delete-task-comment"), deleteTaskComment);
    return true;
}
