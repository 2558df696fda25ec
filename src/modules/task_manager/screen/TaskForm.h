#pragma once
// What every form of the task module is: a screen whose taps go to onTouch, that talks to its
// owner with data messages, draws its body from its record and, at sign-out, moves its session
// on (so a later answer is dropped) and forgets what it showed.

#include "component/Screen.h"

#include <QPointer>

class ListLoader;
class NavigationBar;
namespace platform {
class TouchEvent;
}

class TaskForm : public Screen {
    Q_OBJECT
public:
    // A data message to the owner.
    void send(const QString &message);

    [[nodiscard]] ListLoader *body() const;

protected:
    explicit TaskForm(const QString &name);

    virtual void onTouch(platform::TouchEvent &e) = 0;
    // The body drawn again from the record.
    virtual void rebuild();
    // At sign-out, once the session has moved on; the record is blank by now, so by default
    // the form hides and the body drops what it showed.
    virtual void forget();
    // Bumped at sign-out.
    [[nodiscard]] const int &session() const { return m_session; }

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;

private:
    int m_session = 0;
};
