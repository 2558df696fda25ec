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
// The signed-in caller's zone; "" for nobody.
[[nodiscard]] QString callerZone(const ActionRequest &r);
// A day offset from today as "yyyy-MM-dd"; a null offset is "0000-00-00".
[[nodiscard]] QString dateText(const QVariant &offset);
// The task endpoint's JSON answers, compact.
[[nodiscard]] QString jsonAnswer(const QJsonDocument &doc);

} // namespace TaskEndpoint
