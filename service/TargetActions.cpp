/*
 * Answers the task endpoint's requests about targets with a list of projects, a new id, or DONE or
 * FAIL. Request text is turned into checked values first: number and dayOffset reject bad input,
 * zonePlan ties a plan to the caller's zone, and target loads a row together with its plan's zone
 * and both creators. Renaming, redescribing, redating and deleting go through ownTarget, while
 * reading a target's projects asks for a matching zone instead. The task tables are created by
 * TaskActions, so its install has to have run before a request reaches these handlers.
 */
#include "TargetActions.h"

#include "StandInService.h"
#include "TaskEndpoint.h"

#include <QDate>
#include <QJsonArray>
#include <optional>

namespace {

using namespace TaskEndpoint;

// Reads an id and gives 0 for anything that is not a positive int: " 12 " gives 12, while "",
// "abc", "-3" and an overflowing number give 0. Callers test 0 as "no id".
int number(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// A value as a text column takes it: absent is empty, never NULL.
QString text(const ActionRequest &r, const QString &key)
{
    // The dsc column is declared NOT NULL, so a null string must become an empty one before it is
    // bound.
    const QString value = r.value(key);
    return value.isNull() ? QStringLiteral("") : value;
}

// A day written by the forms ("2019-03-5") as an offset from today; none for no day.
std::optional<int> dayOffset(const QString &text)
{
    const QStringList p = text.split(QLatin1Char('-'));
    // An empty text splits into one part and ends here, so a missing date counts as no day.
    if (p.size() != 3)
        return std::nullopt;
    bool y = false, m = false, d = false;
    const QDate day(p[0].toInt(&y), p[1].toInt(&m), p[2].toInt(&d));
    if (!y || !m || !d || !day.isValid())
        return std::nullopt;
    // Later days are positive and earlier ones negative: tomorrow is 1, yesterday is -1.
    return int(QDate::currentDate().daysTo(day));
}

// The plan's id when the plan is one of the caller's zone and the request names that zone.
int zonePlan(const ActionRequest &r, int plan)
{
    if (!plan || !signedIn(r))
        return 0;
    const QString zone = callerZone(r);
    // The empty check matters: a caller without a zone would otherwise match a request that names
    // none.
    if (zone.isEmpty() || r.value(QStringLiteral("zone")) != zone)
        return 0;
    return r.db->row(QStringLiteral("SELECT 1 FROM task_workareas WHERE id = ? AND zone = ?"), {plan, zone}) ? plan : 0;
}

// A target row holds no zone of its own; zone is that of the plan it hangs on.
struct Target {
    int id = 0;
    QString zone, targetCreator, planCreator;
};

std::optional<Target> target(const ActionRequest &r, const QString &key)
{
    const int id = number(r.value(key));
    if (!id || !signedIn(r))
        return std::nullopt;
    // The inner join makes a target whose plan row is missing read as absent. The column order
    // must match the order of Target's fields after id.
    const auto row = r.db->row(QStringLiteral("SELECT w.zone, t.created_by, w.created_by FROM task_targets t"
                                              " JOIN task_workareas w ON w.id = t.w_id WHERE t.id = ?"),
                               {id});
    if (!row)
        return std::nullopt;
    return Target{id, row->at(0).toString(), row->at(1).toString(), row->at(2).toString()};
}

// The target when the caller made it or its plan.
std::optional<Target> ownTarget(const ActionRequest &r, const QString &key)
{
    const auto t = target(r, key);
    if (!t || (t->targetCreator != r.udid && t->planCreator != r.udid))
        return std::nullopt;
    return t;
}

// The target's projects in id order, as get-project writes its rows; "" for none.
QString getTargetProject(const ActionRequest &r)
{
    const auto t = target(r, QStringLiteral("target-id"));
    if (!t || t->zone != callerZone(r))
        return FAIL;
    QJsonArray out;
    for (const QVariantList &row :
         r.db->rows(QStringLiteral("SELECT id, created_by, name, dsc, status, due_offset, target_id FROM task_projects"
                                   " WHERE target_id = ? ORDER BY id"),
                    {t->id}))
        out.append(QJsonArray{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                              row.at(4).toString(), dateText(row.at(5)), row.at(6).toString()});
    return out.isEmpty() ? QString() : jsonAnswer(QJsonDocument(out));
}

// The new target's id, issued today; "r=x" for another caller, no name, a plan outside the
// caller's zone or a due date that is no day.
QString createTargetNew(const ActionRequest &r)
{
    const QString creator = r.value(QStringLiteral("created-id"));
    const QString name = r.value(QStringLiteral("target-name")).trimmed();
    const int plan = zonePlan(r, number(r.value(QStringLiteral("working-id"))));
    const std::optional<int> due = dayOffset(r.value(QStringLiteral("due-date")));
    // due is tested for presence, not value, so a target due today (offset 0) is accepted.
    if (!callerIs(r, creator) || name.isEmpty() || !plan || !due)
        return FAIL;
    // On an empty table this gives 1; with ids 1 to 3 it gives 4.
    const auto next = r.db->row(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM task_targets"), {});
    const int id = next ? next->at(0).toInt() : 0;
    if (!id || !r.db->exec(QStringLiteral("INSERT INTO task_targets (id, w_id, created_by, name, dsc, date_offset,"
                                          " due_offset) VALUES (?,?,?,?,?,0,?)"),
                           {id, plan, creator, name, text(r, QStringLiteral("dsc")), *due}))
        return FAIL;
    return QString::number(id);
}

QString updateTargetName(const ActionRequest &r)
{
    const auto t = ownTarget(r, QStringLiteral("id"));
    const QString name = r.value(QStringLiteral("name")).trimmed();
    if (!t || name.isEmpty())
        return FAIL;
    return r.db->exec(QStringLiteral("UPDATE task_targets SET name = ? WHERE id = ?"), {name, t->id}) ? DONE : FAIL;
}

QString updateTargetDsc(const ActionRequest &r)
{
    // An absent or empty dsc is accepted here and clears the description, unlike the name, which
    // may not be blank.
    const auto t = ownTarget(r, QStringLiteral("id"));
    if (!t)
        return FAIL;
    return r.db->exec(QStringLiteral("UPDATE task_targets SET dsc = ? WHERE id = ?"),
                      {text(r, QStringLiteral("dsc")), t->id})
               ? DONE
               : FAIL;
}

QString updateTargetDate(const ActionRequest &r)
{
    const auto t = ownTarget(r, QStringLiteral("id"));
    const std::optional<int> due = dayOffset(r.value(QStringLiteral("date")));
    // The due day can be moved but not removed, since an empty date gives no offset and is
    // refused.
    if (!t || !due)
        return FAIL;
    return r.db->exec(QStringLiteral("UPDATE task_targets SET due_offset = ? WHERE id = ?"), {*due, t->id}) ? DONE
                                                                                                            : FAIL;
}

// Only the target's or the plan's creator; its projects stay, bound to no target.
QString deleteTarget(const ActionRequest &r)
{
    // This has to come before ownTarget, which finds no row for a deleted target and would answer
    // FAIL to a repeated request.
    if (alreadyGone(r, QStringLiteral("task_targets"), QStringLiteral("id")) && r.value(QStringLiteral("members")) == r.udid)
        return DONE;
    const auto t = ownTarget(r, QStringLiteral("id"));
    if (!t || r.value(QStringLiteral("members")) != r.udid || r.value(QStringLiteral("zone")) != t->zone)
        return FAIL;
    if (!r.db->exec(QStringLiteral("DELETE FROM task_targets WHERE id = ?"), {t->id}))
        return FAIL;
    // Runs after the delete succeeded, so a refused delete leaves the projects bound. Ids are
    // issued as MAX + 1, so the number of a deleted last target can come back, and projects still
    // holding it would show up under the new target.
    r.db->exec(QStringLiteral("UPDATE task_projects SET target_id = 0 WHERE target_id = ?"), {t->id});
    return DONE;
}

} // namespace

// Registers handlers and creates no tables.
bool TargetActions::install(StandInService &service)
{
    const QString ep = StandInService::TASK_ENDPOINT;
    service.registerAction(ep, QStringLiteral("get-target-project"), getTargetProject);
    service.registerAction(ep, QStringLiteral("create-target-new"), createTargetNew);
    service.registerAction(ep, QStringLiteral("update-target-name"), updateTargetName);
    service.registerAction(ep, QStringLiteral("update-target-dsc"), updateTargetDsc);
    service.registerAction(ep, QStringLiteral("update-target-date"), updateTargetDate);
    service.registerAction(ep, QStringLiteral("delete-target"), deleteTarget);
    return true;
}
