#pragma once
// The new-project form: fills new_project (name, people, due date, description, target, groups),
// checks it and tells its owner "NewProjectDataSuccess", or "NewProjectBackClose" when closed.
// It never hides itself and sends nothing: each screen that creates projects owns one and sends
// the project through ProjectCreate. The people, group and target lists open over it.

#include "component/DatePickerHold.h"
#include "modules/task_manager/screen/TaskForm.h"

#include <QPointer>

class ProjectNewAssignedUser;
class ProjectNewGroupEdit;
class ProjectNewTargetEdit;

class ProjectNew : public TaskForm {
    Q_OBJECT
public:
    ProjectNew();

    // A fresh new_project (due today; the target of target_list_id when one is set); then shown.
    void initialize() override;
    // Hides the form and its three lists.
    void disposeTemporarily() override;
    // Tells the owner "NewProjectBackClose".
    void backClick() override;

    [[nodiscard]] ProjectNewAssignedUser *assignedList() const;
    [[nodiscard]] ProjectNewGroupEdit *groupList() const;
    [[nodiscard]] ProjectNewTargetEdit *targetList() const;

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e) override;
    void editText(bool name);
    void openDate();
    void check();
    [[nodiscard]] QList<Screen *> lists() const;

    QPointer<ProjectNewAssignedUser> m_assigned;
    QPointer<ProjectNewGroupEdit> m_group;
    QPointer<ProjectNewTargetEdit> m_target;
    // The date picker while this form listens to it.
    DatePickerHold m_date;
};
