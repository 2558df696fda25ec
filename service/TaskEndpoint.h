#pragma once
// What every handler of the task endpoint shares: the caller's checks, how dates and JSON
// answers are written.

#include "StandInService.h"

#include <QJsonDocument>
#include <QString>
#include <QVariant>

namespace TaskEndpoint {

inline const QString FAIL = QStringLiteral("r=x");
inline const QString DONE = QStringLiteral("r=s");

// Whether the caller is signed in as the given registration number.
[[nodiscard]] bool callerIs(const ActionRequest &r, const QString &sicilNo);
[[nodiscard]] bool signedIn(const ActionRequest &r);
// A staff member's zone; "" for nobody.
[[nodiscard]] QString zoneOf(const ActionRequest &r, const QString &sicilNo);
// The signed-in caller's zone; "" for nobody.
[[nodiscard]] QString callerZone(const ActionRequest &r);
// The task id under the key when the service knows the task; 0 otherwise.
[[nodiscard]] int taskOf(const ActionRequest &r, const QString &key);
// Whether the caller is of the zone of the task's creator: an office's tasks are open to its staff.
[[nodiscard]] bool sameZone(const ActionRequest &r, int task);
// Whether the caller created the task or one of the tasks above it.
[[nodiscard]] bool createdChain(const ActionRequest &r, int task);
// Whether the signed-in caller names, under the key, an id that the table no longer holds:
// deleting what is already gone is done, so a delete whose answer was lost may be sent again.
[[nodiscard]] bool alreadyGone(const ActionRequest &r, const QString &table, const QString &key);
// A day offset from today as "yyyy-MM-dd"; a null offset is "0000-00-00".
[[nodiscard]] QString dateText(const QVariant &offset);
// The task endpoint's JSON answers, compact.
[[nodiscard]] QString jsonAnswer(const QJsonDocument &doc);

} // namespace TaskEndpoint
