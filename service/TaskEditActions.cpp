/*
 * Changes tasks and what hangs on them: texts, assignments, the project link, new sub-tasks and
 * deletion. The handlers resolve the task with taskOf() and then test the caller's right:
 * createdChain() for the creator of the task or of one above it, mayAssign() for colleagues who
 * are not copied on it, onTask() for people named on it. Nothing is kept between requests except
 * in the database. install() creates no tables, so the task tables and task_comments, which
 * deleteTask() clears, must be set up elsewhere.
 */
#include "TaskEditActions.h"

#include "StandInService.h"
#include "TaskEndpoint.h"

namespace {

using namespace TaskEndpoint;

// Looks for the type '2' row alone, so a caller who holds a '0' assignment beside it still counts
// as copied.
bool copiedOn(const ActionRequest &r, int task)
{
    return r.db
        ->row(QStringLiteral("SELECT 1 FROM task_assignments WHERE task_id = ? AND assign_type = '2' AND assignee = ?"),
              {task, r.udid})
        .has_value();
}

// A colleague of the zone who is not only copied on the task may work on its people.
bool mayAssign(const ActionRequest &r, int task)
{
    // createdChain() is asked first, so a creator who is also copied keeps the right. A colleague
    // of the zone with no assignment at all passes too.
    return sameZone(r, task) && (createdChain(r, task) || !copiedOn(r, task));
}

bool onTask(const ActionRequest &r, int task)
{
    // Any assign_type will do, copied people included. Belonging to an assigned group does not
    // count, as only the caller's own number is compared.
    return createdChain(r, task) ||
           r.db->row(QStringLiteral("SELECT 1 FROM task_assignments WHERE task_id = ? AND assignee = ?"), {task, r.udid})
               .has_value();
}

// The answers cannot carry the separators.
QString plain(QString text)
{
    // Works on its own copy and puts one blank for each separator: "a~b|c" becomes "a b c".
    text.replace(QLatin1Char('~'), QLatin1Char(' ')).replace(QLatin1Char('|'), QLatin1Char(' '));
    return text.replace(QLatin1Char('#'), QLatin1Char(' '));
}

QString updateTaskName(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("id"));
    const QString name = plain(r.value(QStringLiteral("task-name")));
    // The name is tested after plain(), so "~|#" has become three blanks and is refused like an
    // empty name.
    if (!id || !createdChain(r, id) || name.trimmed().isEmpty())
        return FAIL;
    return r.db->exec(QStringLiteral("UPDATE task_tasks SET name = ? WHERE id = ?"), {name, id}) ? DONE : FAIL;
}

QString updateTaskDsc(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("id"));
    if (!id || !createdChain(r, id))
        return FAIL;
    // Unlike the name, an empty description is accepted and clears the old one.
    return r.db->exec(QStringLiteral("UPDATE task_tasks SET dsc = ? WHERE id = ?"), {plain(r.value(QStringLiteral("dsc"))), id})
               ? DONE
               : FAIL;
}

// A task with sub-tasks stays until they are gone.
QString deleteTask(const ActionRequest &r)
{
    // Asked before taskOf(), which gives 0 for a deleted task and would answer a repeated delete
    // with FAIL.
    if (alreadyGone(r, QStringLiteral("task_tasks"), QStringLiteral("task-id")))
        return DONE;
    const int id = taskOf(r, QStringLiteral("task-id"));
    // Sub-tasks left behind would point at a parent that is gone, and createdChain() stops there,
    // so whoever created the upper task would lose the right to them.
    if (!id || !createdChain(r, id) ||
        r.db->row(QStringLiteral("SELECT 1 FROM task_tasks WHERE parent_id = ?"), {id}))
        return FAIL;
    // The dependent rows must go as well, because newTask() takes the highest id plus one: if task
    // 12 was the highest and is deleted, the next task is 12 again and would inherit leftover
    // comments and assignments.
    r.db->exec(QStringLiteral("DELETE FROM task_assignments WHERE task_id = ?"), {id});
    r.db->exec(QStringLiteral("DELETE FROM task_comments WHERE task_id = ?"), {id});
    return r.db->exec(QStringLiteral("DELETE FROM task_tasks WHERE id = ?"), {id}) ? DONE : FAIL;
}

bool knownType(const QString &type)
{
    return type == QLatin1String("0") || type == QLatin1String("1") || type == QLatin1String("2");
}

QString assignTaskTo(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("task-id"));
    const QString me = r.value(QStringLiteral("assigner"));
    const QString who = r.value(QStringLiteral("assignee"));
    const QString type = r.value(QStringLiteral("type"));
    // The caller can assign only in their own name, and the zone sent has to be their own.
    if (!id || me != r.udid || !knownType(type) || !mayAssign(r, id) || r.value(QStringLiteral("zone")) != zoneOf(r, me))
        return FAIL;
    // A group merely has to exist, while a person must be of the caller's zone.
    const bool known = type == QLatin1String("1")
                           ? r.db->row(QStringLiteral("SELECT 1 FROM task_groups WHERE id = ?"), {who.toInt()}).has_value()
                           : zoneOf(r, who) == zoneOf(r, me);
    if (!known)
        return FAIL;
    // The same assignment again passes to the caller.
    r.db->exec(QStringLiteral("DELETE FROM task_assignments WHERE task_id = ? AND assign_type = ? AND assignee = ?"),
               {id, type, who});
    // Together with the delete above this keeps one row per task, type and assignee. As the type
    // is part of that key, a colleague may hold a '0' row and a '2' row on the same task.
    return r.db->exec(QStringLiteral("INSERT INTO task_assignments (task_id, assign_type, assignee, assigner) VALUES (?,?,?,?)"),
                      {id, type, who, me})
               ? DONE
               : FAIL;
}

// The task's editor removes any assignment; others only their own, a copied-only colleague
// only copied people and groups.
QString deleteAssignTaskTo(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("task-id"));
    const QString who = r.value(QStringLiteral("assignee"));
    const QString type = r.value(QStringLiteral("type"));
    if (!id || !knownType(type) || !sameZone(r, id))
        return FAIL;
    const auto row = r.db->row(QStringLiteral("SELECT assigner FROM task_assignments WHERE task_id = ? AND assign_type = ?"
                                              " AND assignee = ?"),
                               {id, type, who});
    // Worked out before the missing row is handled, since that answer depends on it too.
    const bool editor = createdChain(r, id);
    // Already gone: the editor's retry after a lost answer is done.
    if (!row)
        return editor ? DONE : FAIL;
    // Own means assigned by the caller, not assigned to them. A caller who is copied on the task
    // cannot use it to take off a type "0" person.
    const bool own = row->at(0).toString() == r.udid && (type != QLatin1String("0") || !copiedOn(r, id));
    if (!editor && !own)
        return FAIL;
    return r.db->exec(QStringLiteral("DELETE FROM task_assignments WHERE task_id = ? AND assign_type = ? AND assignee = ?"),
                      {id, type, who})
               ? DONE
               : FAIL;
}

// A task stands in one project here: linking another is refused until the first is unlinked.
QString addTaskProjectTo(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("task-id"));
    const int project = r.value(QStringLiteral("project-id")).toInt();
    if (!id || !createdChain(r, id) || project <= 0 ||
        !r.db->row(QStringLiteral("SELECT 1 FROM task_projects WHERE id = ?"), {project}))
        return FAIL;
    const auto row = r.db->row(QStringLiteral("SELECT project_id FROM task_tasks WHERE id = ?"), {id});
    // A project_id of 0 is free, and linking the same project again passes, so a repeated request
    // succeeds. With project 3 linked, 3 is answered with DONE and 5 is refused.
    if (!row || (row->at(0).toInt() != 0 && row->at(0).toInt() != project))
        return FAIL;
    return r.db->exec(QStringLiteral("UPDATE task_tasks SET project_id = ? WHERE id = ?"), {project, id}) ? DONE : FAIL;
}

QString deleteTaskProjectTo(const ActionRequest &r)
{
    const int id = taskOf(r, QStringLiteral("task-id"));
    const int project = r.value(QStringLiteral("project-id")).toInt();
    // Wider than linking: besides the creators, anybody assigned or copied may unlink, as long as
    // they are of the zone.
    if (!id || project <= 0 || !sameZone(r, id) || !onTask(r, id))
        return FAIL;
    const auto row = r.db->row(QStringLiteral("SELECT project_id FROM task_tasks WHERE id = ?"), {id});
    if (!row)
        return FAIL;
    // Not linked (any more): nothing to undo.
    if (row->at(0).toInt() != project)
        return DONE;
    // 0 is the value that addTaskProjectTo() and detailsTask() read as no project.
    return r.db->exec(QStringLiteral("UPDATE task_tasks SET project_id = 0 WHERE id = ?"), {id}) ? DONE : FAIL;
}

// A sub-task from its name alone: open, no date, nobody on it yet.
QString newTask(const ActionRequest &r)
{
    const QString creator = r.value(QStringLiteral("created-id"));
    const int parent = taskOf(r, QStringLiteral("parent-task-id"));
    const QString name = plain(r.value(QStringLiteral("task-name"))).trimmed();
    // The right is tested on the parent, so a colleague who could not rename the parent may still
    // add a sub-task to it.
    if (creator != r.udid || !parent || name.isEmpty() || !mayAssign(r, parent))
        return FAIL;
    const auto next = r.db->row(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM task_tasks"), {});
    const int id = next ? next->at(0).toInt() : 0;
    if (!id || !r.db->exec(QStringLiteral("INSERT INTO task_tasks (id, name, dsc, created_by, status, parent_id)"
                                          " VALUES (?,?,'',?,'0',?)"),
                           {id, name, creator, parent}))
        return FAIL;
    // Answers with the bare id in place of DONE: if the highest id was 12, the answer is "13".
    return QString::number(id);
}

} // namespace

bool TaskEditActions::install(StandInService &service)
{
    // There is no table and no seed to set up here, so registering is all that happens and the
    // result is true in every case.
    const QString ep = StandInService::TASK_ENDPOINT;
    service.registerAction(ep, QStringLiteral("update-task-name"), updateTaskName);
    service.registerAction(ep, QStringLiteral("update-task-dsc"), updateTaskDsc);
    service.registerAction(ep, QStringLiteral("delete-task"), deleteTask);
    service.registerAction(ep, QStringLiteral("assign-task-to"), assignTaskTo);
    service.registerAction(ep, QStringLiteral("delete-assign-task-to"), deleteAssignTaskTo);
    service.registerAction(ep, QStringLiteral("add-task-project-to"), addTaskProjectTo);
    service.registerAction(ep, QStringLiteral("delete-task-project-to"), deleteTaskProjectTo);
    service.registerAction(ep, QStringLiteral("new-task"), newTask);
    return true;
}
