#pragma once
// The group editor over the group of project_edit_id: renames it at once, opens its member
// list (whose changes go out at once too) and lets the staff member leave it. Closing it, or a
// leave that went through, tells the shell "LeaveGroupSuccess", so the groups load again.

#include "modules/task_manager/screen/GroupForm.h"

class GroupNewEdit : public GroupForm {
    Q_OBJECT
public:
    GroupNewEdit();

    // Drawn from the store's group fields; then shown.
    void initialize() override;
    // The close icon: "LeaveGroupSuccess", then hidden.
    void backClick() override;

protected:
    void editName() override;
    void buttonTapped() override;

private:
    // The name dialog preset to text.
    void askName(const QString &text);
    void rename(const QString &name);
    void leave();
};
