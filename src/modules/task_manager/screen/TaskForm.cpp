/*
 * Gives task forms their shared plumbing: messages to the owner, the first sorting of taps and the
 * blanking at sign-out. A concrete form handles taps in onTouch and may pass names to bodyTap to
 * settle the bar's controls first. Forgetting ends in rebuild, so a form that overrides rebuild
 * also changes what sign-out and a closing cover do.
 */
#include "TaskForm.h"

#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "platform/Event.h"
#include "theme/navigationBar/NavigationBar.h"

TaskForm::TaskForm(const QString &name) : Screen(name)
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // The registered callback may outlive the form, so it holds a weak pointer and does nothing
    // once the form is gone.
    QPointer<TaskForm> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        self->forget();
    });
}

void TaskForm::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

ListLoader *TaskForm::body() const
{
    return m_list;
}

bool TaskForm::bodyTap(const QString &name, const QString &back, const QString &button,
                       const std::function<void()> &pressed)
{
    if (name == back) {
        backClick();
        return false;
    }
    if (name == button) {
        pressed();
        return false;
    }
    // A drag of the body is no tap on the band it ends over.
    return m_list && !m_list->scrollListMoving();
}

void TaskForm::rebuild()
{
    if (m_list)
        m_list->initialize(1);
}

void TaskForm::coverWith(Screen *list, const QString &hidden)
{
    addChild(list);
    list->disposeTemporarily();
    list->addEventListener(ListRow::DATA, [this, list, hidden](platform::Event &e) {
        if (static_cast<platform::DataEvent &>(e).data != hidden)
            return;
        list->disposeTemporarily();
        rebuild();
    });
}

void TaskForm::forget()
{
    disposeTemporarily();
    rebuild();
}
