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

// A command's answer of success: "r=s" or "ok" (blanks around it aside). Where the service
// leaves a command's success answer open, anything else (a page, a garbled text) saved nothing.
[[nodiscard]] bool isSuccess(QStringView answer);

// The first count "~" fields of an answer (fewer when it has fewer), without splitting the
// rest of it. Views into answer.
[[nodiscard]] QList<QStringView> firstFields(QStringView answer, int count);

// The rows of a list answer. The piece after the last "|" is not a row (the trailing "|"
// leaves it empty; a cut-short answer leaves half a row there). Each row has at least
// fieldCount fields: a field that a short row lacks reads "". A refusal has no rows.
[[nodiscard]] QList<QStringList> rows(const QString &answer, int fieldCount = 0);

// A list answer read against the kinds of its fields.
struct ListRead {
    QList<QStringList> rows; // the rows that read, in answer order
    qsizetype skipped = 0;   // pieces whose typed fields did not read
    bool cut = false;        // text after the last "|": the answer stops short
    // An answer cut short, or one with pieces of which none reads, is no data: the caller
    // treats it as a failed request.
    [[nodiscard]] bool failed() const { return cut || (rows.isEmpty() && skipped > 0); }
};
// Whether a row (padded to the reader's field count) holds fields of their kinds.
using RowCheck = bool (*)(const QStringList &fields);
// The rows of a list answer (rows(), with every row ended by "|") that pass check; the debug
// log notes, under the action's name, how many were skipped. A refusal has no rows and has not
// failed.
[[nodiscard]] ListRead readRows(const QString &answer, int fieldCount, RowCheck check, QStringView action);

} // namespace ServiceAnswer
