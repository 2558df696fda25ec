/*
 * Shows one member in two views that take turns, a web page ("form") and a map ("harita"), with a
 * call or a directions button in the bar. showView makes the switch: it puts both views away,
 * brings up the chosen one and notes in m_right which bar button is valid. The tap handler and
 * screenSizeUpdate go by m_view and m_right, so these have to change together with what is on
 * screen. The member comes from the shared Profile_db, which must be filled before initialize; a
 * late answer to a call is checked against it.
 */
#include "Profile.h"

#include "component/Create.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Geocoding.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/User_db.h"
#include "data/VisitAnswers.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/AppLifecycle.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "screens/maps/MapsControl.h"
#include "settings/App.h"
#include "settings/SettingsFile.h"
#include "theme/color/ColorSettings.h"
#include "utils/PhoneDial.h"
#include "utils/ServiceAnswer.h"

#include <QCryptographicHash>
#include <QUrl>

namespace {
// Encodes a value for use inside a query: "a b" becomes "a%20b" and a comma "%2C". The result is
// plain ASCII, so the conversion from Latin-1 loses nothing.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

Profile::Profile() : Screen(QStringLiteral("Profile"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("harita_btn"))
            showView(QStringLiteral("harita"));
        else if (name == QLatin1String("phone_btn") && m_right == name)
            phoneCall();
        else if (name == QLatin1String("maps_btn") && m_right == name)
            directions();
    });
}

void Profile::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    m_web = new WebLoadControl(QStringLiteral("web_mc"));
    addChild(m_web);
    m_maps = new profiles::Maps;
    addChild(m_maps);
    m_bar = new NavigationBarLoader(App::navigation_height, QString(), QStringLiteral("BackIcon"), QStringLiteral("back_btn"),
                                    QStringLiteral("PhoneIcon"), QStringLiteral("phone_btn"));
    m_bar->titleAlign(QStringLiteral("left"));
    addChild(m_bar);
    m_bar->btnShowControl(false, false);
    m_mapBtn = new platform::Node(QStringLiteral("harita_btn_mc"));
    // Over the bar, not in it: the bar's redraw puts its content on top of its children.
    addChild(m_mapBtn);
    m_mapBtn->setVisible(false);
    // No view is chosen yet, so this first pass draws just the background and the bar and hides
    // the bar's buttons.
    screenSizeUpdate();
}

void Profile::screenSizeUpdate()
{
    if (!m_bg)
        return;
    DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    if (m_bar)
        m_bar->screenSizeUpdate();
    const double bar = App::navigation_height;
    const QRectF area(0, bar, App::width, App::height - bar);
    if (m_view == QLatin1String("harita")) {
        m_maps->screenSizeUpdate();
        // The web view gets its new area while the map is in front too, so that it fits on the way
        // back.
        if (m_web)
            m_web->viewRefresh(area);
        m_mapBtn->setVisible(false);
    } else if (m_view == QLatin1String("form")) {
        m_maps->screenSizeUpdate();
        if (m_web)
            m_web->viewRefresh(area);
        placeMapButton(m_right == QLatin1String("phone_btn"));
    }
    // The bar's redraw shows both its buttons: only the chosen one stays.
    if (m_bar)
        m_bar->btnShowControl(false, !m_right.isEmpty());
}

// Draws the map button at the right edge, or to the left of the phone button. With a width of 640,
// an icon 40 wide and px(20) = 20, right is 640 - 80 = 560 beside the phone: the hit area runs
// from 480 to 560 and the icon starts at 560 - 60 = 500. Without a phone number the hit area runs
// from 560 to 640.
void Profile::placeMapButton(bool besidePhone)
{
    if (!m_mapBtn)
        return;
    // Drawn again each time, so the bar's own redraw never leaves it behind.
    m_mapBtn->removeChildren();
    auto *holder = new platform::Node(QStringLiteral("icon_container"));
    m_mapBtn->addChild(holder);
    platform::Symbol *icon = ImageLoader::movieClipLoader(holder, QStringLiteral("MapMarkerIcon"), QStringLiteral("harita_icon"),
                                                          1, 0, 0, false, true, true, 0xFFFFFF);
    ImageLoader::movieClipColorChange(holder, ColorSettings::navigation_bar_icon_color);
    const double w = icon->width();
    const double h = icon->height();
    const double bar = App::navigation_height;
    // The phone button's hit area starts 2 icon widths from the right edge.
    const double right = besidePhone ? App::width - 2 * w : App::width;
    holder->setXY(right - (w + px(20)), bar / 2 - h / 2);
    Create::movie_clip(m_mapBtn, QStringLiteral("harita_btn"), 0x000000, QRectF(right - 2 * w, 0, 2 * w, bar), 0, true);
    m_mapBtn->setVisible(true);
}

void Profile::initialize()
{
    if (m_bar)
        m_bar->titleUpdate(Profile_db::NAME);
    showView(QStringLiteral("form"));
    Screen::initialize();
}

void Profile::showView(const QString &view)
{
    if (!m_bar)
        return;
    // Both views go away before either comes up, and m_right is emptied, so a member without a
    // number or coordinates is left with no right button from the view before.
    m_maps->disposeTemporarily();
    m_web->hide();
    m_bar->btnShowControl(false, false);
    m_right.clear();
    m_view = view;
    if (view == QLatin1String("form")) {
        m_web->setVisible(true);
        // A page that has an address is shown again instead of loaded anew, as on the way back
        // from the map.
        if (m_web->url().isEmpty())
            loadPage();
        else
            m_web->show();
        const bool phone = !Profile_db::TEL.isEmpty();
        if (phone) {
            m_bar->changeIcon(false, QStringLiteral("PhoneIcon"), QStringLiteral("phone_btn"));
            m_right = QStringLiteral("phone_btn");
        }
        placeMapButton(phone);
    } else {
        m_maps->initialize();
        // A latitude of 0 stands for a member without coordinates, for whom there is nothing to
        // give directions to.
        if (Profile_db::LAT != 0) {
            m_bar->changeIcon(false, QStringLiteral("TreasureMapIcon"), QStringLiteral("maps_btn"));
            m_right = QStringLiteral("maps_btn");
        }
        m_mapBtn->setVisible(false);
    }
    m_bar->btnShowControl(false, !m_right.isEmpty());
}

QString Profile::pageUrl(const QString &id, const QString &salt)
{
    // The token is the hex MD5 of the salt followed by the id, in that order and from the id as it
    // stands; percent-encoding is applied only to the id in the address. The id "a b" is therefore
    // hashed with its space but sent as "a%20b".
    const QByteArray token = QCryptographicHash::hash((salt + id).toUtf8(), QCryptographicHash::Md5).toHex();
    return App::main_domain + QStringLiteral("rerudaze.api/kwz1.php?id=") + encoded(id) + QStringLiteral("&token=") +
           QString::fromLatin1(token);
}

void Profile::loadPage()
{
    // The page goes by the record's own ID, not by the registration number, so the member must be
    // found in Kisiler_db first; otherwise no page is loaded.
    const auto person = Kisiler_db::load(Profile_db::SICIL_NO);
    if (!person)
        return;
    const double bar = App::navigation_height;
    // The screen shows in the tap's frame; the view, which may load the engine, comes after it.
    m_web->createAfterFrame(QRectF(0, bar, App::width, App::height - bar),
                            pageUrl(person->ID(), SettingsFile::current().memberPageSalt));
}

void Profile::phoneCall()
{
    // Copied at the tap, since Profile_db may hold another member by the time the answer comes.
    const QString sicilNo = Profile_db::SICIL_NO;
    const QString tel = Profile_db::TEL;
    const quint64 session = User_db::SESSION;
    QPointer<Profile> self(this);
    // Only while the same member's profile is still open: a late answer dials no one.
    auto dial = [self, session, sicilNo](const QString &number) {
        if (self && User_db::sameSession(session) && self->isVisible() && Profile_db::SICIL_NO == sicilNo)
            PhoneDial::dial(number, PhoneDial::Rule::Plain);
    };
    auto *php = new PhpData;
    connect(php, &PhpData::dataLoaded, this, [dial, tel](const DataReturnEvent &e) { dial(VisitAnswers::gsmNumber(e.item, tel)); });
    // When the request fails, the number already held is dialled, so a call does not depend on the
    // service.
    connect(php, &PhpData::dataError, this, [dial, tel](const DataReturnEvent &) { dial(tel); });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-gsm")}, {QStringLiteral("reg-id"), sicilNo}});
}

// Joins start and target as "?saddr=lat,lon&daddr=lat,lon". The commas are added after the
// encoding and stay plain, and mapsApp must not carry a query of its own, as the "?" is added
// here.
QString Profile::directionsUrl(const QString &mapsApp, const QString &fromLat, const QString &fromLon, double toLat,
                               double toLon)
{
    return mapsApp + QStringLiteral("?saddr=") + encoded(fromLat) + QLatin1Char(',') + encoded(fromLon) +
           QStringLiteral("&daddr=") + Geocoding::numberText(toLat) + QLatin1Char(',') + Geocoding::numberText(toLon);
}

void Profile::directions()
{
    // Outside iOS the tap does nothing.
    if (!App::ios)
        return;
    platform::AppLifecycle::openUrl(QUrl(directionsUrl(SettingsFile::current().mapsApp, User_db::LATITUDE,
                                                       User_db::LONGITUDE, Profile_db::LAT, Profile_db::LON)));
}

void Profile::disposeTemporarily()
{
    if (m_maps)
        m_maps->disposeTemporarily();
    if (m_web)
        m_web->remove();
    if (m_mapBtn)
        m_mapBtn->setVisible(false);
    // With no view set, a size change while hidden touches neither the map nor the web view;
    // initialize chooses "form" again.
    m_view.clear();
    MapsControl::hideMap();
    MapsControl::clearMap();
    Screen::disposeTemporarily();
}

void Profile::backClick()
{
    // The map is a step inside the profile: back returns to the page first, and a second back
    // closes the screen.
    if (m_view == QLatin1String("harita"))
        showView(QStringLiteral("form"));
    else
        NavigationEvent::raise(this, QStringLiteral("ProfileClose"));
}
