#pragma once
// What the two target forms share: the dark bar with its close icon, the body drawn from
// new_target, and the name and description dialogs and the date picker that feed it. Each form
// decides what a saved value does: the new form keeps it in the record, the edit form sends it.

#include "component/DatePickerHold.h"
#include "component/Screen.h"

#include <QPointer>

class ListLoader;
class NavigationBar;
namespace platform {
class TouchEvent;
}

class WorkingAreaTargetForm : public Screen {
    Q_OBJECT
public:
    // Hides the form; its open date picker goes with it.
    void disposeTemporarily() override;
    // A data message to the owner.
    void send(const QString &message);

    [[nodiscard]] ListLoader *body() const;

protected:
    WorkingAreaTargetForm(const QString &name, const QString &title);

    void onAddedToStage() override;
    // The body drawn again from new_target.
    void rebuild();
    // The name or description dialog, filled with text.
    void editText(bool name, const QString &text);
    // A session counter: bumped at sign-out, so a later answer is dropped.
    [[nodiscard]] const int &session() const { return m_session; }

    virtual void textSaved(bool name, const QString &text) = 0;
    virtual void dateSaved(const QString &text) = 0;
    // A tap on a control of the form other than the body's and the close icon.
    virtual void controlTapped(const QString &name) = 0;

    QPointer<NavigationBar> m_bar;

private:
    void onTouch(platform::TouchEvent &e);
    void openDate();

    QString m_title;
    QPointer<ListLoader> m_list;
    DatePickerHold m_date;
    int m_session = 0;
};
