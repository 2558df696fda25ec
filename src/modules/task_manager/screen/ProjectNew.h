#pragma once
// The new-project form: fills new_project (name, people, due date, description, target, groups),
// checks it and tells its owner "NewProjectDataSuccess", or "NewProjectBackClose" when closed.
// It never hides itself and sends nothing: each screen that creates projects owns one and sends
// the project through ProjectCreate. The people, group and target lists open over it.

#include "component/DatePickerHold.h"
#include "component/Screen.h"

#include <QPointer>

class ListLoader;
class NavigationBar;
class ProjectNewAssignedUser;
class ProjectNewGroupEdit;
class ProjectNewTargetEdit;
namespace platform {
class TouchEvent;
}

class ProjectNew : public Screen {
    Q_OBJECT
public:
    ProjectNew();

    // A fresh new_project (due today; the target of target_list_id when one is set); then shown.
    void initialize() override;
    // Hides the form and its three lists.
    void disposeTemporarily() override;
    // Tells the owner "NewProjectBackClose".
    void backClick() override;

    [[nodiscard]] ListLoader *body() const;
    [[nodiscard]] ProjectNewAssignedUser *assignedList() const;
    [[nodiscard]] ProjectNewGroupEdit *groupList() const;
    [[nodiscard]] ProjectNewTargetEdit *targetList() const;

protected:
    void onAddedToStage() override;

private:
    void send(const QString &message);
    void onTouch(platform::TouchEvent &e);
    void onList(const QString &message);
    void rebuild();
    void editText(bool name);
    void openDate();
    void check();
    [[nodiscard]] QList<Screen *> lists() const;

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    QPointer<ProjectNewAssignedUser> m_assigned;
    QPointer<ProjectNewGroupEdit> m_group;
    QPointer<ProjectNewTargetEdit> m_target;
    // The date picker while this form listens to it.
    DatePickerHold m_date;
};
