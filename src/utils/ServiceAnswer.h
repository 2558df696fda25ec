#pragma once
// How the service's text answers read: a refusal, and the list form of rows joined by "|"
// (with a trailing "|") of fields joined by "~". Pure functions, shared by every screen.

#include <QList>
#include <QString>
#include <QStringList>

namespace ServiceAnswer {

// "r=x" and an empty answer are refusals, whatever the action.
[[nodiscard]] bool isRefusal(const QString &answer);

// The rows of a list answer. The piece after the last "|" is not a row (the trailing "|"
// leaves it empty; a cut-short answer leaves half a row there). Each row has at least
// fieldCount fields: a field that a short row lacks reads "". A refusal has no rows.
[[nodiscard]] QList<QStringList> rows(const QString &answer, int fieldCount = 0);

} // namespace ServiceAnswer
