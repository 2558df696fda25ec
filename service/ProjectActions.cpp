/*
 * Handles the project requests of the task endpoint: creating, renaming, describing, dating and
 * deleting projects, linking them to people, groups and a target, and listing their tasks and
 * participants. Access has two levels: ownProject admits the maker, linked people and members of
 * linked groups, while madeProject narrows this to the maker for edits and deletion. Both return 0
 * for a refusal, which handlers turn into "r=x". Only the people table is created here; the
 * project, group, target and task tables must exist before a handler runs.
 */
#include "ProjectActions.h"

#include "StandInService.h"
#include "TaskEndpoint.h"

#include <QDate>
#include <QJsonArray>

namespace {

const QString kFail = QStringLiteral("r=x");
const QString kDone = QStringLiteral("r=s");

// No uniqueness is declared on the pair, so code that adds a person has to avoid duplicates
// itself.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS task_project_people (project_id INTEGER NOT NULL,"
                   " sicil_no TEXT NOT NULL)"),
};

// The people of the demo projects besides their makers.
void seed(ServiceDatabase &db)
{
    const struct {
        int project;
        const char *sicilNo;
    } people[] = {
        {1, "10101"}, {1, "10106"}, {1, "10107"}, {2, "10106"}, {2, "10101"},
        {3, "10108"}, {4, "10101"}, {5, "10104"}, {5, "10108"},
    };
    for (const auto &p : people)
        db.exec(QStringLiteral("INSERT INTO task_project_people (project_id, sicil_no) VALUES (?,?)"),
                {p.project, QString::fromUtf8(p.sicilNo)});
}

bool signedIn(const ActionRequest &r)
{
    // An udid of "0" counts as not signed in, just like an empty one.
    return !r.udid.isEmpty() && r.udid != QLatin1String("0");
}

// The project's id when it is one of the caller's; 0 otherwise.
int ownProject(const ActionRequest &r, const QString &key = QStringLiteral("id"))
{
    bool ok = false;
    // The key is a parameter because the list and details requests send the id as "project-id".
    // Text that is no number, or a number below 1, is refused before the database is asked.
    const int id = r.value(key).toInt(&ok);
    if (!ok || id <= 0 || !signedIn(r))
        return 0;
    // The maker's row is read first, so an unknown project ends here and leftover links to it
    // cannot grant access.
    const auto made = r.db->row(QStringLiteral("SELECT created_by FROM task_projects WHERE id = ?"), {id});
    if (!made)
        return 0;
    if (made->at(0).toString() == r.udid)
        return id;
    // A direct link to the person is tried before the join over the groups; either is enough.
    if (r.db->row(QStringLiteral("SELECT 1 FROM task_project_people WHERE project_id = ? AND sicil_no = ?"),
                  {id, r.udid}))
        return id;
    // Membership is looked up at the time of the request, so joining or leaving a linked group
    // changes access at once.
    const auto inGroup = r.db->row(QStringLiteral("SELECT 1 FROM task_project_groups g JOIN task_group_members m"
                                                  " ON m.group_id = g.group_id WHERE g.project_id = ? AND m.sicil_no = ?"),
                                   {id, r.udid});
    return inGroup ? id : 0;
}

bool staffKnown(const ActionRequest &r, const QString &sicilNo)
{
    return r.db->row(QStringLiteral("SELECT 1 FROM staff WHERE sicil_no = ?"), {sicilNo}).has_value();
}

int number(const QString &text)
{
    // Zero stands for unusable input, so " 12 " gives 12, while "0", "-3" and "abc" all give 0.
    // Callers can therefore test the result as a condition.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// type "0" a person, "1" a group.
QString assignProjectTo(const ActionRequest &r)
{
    const int project = ownProject(r);
    const QString type = r.value(QStringLiteral("type"));
    const QString who = r.value(QStringLiteral("assignee")).trimmed();
    // Anyone with access to the project may assign, not only its maker, but the request must name
    // the caller as the assigner.
    if (!project || r.value(QStringLiteral("assigner")) != r.udid || who.isEmpty())
        return kFail;
    if (type == QLatin1String("0")) {
        if (!staffKnown(r, who))
            return kFail;
        // Assigning someone who is already on the project adds no second row and still answers
        // "r=s", so the request can be repeated.
        if (!r.db->row(QStringLiteral("SELECT 1 FROM task_project_people WHERE project_id = ? AND sicil_no = ?"),
                       {project, who}))
            r.db->exec(QStringLiteral("INSERT INTO task_project_people (project_id, sicil_no) VALUES (?,?)"),
                       {project, who});
        return kDone;
    }
    if (type == QLatin1String("1")) {
        const int group = number(who);
        // The group must exist, but the caller need not belong to it.
        if (!group || !r.db->row(QStringLiteral("SELECT 1 FROM task_groups WHERE id = ?"), {group}))
            return kFail;
        if (!r.db->row(QStringLiteral("SELECT 1 FROM task_project_groups WHERE project_id = ? AND group_id = ?"),
                       {project, group}))
            r.db->exec(QStringLiteral("INSERT INTO task_project_groups (project_id, group_id) VALUES (?,?)"),
                       {project, group});
        return kDone;
    }
    return kFail;
}

QString deleteAssignProjectTo(const ActionRequest &r)
{
    const int project = ownProject(r);
    const QString type = r.value(QStringLiteral("type"));
    const QString who = r.value(QStringLiteral("assignee")).trimmed();
    if (!project || who.isEmpty())
        return kFail;
    if (type == QLatin1String("0")) {
        // The maker stays on their project.
        const auto made = r.db->row(QStringLiteral("SELECT created_by FROM task_projects WHERE id = ?"), {project});
        // The maker's row is the first person link of a new project, and this check keeps it in
        // place. It comes before the delete, so the refusal changes nothing.
        if (made && made->at(0).toString() == who)
            return kFail;
        // Removing a person who is not linked deletes no row and still succeeds.
        r.db->exec(QStringLiteral("DELETE FROM task_project_people WHERE project_id = ? AND sicil_no = ?"),
                   {project, who});
        return kDone;
    }
    if (type == QLatin1String("1")) {
        // A group text that is no positive number becomes 0. The inserts here store only positive
        // group ids, so such a request matches none of their rows.
        r.db->exec(QStringLiteral("DELETE FROM task_project_groups WHERE project_id = ? AND group_id = ?"),
                   {project, number(who)});
        return kDone;
    }
    return kFail;
}

QString assignProjectToTarget(const ActionRequest &r)
{
    const int project = ownProject(r);
    const int target = number(r.value(QStringLiteral("target_id")));
    // All three conditions stand before the update, so a project is never pointed at a target that
    // has no row. An earlier target is replaced, since a project holds just one.
    if (!project || !target || !r.db->row(QStringLiteral("SELECT 1 FROM task_targets WHERE id = ?"), {target}))
        return kFail;
    r.db->exec(QStringLiteral("UPDATE task_projects SET target_id = ? WHERE id = ?"), {target, project});
    return kDone;
}

QString deleteProjectToTarget(const ActionRequest &r)
{
    const int project = ownProject(r);
    if (!project)
        return kFail;
    // Zero means no target, the same value createProjectNew stores when none is sent.
    r.db->exec(QStringLiteral("UPDATE task_projects SET target_id = 0 WHERE id = ?"), {project});
    return kDone;
}

// The ids of a name list ("id~name|id~name"), each once.
QStringList listIds(const QString &list)
{
    QStringList out;
    for (const QString &entry : list.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Only the part before the first "~" is used, and the name is ignored:
        // "3~Sales|5~Support|3~Sales" gives 3 and 5. An entry without "~" counts as an id in full.
        const QString id = entry.section(QLatin1Char('~'), 0, 0).trimmed();
        if (!id.isEmpty() && !out.contains(id))
            out.append(id);
    }
    return out;
}

// The new project's id; "r=x" for another caller, no name or a due date that is no date.
QString createProjectNew(const ActionRequest &r)
{
    const QString creator = r.value(QStringLiteral("created-id"));
    const QString name = r.value(QStringLiteral("project-name")).trimmed();
    if (!signedIn(r) || creator != r.udid || name.isEmpty())
        return kFail;
    // A null that still has the type int, so a project without a due date is stored with NULL and
    // not with 0, which would mean today.
    QVariant due = QVariant(QMetaType(QMetaType::Int));
    const QString dueText = r.value(QStringLiteral("due-date"));
    if (!dueText.isEmpty()) {
        const QStringList p = dueText.split(QLatin1Char('-'));
        // The parts are converted one by one, so a month or day without its leading zero is
        // accepted. A part that is no number becomes 0, which makes the date invalid.
        const QDate d = p.size() == 3 ? QDate(p[0].toInt(), p[1].toInt(), p[2].toInt()) : QDate();
        if (!d.isValid())
            return kFail;
        // Stored as days from today: a date ten days ahead gives 10, and a past date gives a
        // negative number.
        due = int(QDate::currentDate().daysTo(d));
    }
    int target = 0;
    const QStringList targets = listIds(r.value(QStringLiteral("assigneeWorking")));
    if (!targets.isEmpty()) {
        // Only the first entry counts, as a project has one target. An unusable first entry
        // refuses the whole request, unlike unknown people and groups, which are skipped further
        // down.
        target = number(targets.first());
        if (!target || !r.db->row(QStringLiteral("SELECT 1 FROM task_targets WHERE id = ?"), {target}))
            return kFail;
    }
    // The id is chosen here and not by the database, because the link rows and the answer need it:
    // with 5 as the highest id the project gets 6. If the query gives no row, id stays 0 and the
    // request is refused.
    const auto next = r.db->row(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM task_projects"), {});
    const int id = next ? next->at(0).toInt() : 0;
    if (!id || !r.db->exec(QStringLiteral("INSERT INTO task_projects (id, created_by, name, dsc, status, due_offset,"
                                          " target_id) VALUES (?,?,?,?,'0',?,?)"),
                           {id, creator, name, r.value(QStringLiteral("dsc")), due, target}))
        return kFail;
    QStringList people = listIds(r.value(QStringLiteral("assigneeUser")));
    // Makes sure the maker has a link row and so appears in detailsProject. The test avoids a
    // second row when the app already sent the maker in the list.
    if (!people.contains(creator))
        people.prepend(creator);
    // The project row exists by now, so unknown numbers are passed over and do not fail the
    // request. listIds has already removed repeated ones.
    for (const QString &who : people)
        if (staffKnown(r, who))
            r.db->exec(QStringLiteral("INSERT INTO task_project_people (project_id, sicil_no) VALUES (?,?)"), {id, who});
    for (const QString &g : listIds(r.value(QStringLiteral("assigneeGroup")))) {
        const int group = number(g);
        // The number test comes first, so text that is no positive number never reaches the query.
        if (group && r.db->row(QStringLiteral("SELECT 1 FROM task_groups WHERE id = ?"), {group}))
            r.db->exec(QStringLiteral("INSERT INTO task_project_groups (project_id, group_id) VALUES (?,?)"), {id, group});
    }
    // Success answers the bare id and not "r=s", so the app can address the new project straight
    // away.
    return QString::number(id);
}

// The project's id when the caller made it; 0 otherwise. Only its maker changes or deletes it.
int madeProject(const ActionRequest &r)
{
    // ownProject runs first for its checks of the id and the sign-in. It also admits linked people
    // and group members, whom the comparison below turns away.
    const int id = ownProject(r);
    if (!id)
        return 0;
    const auto made = r.db->row(QStringLiteral("SELECT created_by FROM task_projects WHERE id = ?"), {id});
    return made && made->at(0).toString() == r.udid ? id : 0;
}

// The project's tasks as rows [id, createdBy, name, status, due date]; "" for none.
QString projectTaskList(const ActionRequest &r)
{
    const int project = ownProject(r, QStringLiteral("project-id"));
    if (!project)
        return kFail;
    QJsonArray out;
    for (const QVariantList &row : r.db->rows(QStringLiteral("SELECT id, created_by, name, status, due_offset FROM task_tasks"
                                                             " WHERE project_id = ? ORDER BY id"),
                                              {project}))
        out.append(QJsonArray{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                              TaskEndpoint::dateText(row.at(4))});
    // The empty text for a project without tasks replaces an empty JSON array; a refusal is still
    // "r=x".
    return out.isEmpty() ? QString() : TaskEndpoint::jsonAnswer(QJsonDocument(out));
}

// The project's people then its groups, pieces "record id~assignee id~name~type" joined by "#".
QString detailsProject(const ActionRequest &r)
{
    const int project = ownProject(r, QStringLiteral("project-id"));
    // Besides access to the project, the zone sent must equal the caller's own.
    if (!project || r.value(QStringLiteral("zone")) != TaskEndpoint::callerZone(r))
        return kFail;
    QStringList out;
    // The table has no key column of its own, so SQLite's rowid serves as the record id and gives
    // the order in which links were added. The left join keeps a person who has no staff row, with
    // an empty name.
    for (const QVariantList &row : r.db->rows(QStringLiteral("SELECT p.rowid, p.sicil_no, COALESCE(s.name, '')"
                                                             " FROM task_project_people p LEFT JOIN staff s"
                                                             " ON s.sicil_no = p.sicil_no WHERE p.project_id = ?"
                                                             " ORDER BY p.rowid"),
                                              {project}))
        out.append(QStringList{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), QStringLiteral("0")}
                       .join(QLatin1Char('~')));
    // Unlike the people above, groups use an inner join, so a link whose group no longer exists is
    // left out of the answer.
    for (const QVariantList &row : r.db->rows(QStringLiteral("SELECT g.rowid, g.group_id, t.name FROM task_project_groups g"
                                                             " JOIN task_groups t ON t.id = g.group_id"
                                                             " WHERE g.project_id = ? ORDER BY g.rowid"),
                                              {project}))
        out.append(QStringList{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), QStringLiteral("1")}
                       .join(QLatin1Char('~')));
    return out.join(QLatin1Char('#'));
}

QString updateProjectName(const ActionRequest &r)
{
    const int project = madeProject(r);
    // Trimmed before the test, so a name of blanks is refused and the stored name has no blanks
    // around it.
    const QString name = r.value(QStringLiteral("name")).trimmed();
    if (!project || name.isEmpty())
        return kFail;
    return r.db->exec(QStringLiteral("UPDATE task_projects SET name = ? WHERE id = ?"), {name, project}) ? kDone : kFail;
}

QString updateProjectDsc(const ActionRequest &r)
{
    const int project = madeProject(r);
    if (!project)
        return kFail;
    // An empty description is accepted and clears the old one.
    return r.db->exec(QStringLiteral("UPDATE task_projects SET dsc = ? WHERE id = ?"),
                      {r.value(QStringLiteral("dsc")), project})
               ? kDone
               : kFail;
}

QString updateProjectDueDate(const ActionRequest &r)
{
    const int project = madeProject(r);
    // Empty text splits into a single part and is refused, so this request can move a due date but
    // not remove it; only creation accepts an empty one.
    const QStringList p = r.value(QStringLiteral("due-date")).split(QLatin1Char('-'));
    const QDate d = p.size() == 3 ? QDate(p[0].toInt(), p[1].toInt(), p[2].toInt()) : QDate();
    if (!project || !d.isValid())
        return kFail;
    return r.db->exec(QStringLiteral("UPDATE task_projects SET due_offset = ? WHERE id = ?"),
                      {int(QDate::currentDate().daysTo(d)), project})
               ? kDone
               : kFail;
}

// The project goes from every task it was linked to.
QString deleteProject(const ActionRequest &r)
{
    // Has to come before madeProject, which gives 0 for a project without a row and would turn a
    // repeated delete into "r=x".
    if (TaskEndpoint::alreadyGone(r, QStringLiteral("task_projects"), QStringLiteral("id")))
        return kDone;
    const int project = madeProject(r);
    if (!project)
        return kFail;
    // The tasks themselves stay and only lose their link; 0 means no project.
    r.db->exec(QStringLiteral("UPDATE task_tasks SET project_id = 0 WHERE project_id = ?"), {project});
    // The links must go with the project: createProjectNew takes the highest id plus one, so a
    // deleted last id is given out again, and leftover rows would hand the new project the old
    // one's people and groups.
    r.db->exec(QStringLiteral("DELETE FROM task_project_people WHERE project_id = ?"), {project});
    r.db->exec(QStringLiteral("DELETE FROM task_project_groups WHERE project_id = ?"), {project});
    // The project row goes last, and its result alone decides the answer.
    return r.db->exec(QStringLiteral("DELETE FROM task_projects WHERE id = ?"), {project}) ? kDone : kFail;
}

} // namespace

bool ProjectActions::install(StandInService &service)
{
    // When the people table cannot be set up, nothing is registered, since ownProject queries it
    // for almost every request.
    if (!service.database().install(QStringLiteral("project"), kSchema, seed))
        return false;
    const QString ep = StandInService::TASK_ENDPOINT;
    service.registerAction(ep, QStringLiteral("assign-project-to"), assignProjectTo);
    service.registerAction(ep, QStringLiteral("delete-assign-project-to"), deleteAssignProjectTo);
    service.registerAction(ep, QStringLiteral("assign-project-to-target"), assignProjectToTarget);
    service.registerAction(ep, QStringLiteral("delete-project-to-target"), deleteProjectToTarget);
    service.registerAction(ep, QStringLiteral("create-project-new"), createProjectNew);
    service.registerAction(ep, QStringLiteral("project-task-list"), projectTaskList);
    service.registerAction(ep, QStringLiteral("details-project"), detailsProject);
    service.registerAction(ep, QStringLiteral("update-project-name"), updateProjectName);
    service.registerAction(ep, QStringLiteral("update-project-dsc"), updateProjectDsc);
    service.registerAction(ep, QStringLiteral("update-project-duedate"), updateProjectDueDate);
    service.registerAction(ep, QStringLiteral("delete-project"), deleteProject);
    return true;
}
