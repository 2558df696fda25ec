/*
 * Builds and runs the frame that the group forms share. The texts, icon and colour come from a
 * Look, while the name and button taps go to the subclass through editName and buttonTapped. The
 * body keeps no data of its own, so after a change in the store rebuild must be called to make it
 * visible. The member list reports its closing with "projectUserBack", which triggers that
 * rebuild.
 */
#include "GroupForm.h"

#include "FormFlow.h"
#include "GroupUser.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/list/GroupNewList.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBar.h"

// The base class is initialized first, so look.name is read before look is moved into m_look.
GroupForm::GroupForm(Look look) : Screen(look.name), m_look(std::move(look))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<GroupForm> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

QString GroupForm::title() const
{
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : m_look.title;
}

void GroupForm::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void GroupForm::onAddedToStage()
{
    m_list = FormFlow::body(this, App::bottom_height, rowClass<GroupNewList>(), QStringLiteral("group_new_list"));
    m_bar = FormFlow::bar(this, m_look.title, QStringLiteral("projectNewBack_btn"));
    // Two device pixels, so the line stays a line at any scale.
    FormFlow::band(this, {.text = m_look.button,
                          .button = QStringLiteral("btnNew_btn"),
                          .line = 2,
                          .part = QStringLiteral("button"),
                          .icon = m_look.icon,
                          .colour = m_look.colour});

    m_users = new GroupUser(m_look.userMode);
    addChild(m_users);
    m_users->disposeTemporarily();
    m_users->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        if (static_cast<platform::DataEvent &>(e).data == QLatin1String("projectUserBack"))
            rebuild();
    });
}

void GroupForm::open()
{
    // The member list may still be up from the last use and would cover the freshly opened form.
    if (m_users)
        m_users->disposeTemporarily();
    rebuild();
    Screen::initialize();
}

void GroupForm::rebuild()
{
    if (!m_list)
        return;
    m_list->setVisible(true);
    // The whole body is a single row, so drawing it again means initializing the list with a count
    // of 1.
    m_list->initialize(1);
}

void GroupForm::onTouch(platform::TouchEvent &e)
{
    // Taps inside the member list are its own.
    if (m_users && e.target() && (e.target() == m_users || m_users->isAncestorOf(e.target())))
        return;
    // The close icon and the button band are handled before the scroll check, so they respond even
    // while the body is moving.
    const QString name = e.targetName();
    if (name == QLatin1String("projectNewBack_btn")) {
        backClick();
        return;
    }
    if (name == QLatin1String("btnNew_btn")) {
        buttonTapped();
        return;
    }
    // A drag of the body is no tap on the block it ends over.
    if (!m_list || m_list->scrollListMoving())
        return;
    if (name == QLatin1String("editName_btn"))
        editName();
    else if (name == QLatin1String("editAssigned_btn") && m_users)
        m_users->initialize(QStringLiteral("Gruptaki Kişileri Düzenle"), Task_db::project_user_data);
}

void GroupForm::forget()
{
    if (m_list)
        m_list->clear();
    if (m_users)
        m_users->disposeTemporarily();
    // Hides the form as well, since it would otherwise stay up with the fields of a user who is
    // gone.
    disposeTemporarily();
}
