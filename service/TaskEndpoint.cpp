/*
 * Holds the checks and text forms shared by the task handlers, each worked out afresh from the
 * request and the database. The zone checks build on zoneOf(), and alreadyGone() is the
 * counterpart of taskOf() for deletes: it confirms that an id is missing.
 */
#include "TaskEndpoint.h"

#include <QDate>

namespace TaskEndpoint {

bool callerIs(const ActionRequest &r, const QString &sicilNo)
{
    return r.isCaller(sicilNo);
}

bool signedIn(const ActionRequest &r)
{
    return r.signedIn();
}

QString zoneOf(const ActionRequest &r, const QString &sicilNo)
{
    const auto row = r.db->row(QStringLiteral("SELECT zone FROM staff WHERE sicil_no = ?"), {sicilNo});
    return row ? row->at(0).toString() : QString();
}

QString callerZone(const ActionRequest &r)
{
    return zoneOf(r, r.udid);
}

int taskOf(const ActionRequest &r, const QString &key)
{
    bool ok = false;
    const int id = r.value(key).toInt(&ok);
    // "12a", "-3" and an empty value end as 0, just like an unknown id.
    if (!ok || id <= 0 || !r.db->row(QStringLiteral("SELECT 1 FROM task_tasks WHERE id = ?"), {id}))
        return 0;
    return id;
}

bool sameZone(const ActionRequest &r, int task)
{
    const auto row = r.db->row(QStringLiteral("SELECT created_by FROM task_tasks WHERE id = ?"), {task});
    const QString zone = callerZone(r);
    // zoneOf() gives "" for unknown people, so without the isEmpty() test two of them would match.
    return row && !zone.isEmpty() && zone == zoneOf(r, row->at(0).toString());
}

bool createdChain(const ActionRequest &r, int task)
{
    if (!r.signedIn())
        return false;
    // Bounded, so a loop of parents in the data cannot hang the service.
    for (int depth = 0; task > 0 && depth < 50; ++depth) {
        const auto row = r.db->row(QStringLiteral("SELECT created_by, parent_id FROM task_tasks WHERE id = ?"), {task});
        if (!row)
            return false;
        if (row->at(0).toString() == r.udid)
            return true;
        // Climbs to the parent; 0 or null ends the loop.
        task = row->at(1).toInt();
    }
    return false;
}

bool alreadyGone(const ActionRequest &r, const QString &table, const QString &key)
{
    bool ok = false;
    const int id = r.value(key).toInt(&ok);
    if (!ok || id <= 0 || !signedIn(r))
        return false;
    // A table name cannot be bound as a parameter, so it must be a constant from the code, never
    // request text.
    return !r.db->row(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(table), {id});
}

QString dateText(const QVariant &offset)
{
    if (offset.isNull())
        return QStringLiteral("0000-00-00");
    return QDate::currentDate().addDays(offset.toInt()).toString(QStringLiteral("yyyy-MM-dd"));
}

QString jsonAnswer(const QJsonDocument &doc)
{
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

} // namespace TaskEndpoint
