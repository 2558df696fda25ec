#pragma once
// The project settings form's details answer (details-project): the people and groups of a
// project, as name lists of the form's record.

#include <QString>
#include <optional>

namespace ProjectDetail {

struct Assignments {
    QString people; // a name list of registration numbers and names
    QString groups; // a name list of group ids and names
};

// Pieces joined by "#", each "record id~assignee id~assignee name~type": type "0" a person, "1"
// a group, in answer order, each id once. Pieces of another type, short ones and ones without
// an assignee id are skipped; "" has none. An answer beginning with "r=" is a refusal: nullopt.
[[nodiscard]] std::optional<Assignments> read(const QString &answer);

} // namespace ProjectDetail
