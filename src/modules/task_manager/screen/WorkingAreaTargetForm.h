#pragma once
// What the two target forms share: the dark bar with its close icon, the body drawn from
// new_target, and the name and description dialogs and the date picker that feed it. Each form
// decides what a saved value does: the new form keeps it in the record, the edit form sends it.

#include "component/DatePickerHold.h"
#include "modules/task_manager/screen/TaskForm.h"

class WorkingAreaTargetForm : public TaskForm {
    Q_OBJECT
public:
    // Hides the form; its open date picker goes with it.
    void disposeTemporarily() override;

protected:
    WorkingAreaTargetForm(const QString &name, const QString &title);

    void onAddedToStage() override;
    // The name or description dialog, filled with text.
    void editText(bool name, const QString &text);

    virtual void textSaved(bool name, const QString &text) = 0;
    virtual void dateSaved(const QString &text) = 0;
    // A tap on a control of the form other than the body's and the close icon.
    virtual void controlTapped(const QString &name) = 0;

private:
    void onTouch(platform::TouchEvent &e) override;
    void openDate();

    QString m_title;
    DatePickerHold m_date;
};
