#pragma once
// The new-group form: a name and the members, starting with the creator, sent as one new-group
// request by "Grup Oluştur". Nothing of an abandoned form is sent; each opening starts afresh.
// After a created group it tells the shell "newProjectSuccess".

#include "modules/task_manager/screen/GroupForm.h"

class GroupNew : public GroupForm {
    Q_OBJECT
public:
    GroupNew();

    // An empty name and the creator as the only member; then shown.
    void initialize() override;
    // The close icon: hides, sends nothing.
    void backClick() override;

protected:
    void editName() override;
    void buttonTapped() override;
};
