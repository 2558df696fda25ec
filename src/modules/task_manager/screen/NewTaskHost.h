#pragma once
// A task screen that creates tasks with its own new-task form, opened from the "+" in the
// corner over the module's bottom bar. The form's messages and its list rows' taps come to
// onChild; it talks to the shell with data messages only.

#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"

#include <QPointer>

namespace platform {
class Node;
}
class TaskNew;

class NewTaskHost : public Screen {
    Q_OBJECT
public:
    // A data message to the shell.
    void send(const QString &message);

    [[nodiscard]] bool plusShown() const;
    [[nodiscard]] TaskNew *form() const { return m_form; }

protected:
    explicit NewTaskHost(const QString &name);

    // The "+", its hit area named hitName.
    void addPlus(const QString &hitName);
    // The form, hidden until opened.
    void addForm();
    // The rows of a list tell onChild.
    void listen(platform::Node *list);
    // "NewTask" opens the form; its closing hides it; its filled task is sent; any other
    // message is a row's tap, which opens the details.
    void onChild(const QString &message);
    // The alert offering the list's load again.
    void askRetry();

    virtual void openForm() = 0;
    virtual void load() = 0;
    // Whether the answer to a task sent now still counts when it comes.
    [[nodiscard]] virtual LatestLoad::Guard createGuard() const;

    QPointer<platform::Node> m_plus;
    QPointer<TaskNew> m_form;

private:
    void create();
};
