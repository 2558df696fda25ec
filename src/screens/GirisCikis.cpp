/*
 * Shows three ListLoader lists in the same place, one at a time, under a navigation bar and with a
 * tab bar. Taps are told apart by target name in one handler, and a tab's name goes to menuSelect,
 * which hides the lists, notes the name in menu_screen and initializes the chosen list. Opening
 * the screen and a size change while it is visible take the same path, so the list shown is built
 * anew each time. The children exist only once drawGame has run, hence the null tests on the
 * QPointers.
 */
#include "GirisCikis.h"

#include "component/DrawRoundRect.h"
#include "component/ListLoader.h"
#include "component/SelfServiceTabBar.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/pdks/GirisListClip.h"
#include "screens/pdks/MazaretListClip.h"
#include "screens/pdks/UyarilarListClip.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBarLoader.h"

GirisCikis::GirisCikis() : Screen(QStringLiteral("GirisCikis"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        // A tab button is named after its tab plus "_btn", so cutting four characters gives the
        // key list() expects: "mazaret_btn" becomes "mazaret".
        if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("karekod_btn"))
            kareKodClick();
        else if (name == QLatin1String("giris_btn") || name == QLatin1String("mazaret_btn") ||
                 name == QLatin1String("uyari_btn"))
            menuSelect(name.chopped(4));
    });
    QPointer<GirisCikis> self(this);
    // The callback is handed over to User_db and may run when this screen is gone, so it reaches
    // the lists through a QPointer. The drafts are cleared by a static call and need no screen.
    User_db::registerForget([self] {
        UyarilarListClip::forgetDrafts();
        if (self) {
            for (ListLoader *l : {self->giris_mc.data(), self->mazaret_mc.data(), self->uyari_mc.data()}) {
                if (l)
                    l->disposeTemporarily();
            }
        }
    });
}

void GirisCikis::onAddedToStage()
{
    drawGame();
}

void GirisCikis::drawGame()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    // screenSizeUpdate passes the same two margins to updateHeight, so a change here has to be
    // made there too.
    const double tabs = px(100);
    giris_mc = new ListLoader(App::navigation_height, tabs, rowClass<GirisListClip>(), 1);
    mazaret_mc = new ListLoader(App::navigation_height, tabs, rowClass<MazaretListClip>(), 1);
    uyari_mc = new ListLoader(App::navigation_height, tabs, rowClass<UyarilarListClip>(), 1);
    for (ListLoader *l : {giris_mc.data(), mazaret_mc.data(), uyari_mc.data()}) {
        addChild(l);
        l->disposeTemporarily();
    }
    giris_mc->setName(QStringLiteral("giris_mc"));
    mazaret_mc->setName(QStringLiteral("mazaret_mc"));
    uyari_mc->setName(QStringLiteral("uyari_mc"));

    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("PDKS"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"), QStringLiteral("KareKodIcon"), QStringLiteral("karekod_btn"));
    addChild(m_bar);

    m_tabs = new SelfServiceTabBar({{QStringLiteral("giris"), QStringLiteral("Giriş Çıkışlar"), QStringLiteral("cardIcon"),
                                     QStringLiteral("cardFillIcon")},
                                    {QStringLiteral("mazaret"), QStringLiteral("Mazaretler"), QStringLiteral("penIcon"),
                                     QStringLiteral("penFillIcon")},
                                    {QStringLiteral("uyari"), QStringLiteral("Uyarılar"), QStringLiteral("alertTimeIcon"),
                                     QStringLiteral("alertTimeFillIcon")}},
                                    QStringLiteral("menu_content"));
    addChild(m_tabs);
    menu_screen = QStringLiteral("giris");
}

ListLoader *GirisCikis::list(const QString &tab) const
{
    if (tab == QLatin1String("giris"))
        return giris_mc;
    if (tab == QLatin1String("mazaret"))
        return mazaret_mc;
    if (tab == QLatin1String("uyari"))
        return uyari_mc;
    return nullptr;
}

void GirisCikis::initialize()
{
    // The home screen leaves the count of open warnings on the attendance tile.
    const Menu_db::Item *tile = Menu_db::tile(Menu_db::PDKS_TILE);
    // With 2 open warnings the warnings tab opens; with 0, or without the tile, the tab in
    // menu_screen does. menuSelect stores the warnings tab as well, so it stays the remembered one
    // until another is chosen.
    const int warnings = tile ? tile->count : 0;
    setVisible(true);
    menuSelect(warnings > 0 ? QStringLiteral("uyari") : menu_screen);
}

void GirisCikis::menuSelect(const QString &name)
{
    ListLoader *chosen = list(name);
    // An unknown name changes nothing: the list on show and menu_screen stay as they are. A call
    // before drawGame also ends here, because the lists are still null.
    if (!chosen)
        return;
    if (m_tabs)
        m_tabs->select(name);
    for (ListLoader *l : {giris_mc.data(), mazaret_mc.data(), uyari_mc.data()}) {
        if (l)
            l->disposeTemporarily();
    }
    menu_screen = name;
    chosen->initialize();
}

void GirisCikis::disposeTemporarily()
{
    Screen::disposeTemporarily();
    for (ListLoader *l : {giris_mc.data(), mazaret_mc.data(), uyari_mc.data()}) {
        if (l)
            l->disposeTemporarily();
    }
}

void GirisCikis::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("GirisClose"));
}

void GirisCikis::kareKodClick()
{
    NavigationEvent::raise(this, QStringLiteral("KareKodStart"), {{QStringLiteral("msg"), QStringLiteral("pdks")}});
}

void GirisCikis::screenSizeUpdate()
{
    if (m_bg)
        DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    if (m_bar)
        m_bar->screenSizeUpdate();
    if (m_tabs)
        m_tabs->screenSizeUpdate();
    for (ListLoader *l : {giris_mc.data(), mazaret_mc.data(), uyari_mc.data()}) {
        if (l) {
            l->updateHeight(App::navigation_height, px(100));
            // Hidden lists are not rebuilt for the new size here; only the chosen one is, below,
            // and on a hidden screen that waits for initialize.
            l->disposeTemporarily();
        }
    }
    if (isVisible())
        menuSelect(menu_screen);
}
