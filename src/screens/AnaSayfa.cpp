/*
 * Draws the home screen and drives what runs behind it. The fixed parts are built when the screen
 * enters the stage; initialize(), called on showing, then brings in the photo, zone picture, tile
 * grid and warning badge and tries to start the location source. Taps, tiles and the confirmed
 * sign-out leave as NavigationEvents. The badge and permission answers are checked against the
 * User_db::SESSION they were asked in and dropped if it has changed, while forgetSession(),
 * registered with User_db, resets location and photos at sign-out.
 */
#include "AnaSayfa.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/FlatLayers.h"
#include "component/ImageLoader.h"
#include "data/Menu_db.h"
#include "data/SelfServiceAnswers.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/Location.h"
#include "platform/Module.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "screens/list/MenuList.h"
#include "screens/maps/MapsControl.h"
#include "screens/maps/MapsScreen.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "settings/FontSettings.h"
#include "theme/navigationBar/NavigationBarLoader.h"
#include "utils/FormatUtil.h"
#include "utils/ImageUpload.h"

#include <QDebug>
#include <QLocale>
#include <QPainterPath>
#include <QTimer>
#include <QUrl>

namespace {

// The enlargement is added before scaling, so it grows with the screen: a design size of 22 with a
// LARGE_SIZE of 4 gives px(26).
double textSize(double design)
{
    return px(design + FontSettings::LARGE_SIZE);
}

constexpr quint32 kBlue = 0x3468A3;
// Until the first fix the source is asked often; after it, every two minutes.
constexpr int kFirstFixMs = 500;
constexpr int kReportMs = 120000;

// The ids come in list order, so initialize() sees a reordering as a change too. Badge counts are
// left out on purpose of the comparison: a new count must not rebuild the grid.
QList<int> enabledTiles()
{
    QList<int> ids;
    for (const Menu_db::Item &item : std::as_const(Menu_db::list_ar)) {
        if (item.activate)
            ids.append(item.id);
    }
    return ids;
}

// Degrees as the service reads them: "." as the decimal point, never an exponent.
QString degrees(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace

AnaSayfa::AnaSayfa() : Screen(QStringLiteral("AnaSayfa"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("oturumuKapat_btn"))
            oturumuKapatSoru();
        else if (name == QLatin1String("profil_btn"))
            NavigationEvent::raise(this, QStringLiteral("AccountStart"));
        else if (name == QLatin1String("ajanda_btn"))
            NavigationEvent::raise(this, QStringLiteral("MenuAjandaStart"));
        else if (name == QLatin1String("bildirim_btn"))
            NavigationEvent::raise(this, QStringLiteral("MenuUyariStart"));
    });
    QPointer<AnaSayfa> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forgetSession();
    });
}

AnaSayfa::~AnaSayfa() = default;

void AnaSayfa::onAddedToStage()
{
    drawGame();
}

// Children are added from bottom to top, so the order of these blocks decides what covers what and
// which node receives a tap.
void AnaSayfa::drawGame()
{
    const double W = App::width;
    const double H = App::height;

    auto *bg = new platform::Node(QStringLiteral("bg"));
    addChild(bg);
    DrawRoundRect::Action(bg, W, H, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    // The zone picture, veil, fade and tiles stay one opaque picture while they are unchanged;
    // the photo and the badges are painted over it in each frame.
    setStagePicture(StagePicture::Kept);

    // The zone picture goes under a light veil and a fade into the white above it; the three
    // are kept as one opaque picture, made anew when the zone's picture arrives.
    m_zoneLayer = new FlatLayers(QRectF(0, H - px(485), W, px(485)), Qt::white, QStringLiteral("zone_layer"));
    addChild(m_zoneLayer);
    platform::Node *layers = m_zoneLayer->layers();
    auto *veil = new platform::Node(QStringLiteral("zone_veil"));
    layers->addChild(veil);
    DrawRoundRect::Action(veil, W, px(480), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0.2);
    veil->setTapsEnabled(false);
    // The veil starts slightly below the top of the layer, where the zone picture will start as
    // well; the fade begins at the layer's own top edge. At a height of 1280 with px(n) equal to
    // n, the layer and fade start at 795, veil and picture at 800.
    veil->setXY(0, H - px(480));
    auto *fade = new platform::Node(QStringLiteral("zone_fade"));
    layers->addChild(fade);
    DrawRoundRect::homePageGradientEffect(fade, W, px(350), 0xFFFFFF, 0xFFFFFF, 100, 0);
    fade->setTapsEnabled(false);
    fade->setXY(0, H - px(485));
    m_zoneLayer->layersChanged();

    m_bar = new NavigationBarLoader(App::navigation_height, QString(), QString(), QString(), QStringLiteral("CloseIcon"),
                                    QStringLiteral("oturumuKapat_btn"));
    addChild(m_bar);

    auto *logo = ImageLoader::movieClipLoader(this, QStringLiteral("home_logo_icon"), QStringLiteral("logo_mc"), 1, 0, 0,
                                              false, true, true, 0);
    logo->setXY(W / 2 - logo->width() / 2, -px(10));

    m_menu = new MenuList;
    addChild(m_menu);
    m_menu->addEventListener(MenuList::DATA, [this](platform::Event &e) {
        listClipHandler(static_cast<platform::DataEvent &>(e).data);
    });

    // This icon lies below the photo layer added later, so it shows until a photo covers it.
    auto *person = ImageLoader::movieClipLoader(this, QStringLiteral("UserIcon"), QStringLiteral("user_icon"), 1, 0, 0,
                                                false, true, false, kBlue);
    // The placeholder stands where the photo will be, so it fills the photo's circle.
    if (person->width() > 0)
        person->setScaleXY(px(120) / person->width(), px(120) / person->width());
    // Centring comes after scaling because it uses the scaled width. Size and y match those in
    // loadPhoto(); change them together, or the photo will not cover the icon.
    person->setXY(W / 2 - person->width() / 2, px(180));
    auto *caption = new platform::Label(QStringLiteral("hesabim_txt"));
    addChild(caption);
    CreateTextField::action(caption, QStringLiteral("Hesabım\n. . . . ."), textSize(22), platform::Label::Align::Center,
                            FontSettings::regular.fontName, W, 0, 0, px(310), kBlue);

    drawSideTabs();

    m_photoLayer = new platform::Node(QStringLiteral("photo_layer"));
    addChild(m_photoLayer);
    m_photoLayer->setStagePicture(StagePicture::Live);
    // An invisible touch area above the photo layer, larger than the photo. With a width of 640
    // and px(n) equal to n it spans x 220 to 420, while the photo spans 260 to 380. Its name is
    // what the tap handler in the constructor looks for.
    auto *profil = new platform::Node(QStringLiteral("profil_btn"));
    addChild(profil);
    DrawRoundRect::Action(profil, px(200), px(160), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    profil->setXY(W / 2 - px(100), px(150));
}

void AnaSayfa::drawSideTabs()
{
    const double W = App::width;
    const double top = px(165);
    const double shown = px(210);

    const auto tab = [&](bool left) {
        auto *bgTab = ImageLoader::movieClipLoader(this, left ? QStringLiteral("home_menu_left") : QStringLiteral("home_menu_right"),
                                                   left ? QStringLiteral("menu_left_bg") : QStringLiteral("menu_right_bg"),
                                                   1, 0, 0, false, true, true, 0);
        const double tabH = bgTab->height();
        // Just px(210) of the tab picture is visible and the rest hangs over the screen edge: a
        // left picture 300 wide with 210 shown sits at x -90.
        bgTab->setXY(left ? shown - bgTab->width() : W - shown, top);

        auto *icon = ImageLoader::movieClipLoader(this, left ? QStringLiteral("home_profil_icon")
                                                             : QStringLiteral("home_notification_icon"),
                                                  left ? QStringLiteral("ajanda_icon") : QStringLiteral("bildirim_icon"), 1,
                                                  0, 0, false, true, false, kBlue);
        // The scale has to be set before iconX is worked out, since the right-hand position and
        // the vertical centring depend on the scaled size.
        icon->setScaleXY(App::scale / 1.3, App::scale / 1.3);
        const double iconX = left ? px(20) : W - px(20) - icon->width();
        icon->setXY(iconX, top + tabH / 2 - icon->height() / 2);

        auto *label = new platform::Label(left ? QStringLiteral("ajanda_txt") : QStringLiteral("bildirim_txt"));
        addChild(label);
        const QString text = left ? QStringLiteral("Ajanda") : QStringLiteral("Bildirimler");
        if (left) {
            CreateTextField::action(label, text, textSize(22), platform::Label::Align::Left,
                                    FontSettings::regular.fontName, shown, 0, iconX + icon->width() + px(20), 0, kBlue,
                                    false);
        } else {
            // The right label ends just before the icon and its text grows to the left. At a width
            // of 640 with a 40 wide icon and px(n) equal to n, iconX is 580, end is 560 and the
            // box starts at 350.
            const double end = iconX - px(20);
            CreateTextField::action(label, text, textSize(22), platform::Label::Align::Right,
                                    FontSettings::regular.fontName, shown, 0, end - shown, 0, kBlue, false);
        }
        label->setY(top + tabH / 2 - label->textHeight() / 2);

        // The transparent node is added last so that it lies over picture, icon and label, and the
        // tap arrives under the name the constructor tests.
        auto *hit = new platform::Node(left ? QStringLiteral("ajanda_btn") : QStringLiteral("bildirim_btn"));
        addChild(hit);
        DrawRoundRect::Action(hit, shown, tabH, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        hit->setXY(left ? 0 : W - shown, top);
    };
    tab(true);
    tab(false);
}

// Photo and badge are asked for again on each call. The zone picture is renewed when the zone
// differs, the grid when the enabled tiles differ, and the location start is tried until
// m_locationStarted is set.
void AnaSayfa::initialize()
{
    loadPhoto();
    // Another staff member may have signed in since the picture was made.
    if (m_zoneFor.isNull() || m_zoneFor != User_db::ZONE)
        backgroundImage();
    pdksUyariService();

    const QList<int> tiles = enabledTiles();
    // m_gridBuilt is needed beside the comparison: for an account with no enabled tile the list is
    // empty, which equals the initial m_gridTiles, and the grid would not be initialized at all.
    if (m_menu && (!m_gridBuilt || tiles != m_gridTiles)) {
        m_menu->initialize();
        m_gridBuilt = true;
        m_gridTiles = tiles;
    }

    if (!m_locationStarted)
        geoStart();
    setVisible(true);
    // Once the home screen has stood still a while, the web engine's and the camera's libraries
    // are loaded on a worker, so that the first page or scan does not wait for the loader. The
    // engine itself is not started: that would cost its memory for nothing.
    QTimer::singleShot(3000, this, [this] {
        // The timer has the screen as its context, so it does not fire after the screen is
        // destroyed. A screen hidden at that moment loads nothing.
        if (isVisible())
            platform::Module::preload({"staffapp_webengine", "staffapp_media", "staffapp_qr"});
    });
}

void AnaSayfa::disposeTemporarily()
{
    setVisible(false);
}

MenuList *AnaSayfa::menuList() const
{
    return m_menu;
}

ImageUpload *AnaSayfa::zonePicture() const
{
    return m_zonePicture;
}

QList<ImageUpload *> AnaSayfa::photos() const
{
    QList<ImageUpload *> out;
    if (!m_photoLayer)
        return out;
    for (platform::Node *child : m_photoLayer->children()) {
        if (auto *photo = qobject_cast<ImageUpload *>(child))
            out.append(photo);
    }
    return out;
}

void AnaSayfa::loadPhoto()
{
    if (!m_photoLayer)
        return;
    // The newest photo that has arrived stays until the one asked for now replaces it; the rest
    // (older ones, and a fetch still under way) are dropped.
    ImageUpload *keep = nullptr;
    // The list is a separate copy, so removing children below does not disturb the loops. With A
    // shown and B still loading, the backward search skips B and keeps A, and B is dropped; had B
    // arrived, it would be kept and A removed.
    const QList<ImageUpload *> all = photos();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        const platform::Node *holder = (*it)->pictureHolder();
        // The view shows its picture at full alpha once it has placed it.
        if (holder && holder->width() > 0 && holder->alpha() > 0) {
            keep = *it;
            break;
        }
    }
    for (ImageUpload *photo : all) {
        if (photo != keep)
            m_photoLayer->removeChild(photo);
    }
    const double side = px(120);
    // The new view is appended above the kept one, so it covers the old photo once its picture
    // appears. An unsuccessful fetch leaves the old photo in view.
    auto *photo = new ImageUpload(QString(), App::width / 2 - side / 2, px(180), side, side, 1,
                                  Domain::rerudazeImagePath(User_db::ID), true, true, false);
    photo->setName(QStringLiteral("photo"));
    m_photoLayer->addChild(photo);
}

void AnaSayfa::backgroundImage()
{
    if (!m_zoneLayer)
        return;
    platform::Node *layers = m_zoneLayer->layers();
    if (m_zonePicture)
        layers->removeChild(m_zonePicture);
    // Remembered at the request, not on arrival, so showing the screen again does not restart a
    // fetch for the same zone. Qt treats a null string as equal to an empty one, which is why
    // initialize() also tests isNull() to recognise the first request.
    m_zoneFor = User_db::ZONE;
    // The zone is encoded as a single path segment: "Ege Bölgesi" becomes "Ege%20B%C3%B6lgesi",
    // and a slash in a name would not split the path.
    const QString url = App::main_domain + QStringLiteral("/images/zone/") +
                        QString::fromLatin1(QUrl::toPercentEncoding(User_db::ZONE)) + QStringLiteral(".jpg");
    // Height 0: the picture takes the full width and keeps its proportions.
    auto *picture = new ImageUpload(QString(), 0, App::height - px(480), App::width, 0, 1, url, false, false, true);
    picture->setName(QStringLiteral("zone_picture"));
    // Without this connection the flattened layer would keep the state from before the download,
    // as the picture arrives after the layersChanged() call below.
    connect(picture, &ImageUpload::pictureShown, m_zoneLayer.data(), &FlatLayers::layersChanged);
    // Index 0 puts the picture beneath the veil and the fade, which were added in drawGame().
    layers->addChildAt(picture, 0);
    m_zonePicture = picture;
    m_zoneLayer->layersChanged();
}

void AnaSayfa::pdksUyariService()
{
    // The session is noted at sending, so that an answer arriving after a sign-out cannot set the
    // next account's badge.
    const quint64 session = User_db::SESSION;
    auto *request = new PhpData;
    connect(request, &PhpData::dataLoaded, this, [this, session](const DataReturnEvent &e) {
        if (User_db::sameSession(session))
            pdksUyariServiceSuccess(e.item);
    });
    // A failed request is merely logged; the badge keeps its last count.
    connect(request, &PhpData::dataError, this, [](const DataReturnEvent &) { qDebug() << "pdks-getexcuse failed"; });
    request->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("pdks-getexcuse")},
                                    {QStringLiteral("reg-id"), User_db::SICIL_NO},
                                    {QStringLiteral("st"), QStringLiteral("2")}});
}

void AnaSayfa::pdksUyariServiceSuccess(const QString &answer)
{
    const std::optional<int> count = SelfServiceAnswers::warningCount(answer);
    // No value and zero differ: zero is a valid count and is written to the tile, while a missing
    // value leaves both the stored answer and the badge as they were.
    if (!count) {
        qDebug() << "pdks-getexcuse refused";
        return;
    }
    User_db::pdks_2_log = answer;
    // The count goes into Menu_db before the menu is told to update. The items are changed in
    // place, so the set of enabled tiles, and with it the grid, stays the same.
    for (Menu_db::Item &item : Menu_db::list_ar) {
        if (item.id == Menu_db::PDKS_TILE)
            item.count = *count;
    }
    if (m_menu)
        m_menu->updateCount();
}

// m_locationStarted decides whether a later show tries again. An unsupported platform sets it,
// which ends the attempts; a missing source or a refused permission leaves it false, so the next
// show asks anew.
void AnaSayfa::geoStart()
{
    platform::Location *location = platform::Location::instance();
    if (!location->isSupported()) {
        m_locationStarted = true;
        return;
    }
    // Returning to the screen while the question is open must not ask twice or replace the source
    // that is waiting for the answer.
    if (m_permissionPending) {
        qDebug() << "location permission is still being asked";
        return;
    }
    m_source = location->createSource();
    if (!m_source) {
        qDebug() << "no location source could be made";
        return;
    }
    // Set before the request: if the answer came within the call itself, setting the flag
    // afterwards would leave it true and block later attempts.
    m_permissionPending = true;
    const quint64 session = User_db::SESSION;
    QPointer<AnaSayfa> self(this);
    location->requestPermission([self, session](platform::Permission answer) {
        if (!self)
            return;
        self->m_permissionPending = false;
        // Asked for a staff member who has signed out since.
        if (!User_db::sameSession(session))
            return;
        // Updates start on a grant alone. The other answers leave the source idle, and the next
        // attempt replaces it.
        if (answer == platform::Permission::Granted)
            self->connectGeo();
        else if (answer == platform::Permission::AlreadyAsking)
            qDebug() << "location permission: another request is under way";
        else
            qDebug() << "location permission refused";
    });
}

void AnaSayfa::connectGeo()
{
    if (!m_source)
        return;
    // Set before updates are requested, because geoUpdateHandler() ignores positions while the
    // flag is false.
    m_locationStarted = true;
    connect(m_source.get(), &platform::LocationSource::positionUpdated, this, &AnaSayfa::geoUpdateHandler);
    m_interval = kFirstFixMs;
    m_source->requestUpdates(m_interval);
}

void AnaSayfa::geoUpdateHandler(double latitude, double longitude)
{
    // After forgetSession() the source is gone and the flag is down, so a late position is not
    // stored for a signed-out account.
    if (!m_source || !m_locationStarted)
        return;
    // Both coordinates are stored before the map and the report are triggered, so neither works
    // with the previous position.
    User_db::LATITUDE = degrees(latitude);
    User_db::LONGITUDE = degrees(longitude);
    if (MapsControl::maps_mc)
        MapsControl::maps_mc->mapsLoader();
    User_db::locationUpdate();
    // The first position switches the interval from 500 to 120000 ms. Later ones find it already
    // switched and do not call requestUpdates() again.
    if (m_interval != kReportMs) {
        m_interval = kReportMs;
        m_source->requestUpdates(m_interval);
    }
}

// Clearing the location flags lets the next sign-in start its own reports through initialize().
// The grid is kept, because initialize() compares its tiles with those of the new account.
void AnaSayfa::forgetSession()
{
    if (auto *stage = platform::Stage::instance())
        stage->dropKeptPictures();
    if (m_source) {
        // The source is stopped before it is released, and the interval is reset below so that the
        // next session starts with the quick first fix.
        m_source->stop();
        m_source.reset();
    }
    m_locationStarted = false;
    m_permissionPending = false;
    m_interval = 0;
    if (m_photoLayer) {
        for (ImageUpload *photo : photos())
            m_photoLayer->removeChild(photo);
    }
    if (m_menu)
        m_menu->updateCount();
}

void AnaSayfa::oturumuKapatSoru()
{
    QPointer<AnaSayfa> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Oturumu kapatmak istediğinizden emin misiniz?"),
                     QStringLiteral("Oturumu Kapat"), QStringLiteral("Vazgeç"), [self] {
                         if (self)
                             NavigationEvent::raise(self, QStringLiteral("OturumuKapat"));
                     });
}

QString AnaSayfa::menuNavigationId(int tileId)
{
    // The tile id is the index into this table, so entries must keep their places and new ones go
    // at the end. Id 4 gives "MenuGorevStart"; 15 is out of range and gives an empty string.
    static const char *const ids[] = {"AccountStart",       "MenuAjandaStart",      "MenuTakvimStart",
                                       "MenuRaporStart",     "MenuGorevStart",       "MenuEtkilesimStart",
                                       "MenuEnvanterStart",  "MenuIzinStart",        "MenuGirisStart",
                                       "MenuHarcamalarStart", "MenuReferanslarStart", "MenuUyariStart",
                                       "MenuAnahtarUyeStart", "MenuSandikStart",      "MenuZimmetStart"};
    if (tileId < 0 || tileId >= int(std::size(ids)))
        return QString();
    return QString::fromLatin1(ids[tileId]);
}

void AnaSayfa::listClipHandler(const QString &tileId)
{
    // toInt() returns 0 for text that is not a number, and 0 is the account tile. Without the
    // check of ok, a malformed id would open the account.
    bool ok = false;
    const QString id = menuNavigationId(tileId.toInt(&ok));
    if (ok && !id.isEmpty())
        NavigationEvent::raise(this, id);
}
