#include "ListPage.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/User_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

ListPage::ListPage(const QString &name) : Screen(name)
{
    onTap([this](platform::TouchEvent &e) {
        if (e.targetName() == QLatin1String("back_btn"))
            backClick();
    });
    QPointer<ListPage> self(this);
    User_db::registerForget([self] {
        if (self)
            self->hideRows();
    });
}

void ListPage::addGround()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
}

void ListPage::addEmpty()
{
    m_empty = new platform::Label(QStringLiteral("empty_txt"));
    addChild(m_empty);
    m_empty->setVisible(false);
}

void ListPage::addBar(const QString &title)
{
    m_bar = new NavigationBarLoader(App::navigation_height, title, QStringLiteral("BackIcon"), QStringLiteral("back_btn"));
    addChild(m_bar);
}

void ListPage::drawGround(const QString &emptyText)
{
    DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    CreateTextField::action(m_empty, emptyText, px(32 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::regular.fontName, App::width - px(60), 0, px(30),
                            App::navigation_height + px(80), 0x323232);
}
