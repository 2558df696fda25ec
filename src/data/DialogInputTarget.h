#pragma once
// What Dialog_db needs of the one text-input dialog: the dialog registers itself in
// Dialog_db::input and opens with the parameters stored there.

class DialogInputTarget {
public:
    virtual ~DialogInputTarget() = default;
    // Opens the dialog with the current values of Dialog_db.
    virtual void initialize() = 0;
};
