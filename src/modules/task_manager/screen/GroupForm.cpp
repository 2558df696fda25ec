#include "GroupForm.h"

#include "GroupUser.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/list/GroupNewList.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"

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
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_list = new ListLoader(top, bottom, rowClass<GroupNewList>(), 1);
    m_list->setName(QStringLiteral("group_new_list"));
    addChild(m_list);
    m_list->disposeTemporarily();

    m_bar = new NavigationBar(top, m_look.title, QStringLiteral("icon_close_32"), QStringLiteral("projectNewBack_btn"));
    addChild(m_bar);
    m_bar->colorChange(0x222B37, 0xFFFFFF);

    // The button band: a line along its top, the icon and the text centred.
    const double y = App::height - bottom;
    Create::movie_clip(this, QStringLiteral("button_bg"), 0xFFFFFF, QRectF(0, y, App::width, bottom), 1);
    // Two device pixels, so the line stays a line at any scale.
    Create::movie_clip(this, QStringLiteral("button_line"), m_look.colour, QRectF(0, y, App::width, 2), 1);
    platform::Label *label =
        Create::text_field(this, QStringLiteral("button_txt"), m_look.button, Theme::fontSize(2),
                           platform::Label::Align::Left, Theme::regularFontName, m_look.colour,
                           QRectF(0, y, App::width, bottom));
    platform::Symbol *icon = Create::icon(this, m_look.icon, QStringLiteral("button_icon"), 1, QRectF(), false, true,
                                          true, m_look.colour, IconSize::SMALL);
    if (label && icon) {
        const double gap = px(12);
        const double x = (App::width - (icon->width() + gap + label->textWidth())) / 2;
        icon->setXY(x, y + bottom / 2 - icon->height() / 2);
        label->setX(x + icon->width() + gap);
    }
    Create::movie_clip(this, QStringLiteral("btnNew_btn"), 0x000000, QRectF(0, y, App::width, bottom), 0, true);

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
    m_list->initialize(1);
}

void GroupForm::onTouch(platform::TouchEvent &e)
{
    // Taps inside the member list are its own.
    if (m_users && e.target() && (e.target() == m_users || m_users->isAncestorOf(e.target())))
        return;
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
    ++m_session;
    if (m_list)
        m_list->clear();
    if (m_users)
        m_users->disposeTemporarily();
    disposeTemporarily();
}
