#pragma once
// How the service's text answers read: a refusal, and the list form of rows joined by "|"
// (with a trailing "|") of fields joined by "~". Pure functions, shared by every screen.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ServiceAnswer {

// Longer than any name, zone or id can be: a field past it makes an answer no record.
inline constexpr qsizetype maxFieldChars = 1000;

// "r=x" and an empty answer are refusals, whatever the action.
[[nodiscard]] bool isRefusal(QStringView answer);

// The first count "~" fields of an answer (fewer when it has fewer), without splitting the
// rest of it. Views into answer.
[[nodiscard]] QList<QStringView> firstFields(QStringView answer, int count);

// The rows of a list answer. The piece after the last "|" is not a row (the trailing "|"
// leaves it empty; a cut-short answer leaves half a row there). Each row has at least
// fieldCount fields: a field that a short row lacks reads "". A refusal has no rows.
[[nodiscard]] QList<QStringList> rows(const QString &answer, int fieldCount = 0);

} // namespace ServiceAnswer
