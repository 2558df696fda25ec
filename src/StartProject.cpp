#include "StartProject.h"

#include "component/ButtonFont.h"
#include "data/Date_db.h"
#include "data/Menu_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "net/service/PhpData.h"
#include "platform/AppLifecycle.h"
#include "platform/BusyDialog.h"
#include "platform/DateTimePicker.h"
#include "platform/PushNotifications.h"
#include "platform/Stage.h"
#include "screens/Ajanda.h"
#include "screens/AnaSayfa.h"
#include "screens/AnahtarUye.h"
#include "screens/Bildirim.h"
#include "screens/Bugun.h"
#include "screens/Envanter.h"
#include "screens/Etkilesim.h"
#include "screens/Forgot.h"
#include "screens/GirisCikis.h"
#include "screens/Harcamalar.h"
#include "screens/Hesabim.h"
#include "screens/IpChange.h"
#include "screens/KareKod.h"
#include "screens/Login.h"
#include "screens/PasswordChange.h"
#include "screens/Profile.h"
#include "screens/Randevu.h"
#include "screens/RandevuDetay.h"
#include "screens/Rapor.h"
#include "screens/Referanslar.h"
#include "screens/Register.h"
#include "screens/Sandik.h"
#include "screens/Secim.h"
#include "screens/Takvim.h"
#include "screens/Uyari.h"
#include "screens/Vacation.h"
#include "screens/Yerler.h"
#include "screens/Zimmet.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/Background.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/Loader.h"
#include "screens/dialog/PickerList.h"
#include "screens/maps/MapsScreen.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "settings/SettingsFile.h"
#include "utils/AppSharedObject.h"
#include "utils/ServiceAnswer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>

namespace {

qint64 sinceLaunchMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

// Runs a device service's set-up; a failure is logged and start-up goes on.
void guarded(const char *what, const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        qWarning() << what << "could not start:" << e.what();
    } catch (...) {
        qWarning() << what << "could not start";
    }
}

} // namespace

StartProject::StartProject() : platform::Node(QStringLiteral("StartProject")) {}

void StartProject::onAddedToStage()
{
    SETUP_UI();
    SETUP_ANE();
    SETUP_SCREEN();
    loadSharedObject();
}

void StartProject::SETUP_UI()
{
    App::versiyon = QStringLiteral(STAFFAPP_VERSION);
    App::navigation_height = App::top_height = App::bottom_height = 100 * App::scale;
    FontSettings::NAVIGATION_FONT_NAME = FontSettings::bold.fontName;
    FontSettings::NAVIGATION_TEXT_SIZE = 30 * App::scale;
    ButtonFont::loader();
    Date_db::loader();
    // The visit stores forget the session at sign-out; the agenda notes stay on the device.
    User_db::registerForget(&Takvim_db::forgetSession);

    sinceLaunchMs();
    auto *life = platform::AppLifecycle::instance();
    connect(life, &platform::AppLifecycle::deactivated, this, &StartProject::onExit);
    connect(life, &platform::AppLifecycle::activated, this, &StartProject::onActivate);
    if (platform::Stage *stage = platform::Stage::instance()) {
        stage->root()->addEventListener(platform::KeyEvent::KEY_DOWN, [this](platform::Event &e) {
            checkKeypress(static_cast<platform::KeyEvent &>(e));
        });
    }
    addEventListener(NavigationEvent::CHANGE_SCREEN,
                     [this](platform::Event &e) { onChangeScreen(static_cast<NavigationEvent &>(e)); });
    buildRoutes();
}

void StartProject::SETUP_ANE()
{
    // Native dialogs, camera and scanner sit in the platform layer and start on first use.
    guarded("native dialogs", [] {});
    guarded("camera", [] {});
    guarded("QR scanner", [] {});
    guarded("push notifications", [this] {
        auto *push = platform::PushNotifications::instance();
        if (!push->isSupported()) {
            qDebug() << "push notifications are not supported on this device";
            return;
        }
        push->configure(SettingsFile::current().pushAppId, true);
        pushAuthorization();
    });
}

void StartProject::pushAuthorization()
{
    auto *push = platform::PushNotifications::instance();
    switch (push->authorizationStatus()) {
    case platform::PushNotifications::Authorization::Authorized:
        pushRegistration();
        break;
    case platform::PushNotifications::Authorization::NotDetermined: {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(push, &platform::PushNotifications::authorizationChanged, this, [this, connection] {
            disconnect(*connection);
            pushAuthorization();
        });
        push->requestAuthorization();
        break;
    }
    case platform::PushNotifications::Authorization::Denied:
        qDebug() << "push notifications refused";
        break;
    }
}

void StartProject::pushRegistration()
{
    auto *push = platform::PushNotifications::instance();
    connect(push, &platform::PushNotifications::registrationStarted, this, [] { qDebug() << "push registration started"; });
    connect(push, &platform::PushNotifications::registrationSucceeded, this, &StartProject::registerSuccessHandler);
    connect(push, &platform::PushNotifications::notificationReceived, this,
            [](const QString &p) { qDebug().noquote() << "notification received" << PhpData::describeAnswer(p); });
    connect(push, &platform::PushNotifications::notificationSelected, this,
            [](const QString &p) { qDebug().noquote() << "notification selected" << PhpData::describeAnswer(p); });
    push->registerDevice();
}

template <typename T> void StartProject::plan(T *StartProject::*member, bool shown)
{
    m_plan.push_back({&(this->*member), [this, member]() -> Screen * { return this->*member = new T; }, shown});
}

template <typename T> T *StartProject::need(T *StartProject::*member)
{
    for (std::size_t i = 0; i < m_plan.size(); ++i) {
        if (m_plan[i].member == &(this->*member)) {
            make(i);
            break;
        }
    }
    return this->*member;
}

void StartProject::make(std::size_t index)
{
    Planned &p = m_plan[index];
    if (p.made)
        return;
    Screen *screen = p.create();
    addChild(screen);
    // Beneath the nearest screen above it that is made already.
    for (std::size_t i = index + 1; i < m_plan.size(); ++i) {
        if (m_plan[i].made) {
            screen->stackBefore(m_plan[i].made);
            break;
        }
    }
    p.made = screen;
    ++m_made;
    m_screens.clear();
    for (const Planned &q : m_plan) {
        if (q.made)
            m_screens.append(q.made);
    }
    if (p.shown)
        screen->initialize();
    else
        screen->disposeTemporarily();
    if (screen == loader)
        loader->logoInit();
    if (screensReady())
        m_makeTimer.stop();
}

void StartProject::finishScreens()
{
    for (std::size_t i = 0; i < m_plan.size(); ++i)
        make(i);
}

void StartProject::makeNext()
{
    if (!hesabim) {
        need(&StartProject::hesabim);
        return;
    }
    // One screen a turn, so an answer or a tap that comes meanwhile is not kept waiting.
    for (std::size_t i = 0; i < m_plan.size(); ++i) {
        if (!m_plan[i].made) {
            make(i);
            return;
        }
    }
}

void StartProject::makeRestAfterFirstFrame()
{
    m_makeTimer.setInterval(0);
    connect(&m_makeTimer, &QTimer::timeout, this, &StartProject::makeNext);
    platform::Stage *stage = platform::Stage::instance();
    if (!stage) {
        m_makeTimer.start();
        return;
    }
    stage->viewport()->installEventFilter(this);
    // A stage that is never painted (hidden) still gets every screen.
    QTimer::singleShot(250, this, [this] {
        if (!m_firstFrameSeen && !screensReady())
            m_makeTimer.start();
    });
}

bool StartProject::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_firstFrameSeen) {
        m_firstFrameSeen = true;
        watched->removeEventFilter(this);
        if (!screensReady())
            m_makeTimer.start();
    }
    return platform::Node::eventFilter(watched, event);
}

void StartProject::SETUP_SCREEN()
{
    plan(&StartProject::maps, true);
    plan(&StartProject::background, true);
    plan(&StartProject::forgot, false);
    plan(&StartProject::kayit, false);
    plan(&StartProject::login, false);
    plan(&StartProject::anaSayfa, false);
    plan(&StartProject::takvim, false);
    plan(&StartProject::yerler, false);
    plan(&StartProject::rapor, false);
    plan(&StartProject::etkilesim, false);
    plan(&StartProject::girisCikis, false);
    plan(&StartProject::vacation, false);
    plan(&StartProject::envanter, false);
    plan(&StartProject::harcamalar, false);
    plan(&StartProject::uyari, false);
    plan(&StartProject::bildirim, false);
    plan(&StartProject::bugun, false);
    plan(&StartProject::secim, false);
    plan(&StartProject::anahtarUye, false);
    plan(&StartProject::zimmet, false);
    plan(&StartProject::sandik, false);
    plan(&StartProject::profile, false);
    plan(&StartProject::hesabim, false);
    plan(&StartProject::taskManager, false);
    plan(&StartProject::referanslar, false);
    plan(&StartProject::randevu, false);
    plan(&StartProject::randevuDetay, false);
    plan(&StartProject::ajanda, false);
    plan(&StartProject::passwordChange, false);
    plan(&StartProject::ipChange, false);
    plan(&StartProject::dialogInput, false);
    plan(&StartProject::kareKod, false);
    plan(&StartProject::pickerList, false);
    plan(&StartProject::alertDialog, false);
    plan(&StartProject::loader, false);
    // Before the restore: what the first frame shows, the screen the restore opens, and the
    // alert and the busy indicators, which can be asked for at once. The account screen's list
    // is built from the record as it stands when it is made, the empty one: before the restore
    // fills it, or, at the sign-in, first after the first frame (no sign-in is done by then).
    need(&StartProject::maps);
    need(&StartProject::background);
    if (AppSharedObject::load(AppSharedObject::user_id).toString().isEmpty()) {
        need(&StartProject::login);
    } else {
        need(&StartProject::anaSayfa);
        need(&StartProject::hesabim);
    }
    need(&StartProject::alertDialog);
    need(&StartProject::loader);
    makeRestAfterFirstFrame();
}

Screen *StartProject::screen(const QString &name) const
{
    for (Screen *s : m_screens) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

void StartProject::show(Screen *s)
{
    s->initialize();
}

void StartProject::hide(Screen *s)
{
    // A screen not made yet is hidden already.
    if (s)
        s->disposeTemporarily();
}

void StartProject::home()
{
    anaSayfa->initialize();
}

// --- Restore and check -------------------------------------------------------------------

void StartProject::loadSharedObject()
{
    const QString id = AppSharedObject::load(AppSharedObject::user_id).toString();
    // A stored id without its registration number is no sign-in: every request would go out
    // as nobody's, or as an earlier staff member's.
    if (!id.isEmpty() && !AppSharedObject::load(AppSharedObject::user_sicil_no).toString().isEmpty()) {
        User_db::ID = id;
        User_db::NAME = AppSharedObject::load(AppSharedObject::user_name).toString();
        User_db::SICIL_NO = AppSharedObject::load(AppSharedObject::user_sicil_no).toString();
        User_db::TEMSILCILIK = AppSharedObject::load(AppSharedObject::user_temsilci).toString();
        User_db::ZONE = AppSharedObject::load(AppSharedObject::user_zone).toString();
    } else {
        User_db::ID.clear();
        User_db::NAME.clear();
        User_db::SICIL_NO.clear();
        User_db::TEMSILCILIK.clear();
        User_db::ZONE.clear();
    }
    const QString preview = AppSharedObject::load(AppSharedObject::task_preview).toString();
    Task_db::TASK_PREVIEW = preview.isEmpty() ? QStringLiteral("0") : preview;
    Takvim_db::restoreNotes(AppSharedObject::load(AppSharedObject::calendar));

    if (User_db::ID.isEmpty())
        loginStart();
    else
        menuService();
}

void StartProject::menuService()
{
    auto *php = new PhpData;
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-ip")}, {QStringLiteral("id"), User_db::SICIL_NO}});
    connect(php, &PhpData::dataLoaded, this, [this](const DataReturnEvent &e) { applyCheck(e.item); });
    connect(php, &PhpData::dataError, this, [this](const DataReturnEvent &) { checkFailed(); });
}

std::optional<StartProject::CheckAnswer> StartProject::parseCheck(const QString &answer)
{
    // Only the six fields read; the rest of a long answer is not split.
    const QList<QStringView> f = ServiceAnswer::firstFields(answer, 6);
    // An empty or refused answer, or one without the flag string, grants nothing; only an
    // explicit "0" from the service ends the stored sign-in.
    if (answer.isEmpty() || answer == QLatin1String("r=x") || (f.size() < 2 && f.value(0) != QLatin1String("0")))
        return std::nullopt;
    // A field longer than any code or zone can be makes no answer (the zone is stored).
    for (QStringView field : f) {
        if (field.size() > ServiceAnswer::maxFieldChars)
            return std::nullopt;
    }
    CheckAnswer check;
    check.ipNo = f.value(0).toString();
    check.flags = f.value(1).toString();
    check.refNo = f.value(2).toString();
    check.zimmetNo = f.value(3).toString();
    if (f.size() > 4)
        check.zone = f.value(4).toString();
    if (f.size() > 5)
        check.sadeceSandik = f.value(5) == QLatin1String("5");
    return check;
}

void StartProject::applyCheck(const QString &answer)
{
    const auto check = parseCheck(answer);
    if (!check) {
        checkFailed();
        return;
    }
    User_db::IP_NO = check->ipNo;
    Menu_db::updateMenu(check->flags);
    User_db::REF_NO = check->refNo;
    User_db::ZIMMET_NO = check->zimmetNo;
    if (check->zone) {
        User_db::ZONE = *check->zone;
        AppSharedObject::save(AppSharedObject::user_zone, User_db::ZONE);
    }
    if (check->sadeceSandik)
        User_db::SADECE_SANDIK = *check->sadeceSandik;

    // A sign-out below forgets the session; the token still goes with this staff member's number
    // and zone.
    const QString sicilNo = User_db::SICIL_NO;
    const QString zone = User_db::ZONE;
    if (User_db::IP_NO == QLatin1String("0"))
        oturumuKapat();
    else if (User_db::SADECE_SANDIK)
        sandikStart();
    else
        welcomeStart();

    if (User_db::TOKEN_SUCCESS == QLatin1String("0"))
        User_db::TOKEN_SUCCESS = QStringLiteral("2");
    else if (User_db::TOKEN_SUCCESS == QLatin1String("1"))
        User_db::tokenUpdate(sicilNo, zone);
}

void StartProject::checkFailed()
{
    // Without a network the stored sign-in stays for the next launch; nothing is granted now.
    hide(loader);
    hide(anaSayfa);
    need(&StartProject::login);
    // Not initialize: a sign-in's texts stay, and the native fields must not lie over the alert.
    login->showConnectionFailed();
}

void StartProject::loginStart()
{
    hide(loader);
    hide(anaSayfa);
    show(need(&StartProject::login));
}

void StartProject::welcomeStart()
{
    hide(loader);
    show(need(&StartProject::anaSayfa));
    Takvim_db::kisiListService();
    Takvim_db::eventsLoader();
}

void StartProject::sandikStart()
{
    hide(loader);
    show(need(&StartProject::sandik));
}

void StartProject::registerSuccessHandler(const QString &token)
{
    User_db::TOKEN = token;
    if (User_db::TOKEN_SUCCESS == QLatin1String("0"))
        User_db::TOKEN_SUCCESS = QStringLiteral("1");
    else if (User_db::TOKEN_SUCCESS == QLatin1String("2"))
        User_db::tokenUpdate();
}

// --- Router ---------------------------------------------------------------------------------

void StartProject::onChangeScreen(NavigationEvent &event)
{
    // A route may reach any screen.
    finishScreens();
    const auto route = m_routes.constFind(event.id());
    if (route != m_routes.constEnd())
        (*route)(event);
}

void StartProject::buildRoutes()
{
    using E = NavigationEvent;
    auto &r = m_routes;
    auto swap = [this](auto from, auto to) {
        return [this, from, to](E &) {
            hide(this->*from);
            show(this->*to);
        };
    };
    auto openFromHome = [this](auto to) {
        return [this, to](E &) {
            hide(anaSayfa);
            show(this->*to);
        };
    };
    auto backHome = [this](auto from) {
        return [this, from](E &) {
            hide(this->*from);
            home();
        };
    };
    auto showOnly = [this](auto s) { return [this, s](E &) { show(this->*s); }; };
    auto hideOnly = [this](auto s) { return [this, s](E &) { hide(this->*s); }; };

    // Busy indicators and sign-in.
    r.insert(QStringLiteral("DialogLoaderOn"), [this](E &) { activityDialogStart(); });
    auto loaderOn = [this](E &e) {
        loader->initialize(e.params.contains(QStringLiteral("msg")) ? std::optional(e.params.value(QStringLiteral("msg")).toString())
                                                                   : std::nullopt,
                           e.params.contains(QStringLiteral("load")) ? std::optional(e.params.value(QStringLiteral("load")).toString())
                                                                    : std::nullopt);
    };
    r.insert(QStringLiteral("LoaderOn"), loaderOn);
    r.insert(QStringLiteral("loaderOn"), loaderOn);
    for (const char *off : {"LoaderOff", "loaderOff", "DialogLoaderOff"})
        r.insert(QString::fromLatin1(off), [this](E &) { activityDialogDismiss(); });
    r.insert(QStringLiteral("LoginSuccess"), [this](E &) {
        hide(loader);
        hide(login);
        menuService();
    });
    r.insert(QStringLiteral("ForgotStart"), swap(&StartProject::login, &StartProject::forgot));
    r.insert(QStringLiteral("ForgotClose"), swap(&StartProject::forgot, &StartProject::login));
    r.insert(QStringLiteral("RegisterStart"), swap(&StartProject::login, &StartProject::kayit));
    r.insert(QStringLiteral("RegisterClose"), swap(&StartProject::kayit, &StartProject::login));
    r.insert(QStringLiteral("OturumuKapat"), [this](E &) { oturumuKapat(); });

    // Modules of the home screen and their returns.
    r.insert(QStringLiteral("MenuTakvimStart"), openFromHome(&StartProject::takvim));
    r.insert(QStringLiteral("TakvimClose"), backHome(&StartProject::takvim));
    r.insert(QStringLiteral("MenuAjandaStart"), openFromHome(&StartProject::ajanda));
    r.insert(QStringLiteral("AjandaClose"), backHome(&StartProject::ajanda));
    r.insert(QStringLiteral("MenuRaporStart"), openFromHome(&StartProject::rapor));
    r.insert(QStringLiteral("RaporClose"), backHome(&StartProject::rapor));
    r.insert(QStringLiteral("MenuGorevStart"), openFromHome(&StartProject::taskManager));
    r.insert(QStringLiteral("GorevClose"), backHome(&StartProject::taskManager));
    r.insert(QStringLiteral("MenuEtkilesimStart"), openFromHome(&StartProject::etkilesim));
    r.insert(QStringLiteral("EtkilesimClose"), backHome(&StartProject::etkilesim));
    r.insert(QStringLiteral("MenuUyariStart"), openFromHome(&StartProject::uyari));
    r.insert(QStringLiteral("UyariClose"), backHome(&StartProject::uyari));
    r.insert(QStringLiteral("MenuGirisStart"), openFromHome(&StartProject::girisCikis));
    r.insert(QStringLiteral("GirisClose"), backHome(&StartProject::girisCikis));
    r.insert(QStringLiteral("MenuIzinStart"), openFromHome(&StartProject::vacation));
    r.insert(QStringLiteral("IzinClose"), backHome(&StartProject::vacation));
    r.insert(QStringLiteral("MenuEnvanterStart"), openFromHome(&StartProject::envanter));
    r.insert(QStringLiteral("EnvanterClose"), backHome(&StartProject::envanter));
    r.insert(QStringLiteral("MenuHarcamalarStart"), openFromHome(&StartProject::harcamalar));
    r.insert(QStringLiteral("HarcamalarClose"), backHome(&StartProject::harcamalar));
    r.insert(QStringLiteral("MenuReferanslarStart"), [this](E &) {
        hide(anaSayfa);
        show(Menu_db::secim_menu ? static_cast<Screen *>(secim) : static_cast<Screen *>(referanslar));
    });
    r.insert(QStringLiteral("ReferanslarClose"), backHome(&StartProject::referanslar));
    r.insert(QStringLiteral("SecimClose"), backHome(&StartProject::secim));
    r.insert(QStringLiteral("MenuZimmetStart"), openFromHome(&StartProject::zimmet));
    r.insert(QStringLiteral("ZimmetClose"), backHome(&StartProject::zimmet));
    r.insert(QStringLiteral("MenuAnahtarUyeStart"), openFromHome(&StartProject::anahtarUye));
    r.insert(QStringLiteral("AnahtarUyeClose"), backHome(&StartProject::anahtarUye));
    r.insert(QStringLiteral("MenuSandikStart"), openFromHome(&StartProject::sandik));
    r.insert(QStringLiteral("SandikClose"), [this](E &) {
        if (User_db::SADECE_SANDIK)
            return;
        hide(sandik);
        home();
    });
    r.insert(QStringLiteral("AccountStart"), openFromHome(&StartProject::hesabim));
    r.insert(QStringLiteral("HesabimClose"), backHome(&StartProject::hesabim));
    r.insert(QStringLiteral("AccountClose"), backHome(&StartProject::hesabim));

    // Screens and overlays over another screen.
    r.insert(QStringLiteral("TakvimYerlerStart"), [this](E &) {
        hide(takvim);
        yerler->initialize(QStringLiteral("takvim"));
    });
    r.insert(QStringLiteral("YerlerTakvimClose"), swap(&StartProject::yerler, &StartProject::takvim));
    r.insert(QStringLiteral("YerlerClose"), backHome(&StartProject::yerler));
    r.insert(QStringLiteral("RaporBugunStart"), showOnly(&StartProject::bugun));
    r.insert(QStringLiteral("BugunClose"), backHome(&StartProject::bugun));
    r.insert(QStringLiteral("ProfileStart"), showOnly(&StartProject::profile));
    r.insert(QStringLiteral("ProfileClose"), [this](E &) {
        hide(profile);
        if (yerler->isVisible())
            yerler->showMap();
    });
    r.insert(QStringLiteral("RandevuStart"), showOnly(&StartProject::randevu));
    r.insert(QStringLiteral("RandevuClose"), hideOnly(&StartProject::randevu));
    r.insert(QStringLiteral("RandevuDetayStart"), showOnly(&StartProject::randevuDetay));
    r.insert(QStringLiteral("RandevuDetayClose"), [this](E &) {
        hide(randevuDetay);
        randevu->searchActivate();
    });
    r.insert(QStringLiteral("TakvimUpdateList"), [this](E &) { takvim->updateService(); });
    r.insert(QStringLiteral("PasswordChangeSuccess"), showOnly(&StartProject::passwordChange));
    r.insert(QStringLiteral("ParolaDegistirClose"), hideOnly(&StartProject::passwordChange));
    r.insert(QStringLiteral("IpChangeSuccess"), showOnly(&StartProject::ipChange));
    r.insert(QStringLiteral("IpChangeClose"), hideOnly(&StartProject::ipChange));
    r.insert(QStringLiteral("PickerListStart"), showOnly(&StartProject::pickerList));
    r.insert(QStringLiteral("PickerClose"), hideOnly(&StartProject::pickerList));
    r.insert(QStringLiteral("DialogInputClose"), hideOnly(&StartProject::dialogInput));
    r.insert(QStringLiteral("KareKodStart"),
             [this](E &e) { kareKod->initialize(e.params.value(QStringLiteral("msg")).toString()); });
    r.insert(QStringLiteral("KareKodClose"), [this](E &) {
        hide(kareKod);
        if (envanter->isVisible()) {
            if (!User_db::envanter_send_data.isEmpty()) {
                envanter->envanterNotuEkle();
            } else {
                User_db::envanter_refresh = true;
                show(envanter);
            }
        } else if (referanslar->isVisible()) {
            User_db::referans_refresh = true;
            show(referanslar);
        }
    });

    // Handled though no screen raises them.
    r.insert(QStringLiteral("MenuBugunStart"), [this](E &) {
        Date_db::GOREV_DATE = Date_db::today();
        hide(anaSayfa);
        show(bugun);
    });
    r.insert(QStringLiteral("TakvimBugunStart"), showOnly(&StartProject::bugun));
    r.insert(QStringLiteral("MenuSecimStart"), openFromHome(&StartProject::secim));
    r.insert(QStringLiteral("MenuBildirimStart"), openFromHome(&StartProject::bildirim));
    r.insert(QStringLiteral("BildirimClose"), backHome(&StartProject::bildirim));
    r.insert(QStringLiteral("DialogInputStart"), showOnly(&StartProject::dialogInput));
    r.insert(QStringLiteral("BakimStart"), [this](E &) { appExit(); });
    r.insert(QStringLiteral("RateStart"), [](E &) {});
    r.insert(QStringLiteral("UpdateStart"), [](E &) {
        const QString link = GeneralSettings::ANDROID ? GeneralSettings::ANDROID_STORE : GeneralSettings::APPLE_STORE;
        if (!link.isEmpty())
            platform::AppLifecycle::openUrl(QUrl(link));
    });
}

// --- Back key, sign-out, busy indicators ---------------------------------------------------------

void StartProject::checkKeypress(platform::KeyEvent &event)
{
    if (event.key != Qt::Key_Back && event.key != Qt::Key_Escape)
        return;
    finishScreens();
    // The platform's own action (closing the app) never runs.
    event.defaultPrevented = true;
    event.stopPropagation();

    // An open overlay closes first, as its own cancel does. The date or time picker lies over
    // every drawing, an alert too, so it goes first.
    if (auto *dateTimePicker = platform::DateTimePicker::instance(); dateTimePicker->isOpen()) {
        dateTimePicker->cancel();
        return;
    }
    if (alertDialog->isOpen()) {
        alertDialog->backClick();
        return;
    }
    if (pickerList->isVisible()) {
        pickerList->backClick();
        return;
    }
    // The text-input dialog's buttons carry actions ("Bu Notu Sil"): the key answers neither,
    // and nothing beneath the dialog acts while it is open.
    if (dialogInput->isVisible())
        return;
    const Screen *order[] = {ajanda, bildirim, bugun, taskManager, harcamalar, vacation, profile, randevuDetay,
                             randevu, rapor, referanslar, passwordChange, ipChange, takvim, uyari, yerler, secim,
                             sandik};
    for (const Screen *s : order) {
        if (s->isVisible()) {
            const_cast<Screen *>(s)->backClick();
            return;
        }
    }
    if (alertDialog->isToastShowing())
        alertDialog->backClick();
    else if (anaSayfa->isVisible())
        uygulamadanCikisSoru();
}

void StartProject::uygulamadanCikisSoru()
{
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"),
                     QStringLiteral("Çıkış Yap"), QStringLiteral("Vazgeç"), [this] { uygulamadanCikisYap(); });
}

void StartProject::uygulamadanCikisYap()
{
    platform::AppLifecycle::quit();
}

void StartProject::oturumuKapat()
{
    finishScreens();
    // A sign-out the device did not take would show the login over a stored sign-in that the
    // next launch restores: the app stays where it was and says so.
    // The id and the name in one write, so neither stays without the other.
    if (!AppSharedObject::saveAll({{AppSharedObject::user_id, QString()}, {AppSharedObject::user_name, QString()}})) {
        Alert::show(QStringLiteral("Uyarı"),
                    QStringLiteral("Oturum kapatılamadı. Lütfen cihazınızda yer açıp tekrar deneyiniz."),
                    QStringLiteral("Tamam"));
        return;
    }
    User_db::IDENT_ID = QStringLiteral("0");
    User_db::talep_refresh = true;
    User_db::envanter_refresh = true;
    User_db::izin_refresh = true;
    User_db::referans_refresh = true;
    // Nothing of the staff member stays in memory for the next one to see.
    User_db::forgetSession();
    appExit();
    show(login);
}

void StartProject::appExit()
{
    for (Screen *s : std::initializer_list<Screen *>{
             anaSayfa, profile, bildirim, bugun, rapor, takvim, uyari, yerler, hesabim, taskManager, randevu,
             randevuDetay, ajanda, dialogInput, kayit, forgot, pickerList, etkilesim, girisCikis, vacation,
             envanter, kareKod, harcamalar, secim, zimmet, anahtarUye, sandik, referanslar, passwordChange, ipChange,
             alertDialog})
        hide(s);
    // A picker lies over every screen; it must not stay over the sign-in.
    platform::DateTimePicker::instance()->cancel();
}

void StartProject::activityDialogStart()
{
    // One dialog for the run: a second "On" shows the same one again.
    if (platform::BusyDialog *dialog = platform::BusyDialog::instance())
        dialog->showDialog();
    else
        loader->initialize(QStringLiteral("Lütfen Bekleyiniz"), QStringLiteral("1"));
}

void StartProject::activityDialogDismiss()
{
    if (platform::BusyDialog *dialog = platform::BusyDialog::instance())
        dialog->dismiss();
    hide(loader);
}

void StartProject::onExit()
{
    m_deactivatedAt = sinceLaunchMs();
}

void StartProject::onActivate()
{
    const qint64 seconds = (sinceLaunchMs() - m_deactivatedAt) / 1000;
    // A long absence changes nothing: the session stays as it was.
    if (m_deactivatedAt > 0 && seconds > 300)
        qDebug() << "back after" << seconds << "s";
}
