#include "WorkingAreaActions.h"

#include "StandInService.h"
#include "TaskEndpoint.h"

#include <QJsonArray>

namespace {

using namespace TaskEndpoint;

// The plan's id when it is one of the caller's zone; 0 otherwise.
int zonePlan(const ActionRequest &r, const QString &key)
{
    bool ok = false;
    const int id = r.value(key).trimmed().toInt(&ok);
    if (!ok || id <= 0 || !signedIn(r))
        return 0;
    const QString zone = callerZone(r);
    if (zone.isEmpty() || r.value(QStringLiteral("zone")) != zone)
        return 0;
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
    return out.isEmpty() ? QString() : jsonAnswer(QJsonDocument(out));
}

} // namespace

bool WorkingAreaActions::install(StandInService &service)
{
    const QString ep = StandInService::TASK_ENDPOINT;
    service.registerAction(ep, QStringLiteral("details-workingarea"), detailsWorkingArea);
    return true;
}
