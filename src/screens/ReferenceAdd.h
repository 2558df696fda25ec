#pragma once
// Adding a member to the signed-in staff member's references by member number, from the
// reference screens: the dialog, the request and the reading of its answer.

#include "net/service/PhpData.h"

#include <QString>
#include <functional>

namespace ReferenceAdd {

// The dialog with typed in it; done gets whether it was confirmed and the number.
void ask(const QString &typed, std::function<void(bool confirmed, const QString &number)> done);

// add-to-reg-reference for the number.
[[nodiscard]] RequestPairs request(const QString &number);

// "r=x" (no such member) and a blank answer show their alert, which closes to again, and give
// false; any other answer is the added member's name, shown in a toast, and gives true.
bool added(const QString &answer, const std::function<void()> &again);

} // namespace ReferenceAdd
