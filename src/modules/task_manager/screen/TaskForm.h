#pragma once
// What every form of the task module is: a screen whose taps go to onTouch, that talks to its
// owner with data messages, draws its body from its record and, at sign-out, moves its session
// on (so a later answer is dropped) and forgets what it showed.

#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"

#include <QPointer>
#include <functional>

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
    // The bar's back control closes the form and its button runs pressed; otherwise true when
    // the tap may be one on a band of the body.
    [[nodiscard]] bool bodyTap(const QString &name, const QString &back, const QString &button,
                               const std::function<void()> &pressed);
    // The body drawn again from the record.
    virtual void rebuild();
    // At sign-out, once the session has moved on; the record is blank by now, so by default
    // the form hides and the body drops what it showed.
    virtual void forget();
    // Puts list over the form (above the body and the bars), hidden till it opens; once it
    // says hidden, it hides and the body is drawn again.
    template <class List>
    List *cover(List *list, const QString &hidden)
    {
        coverWith(list, hidden);
        return list;
    }
    // Holds while the form lives and no sign-out came since.
    [[nodiscard]] LatestLoad::Guard session() const { return m_requests.session(); }

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    // The form's own requests; forgotten at sign-out.
    LatestLoad m_requests;

private:
    void coverWith(Screen *list, const QString &hidden);
};
