#pragma once
// What the new-group form and the group editor share: the dark bar with its close icon, the
// body drawn from the store's group fields (name, members), the coloured button band at the
// bottom, and the member list over them. The two differ in what the name dialog, the button and
// the close icon do.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/screen/GroupUser.h"

#include <QPointer>

class NavigationBar;
namespace platform {
class TouchEvent;
}

class GroupForm : public Screen {
    Q_OBJECT
public:
    [[nodiscard]] GroupUser *members() const { return m_users; }
    [[nodiscard]] ListLoader *body() const { return m_list; }
    [[nodiscard]] QString title() const;
    // A data message to the shell.
    void send(const QString &message);

protected:
    struct Look {
        QString name, title, button, icon;
        quint32 colour;
        QString userMode;
    };
    explicit GroupForm(Look look);

    void onAddedToStage() override;
    // Draws the body again from the store and shows the form.
    void open();
    void rebuild();
    virtual void editName() = 0;
    virtual void buttonTapped() = 0;
    // An answer of the earlier session changes nothing.
    LatestLoad m_session;

private:
    void onTouch(platform::TouchEvent &e);
    void forget();

    Look m_look;
    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    QPointer<GroupUser> m_users;
};
