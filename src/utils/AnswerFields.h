#pragma once
// The kinds of field the service's answers hold, and how a field reads as its kind. The
// protocol has no checksum, so a garbled or foreign answer is told from a real one by its
// fields: a row whose typed fields do not read is no row. One set, shared by every reader.

#include <QStringView>

namespace AnswerFields {

// An id or registration number: 1 to 20 digits.
[[nodiscard]] bool isId(QStringView field);
// A count: 1 to 9 digits.
[[nodiscard]] bool isCount(QStringView field);
// An amount as the service writes it: digits with an optional "-" and an optional "." part.
[[nodiscard]] bool isAmount(QStringView field);
// A coordinate as decimal text ("-" and "." allowed); "" where the format allows none.
[[nodiscard]] bool isCoordinate(QStringView field);
// A day "YYYY-MM-DD" that is a real day, or "0000-00-00" when zeroAllowed.
[[nodiscard]] bool isDate(QStringView field, bool zeroAllowed = false);
// A time "HH:MM:SS" (or "HH:MM" when secondsOptional).
[[nodiscard]] bool isTime(QStringView field, bool secondsOptional = false);
// A day and a time joined by one blank; "0000-00-00 00:00:00" when zeroAllowed.
[[nodiscard]] bool isDateTime(QStringView field, bool zeroAllowed = false);
// A day, with or without its time.
[[nodiscard]] bool isDateOrDateTime(QStringView field, bool zeroAllowed = false);
// "0" or "1".
[[nodiscard]] bool isFlag(QStringView field);
// A status code: 1 to 3 digits (the sets are the readers').
[[nodiscard]] bool isCode(QStringView field);
// Free text as the service sends it: no control characters but tab, and no U+FFFD (what
// undecodable bytes become).
[[nodiscard]] bool isText(QStringView field);
// A message of the service to show as it is: text without markup, not empty.
[[nodiscard]] bool isMessage(QStringView field);

} // namespace AnswerFields
