#pragma once
// A create, change or delete whose answer was lost may still have gone through, and the service
// has no request key that makes a second send harmless. So before the staff member can send
// again, the screen asks its own load once more and a matcher per action reads from it whether
// the action was carried out.

#include "net/service/PhpData.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace LostAnswer {

enum class Kind { Create, Change, Delete };
enum class Outcome {
    Done,    // the load shows the action carried out: as if its answer had come
    NotDone, // the load shows it was not: safe to send again
    Unknown, // the load failed too
};

// Whether a loaded answer shows the action carried out; nothing when the answer does not read.
using Matcher = std::function<std::optional<bool>(const QString &answer)>;

// What a load's answer tells (nullptr: the load failed).
[[nodiscard]] Outcome outcomeOf(const QString *answer, const Matcher &matcher);

// Sends the load (pairs to the main endpoint) and reports what it tells. Nothing is reported
// once context is gone or the staff member has signed out since.
void check(QObject *context, const RequestPairs &load, Matcher matcher, std::function<void(Outcome)> then);

// The connection alert for an outcome that is no success, saying what is known.
void alert(Kind kind, Outcome outcome, std::function<void()> onClose = {});

// The answer of a send that counts as lost rather than refused: empty, or neither its success
// text nor "r=x" (half an answer, garbage).
[[nodiscard]] bool isLost(const QString &answer, const QString &success);

} // namespace LostAnswer
