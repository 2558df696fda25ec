#pragma once
// The action sheet of the task module's screens with a message line: besides the choice it tells
// when the sheet has closed either way, so that the line's native field, which lies above
// everything, can step aside while the sheet is up.

#include "screens/dialog/ActionSheet.h"

namespace TaskSheet {

// chosen gets the entry counted from 1; closed runs once, after a choice or a cancel, before chosen.
void show(const QString &title, const QList<ActionSheet::Action> &entries, std::function<void(const QString &)> chosen,
          std::function<void()> closed);

} // namespace TaskSheet
