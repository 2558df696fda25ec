/*
 * Answers the working-plan actions by running SQL over the plan, target and project tables and
 * turning rows into JSON arrays, or into a bare id or status text. A request passes its guards
 * first: signed in, zone equal to the caller's own and, for changes to an existing plan, creator
 * equal to the caller. The handlers keep no state between calls; what they share is the database
 * reached through the request. FAIL means refused or failed, while an empty string is a valid
 * answer with no rows.
 */
#include "WorkingAreaActions.h"

#include "StandInService.h"
#include "TaskEndpoint.h"

#include <QJsonArray>

namespace {

using namespace TaskEndpoint;

// The plan's id when it is one of the caller's zone; 0 otherwise.
int zonePlan(const ActionRequest &r, const QString &key)
{
    // Ids start at 1, which leaves 0 free to mean "no plan". " 12 " is trimmed and gives 12, while
    // "abc", "" and "-3" end as 0 before any query runs.
    bool ok = false;
    const int id = r.value(key).trimmed().toInt(&ok);
    if (!ok || id <= 0 || !signedIn(r))
        return 0;
    // The zone sent must equal the one looked up for the caller, so naming another zone in the
    // request gains nothing. The empty check stops a caller without a zone from matching a request
    // that sends none.
    const QString zone = callerZone(r);
    if (zone.isEmpty() || r.value(QStringLiteral("zone")) != zone)
        return 0;
    // The zone is part of the condition, so a plan of another zone and a plan that does not exist
    // give the same 0.
    return r.db->row(QStringLiteral("SELECT 1 FROM task_workareas WHERE id = ? AND zone = ?"), {id, zone}) ? id : 0;
}

// The plan's targets in id order: "" for none, else an array of
// [id, creator, plan, name, dsc, issue date, due date].
QString detailsWorkingArea(const ActionRequest &r)
{
    const int plan = zonePlan(r, QStringLiteral("working-area-id"));
    if (!plan)
        return FAIL;
    QJsonArray out;
    for (const QVariantList &row :
         r.db->rows(QStringLiteral("SELECT id, created_by, w_id, name, dsc, date_offset, due_offset FROM task_targets"
                                   " WHERE w_id = ? ORDER BY id"),
                    {plan}))
        out.append(QJsonArray{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                              row.at(4).toString(), dateText(row.at(5)), dateText(row.at(6))});
    // The plan was accepted by now, so having no targets is not a failure and must stay distinct
    // from FAIL.
    return out.isEmpty() ? QString() : jsonAnswer(QJsonDocument(out));
}

// The plans of the caller's zone by id: "" for none, else an array of [id, creator, name, dsc, date].
QString getWorkingArea(const ActionRequest &r)
{
    // The reg-id sent has to be the caller's own; it only guards the call, and the rows are chosen
    // by zone.
    if (!callerIs(r, r.value(QStringLiteral("reg-id"))))
        return FAIL;
    const QString zone = callerZone(r);
    if (zone.isEmpty() || r.value(QStringLiteral("zone")) != zone)
        return FAIL;
    QJsonArray out;
    for (const QVariantList &row : r.db->rows(
             QStringLiteral("SELECT id, created_by, name, dsc, date_offset FROM task_workareas WHERE zone = ? ORDER BY id"),
             {zone}))
        out.append(QJsonArray{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                              dateText(row.at(4))});
    return out.isEmpty() ? QString() : jsonAnswer(QJsonDocument(out));
}

// A plan of the caller's zone, dated today; the answer is its id.
QString createWorkingArea(const ActionRequest &r)
{
    const QString creator = r.value(QStringLiteral("created-id"));
    const QString name = r.value(QStringLiteral("name")).trimmed();
    const QString zone = callerZone(r);
    // The creator must be the caller because created_by is what ownPlan later compares before it
    // allows a rename or a delete.
    if (!callerIs(r, creator) || name.isEmpty() || zone.isEmpty() || r.value(QStringLiteral("zone")) != zone)
        return FAIL;
    // The literal 0 is the date_offset: the day is stored as an offset, and dateText turns it into
    // a date when the plan is listed.
    if (!r.db->exec(QStringLiteral("INSERT INTO task_workareas (zone, created_by, name, dsc, date_offset)"
                                   " VALUES (?,?,?,?,0)"),
                    {zone, creator, name, r.value(QStringLiteral("dsc"))}))
        return FAIL;
    // SQLite reports the latest insert of this connection, so no other insert on r.db may come
    // between the two statements.
    const auto id = r.db->row(QStringLiteral("SELECT last_insert_rowid()"));
    return id ? id->at(0).toString() : FAIL;
}

// The projects bound to the plan's targets, rows as get-project writes them:
// [id, creator, name, dsc, status, due date, target]; "" for none.
QString getWorkingAreaProject(const ActionRequest &r)
{
    const int plan = zonePlan(r, QStringLiteral("working-area-id"));
    if (!plan)
        return FAIL;
    QJsonArray out;
    // The inner join leaves out projects without a target row, such as those whose target_id
    // deleteWorkingArea has set to 0.
    for (const QVariantList &row : r.db->rows(
             QStringLiteral("SELECT p.id, p.created_by, p.name, p.dsc, p.status, p.due_offset, p.target_id"
                            " FROM task_projects p JOIN task_targets t ON t.id = p.target_id WHERE t.w_id = ?"
                            " ORDER BY p.id"),
             {plan}))
        out.append(QJsonArray{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                              row.at(4).toString(), dateText(row.at(5)), row.at(6).toString()});
    return out.isEmpty() ? QString() : jsonAnswer(QJsonDocument(out));
}

// The plan of the id key when the caller made it; 0 otherwise.
int ownPlan(const ActionRequest &r)
{
    // The zone check comes first, so a creator whose zone no longer matches the plan's gets 0 as
    // well.
    const int plan = zonePlan(r, QStringLiteral("id"));
    if (!plan)
        return 0;
    const auto row = r.db->row(QStringLiteral("SELECT created_by FROM task_workareas WHERE id = ?"), {plan});
    return row && callerIs(r, row->at(0).toString()) ? plan : 0;
}

// A name of blanks only is refused, as it is when a plan is created.
QString updateWorkingAreaName(const ActionRequest &r)
{
    const int plan = ownPlan(r);
    const QString name = r.value(QStringLiteral("name")).trimmed();
    if (!plan || name.isEmpty())
        return FAIL;
    return r.db->exec(QStringLiteral("UPDATE task_workareas SET name = ? WHERE id = ?"), {r.value(QStringLiteral("name")), plan})
               ? DONE
               : FAIL;
}

// An empty description clears it.
QString updateWorkingAreaDsc(const ActionRequest &r)
{
    const int plan = ownPlan(r);
    if (!plan)
        return FAIL;
    return r.db->exec(QStringLiteral("UPDATE task_workareas SET dsc = ? WHERE id = ?"), {r.value(QStringLiteral("dsc")), plan})
               ? DONE
               : FAIL;
}

// The plan with its targets; the projects bound to them lose their target.
QString deleteWorkingArea(const ActionRequest &r)
{
    // Must come before ownPlan, which gives 0 for a plan without a row: a repeated delete would
    // then answer FAIL instead of DONE.
    if (alreadyGone(r, QStringLiteral("task_workareas"), QStringLiteral("id")) &&
        callerIs(r, r.value(QStringLiteral("members"))))
        return DONE;
    const int plan = ownPlan(r);
    if (!plan || !callerIs(r, r.value(QStringLiteral("members"))))
        return FAIL;
    // Has to run while the targets still exist, since the subquery finds the projects through
    // them. If plan 4 has targets 7 and 8, projects with target_id 7 or 8 get 0 here; after the
    // next statement the subquery would be empty and they would keep dead ids.
    r.db->exec(QStringLiteral("UPDATE task_projects SET target_id = 0 WHERE target_id IN"
                              " (SELECT id FROM task_targets WHERE w_id = ?)"),
               {plan});
    r.db->exec(QStringLiteral("DELETE FROM task_targets WHERE w_id = ?"), {plan});
    // The plan row goes last: as long as it exists, ownPlan still accepts the plan and the delete
    // can be sent again.
    return r.db->exec(QStringLiteral("DELETE FROM task_workareas WHERE id = ?"), {plan}) ? DONE : FAIL;
}

} // namespace

// The handlers are local to this file, so each is reachable only through its registration here.
// The texts are the action names that requests carry, and changing one cuts off the clients that
// send it.
bool WorkingAreaActions::install(StandInService &service)
{
    const QString ep = StandInService::TASK_ENDPOINT;
    service.registerAction(ep, QStringLiteral("details-workingarea"), detailsWorkingArea);
    service.registerAction(ep, QStringLiteral("get-workingarea"), getWorkingArea);
    service.registerAction(ep, QStringLiteral("create-workingarea"), createWorkingArea);
    service.registerAction(ep, QStringLiteral("get-workingarea-project"), getWorkingAreaProject);
    service.registerAction(ep, QStringLiteral("update-workingarea-name"), updateWorkingAreaName);
    service.registerAction(ep, QStringLiteral("update-workingarea-dsc"), updateWorkingAreaDsc);
    service.registerAction(ep, QStringLiteral("working-area-delete"), deleteWorkingArea);
    return true;
}
