#pragma once
// The new-task form: fills new_task (name, people, due date, description, groups, copied
// people), checks it and tells its owner "NewTaskDataSuccess", or "NewTaskBackClose" when
// closed. It never hides itself and sends nothing: each screen that creates tasks owns one
// and sends the task. The people, copied-people and group lists open over it.

#include "component/DatePickerHold.h"
#include "modules/task_manager/screen/TaskForm.h"

#include <QPointer>

class TaskNewAssignedUser;
class TaskNewCCUser;
class TaskNewGroupEdit;

class TaskNew : public TaskForm {
    Q_OBJECT
public:
    TaskNew();

    // A fresh new_task, with the preset group ("id~name") and due date (today when none); then shown.
    void initialize(const QString &group = QString(), const QString &date = QString());
    // Shown again as it was left: new_task keeps what was typed.
    void reopen();
    void disposeTemporarily() override;
    // Tells the owner "NewTaskBackClose".
    void backClick() override;

    [[nodiscard]] TaskNewAssignedUser *assignedList() const;
    [[nodiscard]] TaskNewCCUser *ccList() const;
    [[nodiscard]] TaskNewGroupEdit *groupList() const;

    // The form's text of a day: four-digit year, two-digit month, day without a leading zero.
    [[nodiscard]] static QString dateText(const QDate &day);
    // Today on the app's clock: the day a new record is due unless its opener gives one.
    [[nodiscard]] static QDate today();

protected:
    void onAddedToStage() override;

private:
    using Screen::initialize;
    void onTouch(platform::TouchEvent &e) override;
    void editText(bool name);
    void openDate();
    void check();

    QPointer<TaskNewAssignedUser> m_assigned;
    QPointer<TaskNewCCUser> m_cc;
    QPointer<TaskNewGroupEdit> m_group;
    // The date picker while this form listens to it.
    DatePickerHold m_date;
};
