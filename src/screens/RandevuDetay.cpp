/*
 * Shows one member, taken from Profile_db, in three tabs of which one is on view at a time.
 * initialize() rebuilds the contact and form rows and opens the form; menuSelect() then switches
 * tabs and keeps m_tab, m_right and the bar's right button in step. The tap handler and
 * screenSizeUpdate() read those two strings back. Profile_db has to be filled before the screen
 * opens, since the title, the phone button and the directions all come from it.
 */
#include "RandevuDetay.h"

#include "component/DrawRoundRect.h"
#include "data/Profile_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/AppLifecycle.h"
#include "platform/Event.h"
#include "screens/Profile.h"
#include "screens/maps/MapsControl.h"
#include "screens/randevu/Adres.h"
#include "screens/randevu/Form.h"
#include "settings/App.h"
#include "settings/SettingsFile.h"
#include "utils/PhoneDial.h"

#include <QUrl>

namespace {

// Searches the node and then its children depth first and returns the first match, or null.
// Callers need not know how deep below the list a row sits.
template <class Row>
Row *findRow(platform::Node *node)
{
    if (!node)
        return nullptr;
    if (auto *row = qobject_cast<Row *>(node))
        return row;
    for (platform::Node *child : node->children()) {
        if (Row *row = findRow<Row>(child))
            return row;
    }
    return nullptr;
}

} // namespace

RandevuDetay::RandevuDetay() : Screen(QStringLiteral("RandevuDetay"))
{
    // The two right-button names count only while m_right says that button is on show, so a tap
    // carrying the name of an earlier tab's button does nothing.
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("adres_btn"))
            menuSelect(QStringLiteral("adres"));
        else if (name == QLatin1String("harita_btn"))
            menuSelect(QStringLiteral("harita"));
        else if (name == QLatin1String("form_btn"))
            menuSelect(QStringLiteral("form"));
        else if (name == QLatin1String("phone_btn") && m_right == name)
            telefonAra();
        else if (name == QLatin1String("maps_btn") && m_right == name)
            mapsApplicationStart();
    });
    QPointer<RandevuDetay> self(this);
    // What was typed into the form and the contact tab goes with the session.
    User_db::registerForget([self] {
        if (!self || !self->m_adresList)
            return;
        // Fresh rows take the place of the old ones, then both lists are hidden. Clearing m_tab
        // keeps a later resize from bringing a tab back, as screenSizeUpdate() reopens one only
        // when m_tab is set.
        self->rebuildTabs();
        self->m_adresList->disposeTemporarily();
        self->m_formList->disposeTemporarily();
        self->m_tab.clear();
    });
}

void RandevuDetay::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    const double foot = px(SelfServiceTabBar::HEIGHT);
    m_adresList = new ListLoader(App::navigation_height, foot, rowClass<randevu::Adres>(), 1);
    addChild(m_adresList);
    m_adresList->disposeTemporarily();
    m_formList = new ListLoader(App::navigation_height, foot, rowClass<randevu::Form>(), 1);
    addChild(m_formList);
    m_formList->disposeTemporarily();
    m_maps = new profiles::Maps;
    addChild(m_maps);
    m_maps->disposeTemporarily();
    m_tabs = new SelfServiceTabBar({{QStringLiteral("adres"), QStringLiteral("İletişim Bilgileri"), QStringLiteral("HomeIcon"),
                                     QStringLiteral("HomeFillIcon")},
                                    {QStringLiteral("harita"), QStringLiteral("Haritada Gör"), QStringLiteral("MapsIcon"),
                                     QStringLiteral("MapsFillIcon")},
                                    {QStringLiteral("form"), QStringLiteral("Randevu Al"), QStringLiteral("FormIcon"),
                                     QStringLiteral("FormFillIcon")}});
    addChild(m_tabs);
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Üye Bilgileri"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"), QStringLiteral("PhoneIcon"), QStringLiteral("phone_btn"));
    addChild(m_bar);
    m_bar->btnShowControl(false, false);
    screenSizeUpdate();
}

void RandevuDetay::screenSizeUpdate()
{
    if (!m_bg)
        return;
    DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    if (m_bar)
        m_bar->screenSizeUpdate();
    if (m_tabs)
        m_tabs->screenSizeUpdate();
    const double foot = px(SelfServiceTabBar::HEIGHT);
    m_adresList->updateHeight(App::navigation_height, foot);
    m_formList->updateHeight(App::navigation_height, foot);
    if (isVisible() && !m_tab.isEmpty()) {
        // Rebuilding comes first: menuSelect() then hides both lists and shows the tab named in
        // m_tab, whatever the rebuild left visible.
        rebuildTabs();
        menuSelect(m_tab);
    } else if (m_bar) {
        m_bar->btnShowControl(false, !m_right.isEmpty());
    }
}

void RandevuDetay::rebuildTabs()
{
    m_adresList->initialize(1);
    m_formList->initialize(1);
}

// Null while the list holds no such row, so callers have to check the result.
randevu::Form *RandevuDetay::form() const
{
    return findRow<randevu::Form>(m_formList);
}

randevu::Adres *RandevuDetay::adres() const
{
    return findRow<randevu::Adres>(m_adresList);
}

void RandevuDetay::initialize()
{
    if (m_bar)
        m_bar->titleUpdate(Profile_db::NAME);
    if (m_adresList) {
        rebuildTabs();
        menuSelect(QStringLiteral("form"));
    }
    Screen::initialize();
}

// Hides all three tabs and clears the right button first, then sets up the chosen one, so nothing
// of the former tab stays on view. On a resize the argument is a reference to m_tab itself, so
// m_tab must not be cleared or changed here before the last use of tab.
void RandevuDetay::menuSelect(const QString &tab)
{
    if (!m_bar)
        return;
    m_tabs->select(tab);
    m_maps->disposeTemporarily();
    m_formList->disposeTemporarily();
    m_adresList->disposeTemporarily();
    m_bar->btnShowControl(false, false);
    m_right.clear();
    m_tab = tab;
    if (tab == QLatin1String("harita")) {
        // The coordinates found by this showing give the button at the next one.
        const bool known = Profile_db::LAT != 0;
        m_maps->initialize();
        if (known) {
            m_bar->changeIcon(false, QStringLiteral("TreasureMapIcon"), QStringLiteral("maps_btn"));
            m_right = QStringLiteral("maps_btn");
        }
    } else {
        // The rows were built by rebuildTabs(), so showing the list is enough. A name other than
        // "adres" and "harita" ends at the form.
        if (tab == QLatin1String("adres"))
            m_adresList->setVisible(true);
        else
            m_formList->setVisible(true);
        if (!Profile_db::TEL.isEmpty()) {
            m_bar->changeIcon(false, QStringLiteral("PhoneIcon"), QStringLiteral("phone_btn"));
            m_right = QStringLiteral("phone_btn");
        }
    }
    // m_right is still empty when the map opened without known coordinates, or when the member has
    // no phone number on the other tabs; the button then stays hidden.
    m_bar->btnShowControl(false, !m_right.isEmpty());
}

void RandevuDetay::disposeTemporarily()
{
    if (m_maps)
        m_maps->disposeTemporarily();
    if (m_formList)
        m_formList->disposeTemporarily();
    if (m_adresList)
        m_adresList->disposeTemporarily();
    MapsControl::hideMap();
    MapsControl::clearMap();
    Screen::disposeTemporarily();
}

void RandevuDetay::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("RandevuDetayClose"));
}

void RandevuDetay::telefonAra()
{
    // The number as it stands now, a correction on the contact tab included.
    PhoneDial::dial(Profile_db::TEL, PhoneDial::Rule::Plain);
}

void RandevuDetay::mapsApplicationStart()
{
    if (!App::ios)
        return;
    // The route leads from the position in User_db to the member's coordinates, and the settings
    // decide which maps app the address is made for.
    platform::AppLifecycle::openUrl(QUrl(Profile::directionsUrl(SettingsFile::current().mapsApp, User_db::LATITUDE,
                                                                User_db::LONGITUDE, Profile_db::LAT, Profile_db::LON)));
}
