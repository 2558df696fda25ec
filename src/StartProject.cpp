/*
 * Sets up the interface, the device services and the screens once the node reaches the stage, then
 * lets the stored sign-in and the start-up check choose the first screen. From then on control
 * comes in as navigation ids, looked up in the table that buildRoutes fills, and as back key
 * presses. Screen members stay null until the plan makes them, so code goes through need, tests
 * the pointer, or calls finishScreens first. Busy requests go to BusySign, which calls back into
 * showBusySign to draw the sign. Sign-out clears the stored sign-in before the one in memory, so a
 * failed write leaves the session as it was.
 */
#include "StartProject.h"

#include "component/ButtonFont.h"
#include "data/Date_db.h"
#include "data/Menu_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "platform/AppLifecycle.h"
#include "net/service/BusySign.h"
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
#include "settings/GeneralSettings.h"
#include "settings/SettingsFile.h"
#include "utils/AppSharedObject.h"

#include <QDebug>
#include <QElapsedTimer>

namespace {

// Zero is the moment of the first call, not the start of the process, because the static timer
// starts when it is first needed. SETUP_UI makes that call early so that later readings share one
// origin.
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
        // Exceptions derived from std::exception give their text here; anything else thrown lands
        // in the catch below, so no exception from a step stops onAddedToStage.
        qWarning() << what << "could not start:" << e.what();
    } catch (...) {
        qWarning() << what << "could not start";
    }
}

} // namespace

// The five exits are matched by position and look alike to the compiler, so swapping two would
// still build but send a sign-in to the wrong screen. They only run later, from loadSharedObject
// or from the answer to menuService.
StartProject::StartProject()
    : platform::Node(QStringLiteral("StartProject")),
      m_check({[this] { loginStart(); }, [this] { welcomeStart(); }, [this] { sandikStart(); },
               [this] { oturumuKapat(); }, [this] { checkFailed(); }},
              this)
{
}

// The order matters. loadSharedObject may call loginStart before it returns, and that hides the
// loader and shows a screen, so the screen plan has to be filled by then.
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
    // Read once from App::scale, so the scale must be final before this point. At a scale of 2 the
    // three heights become 200 and the navigation text size below becomes 60.
    App::navigation_height = App::top_height = App::bottom_height = 100 * App::scale;
    FontSettings::NAVIGATION_FONT_NAME = FontSettings::bold.fontName;
    FontSettings::NAVIGATION_TEXT_SIZE = 30 * App::scale;
    ButtonFont::loader();
    Date_db::loader();
    // The visit stores forget the session at sign-out; the agenda notes stay on the device.
    User_db::registerForget(&Takvim_db::forgetSession);

    // Called only to start the clock, ahead of the first deactivation. m_deactivatedAt uses 0 for
    // "never deactivated", so its readings need an origin earlier than any of them.
    sinceLaunchMs();
    auto *life = platform::AppLifecycle::instance();
    connect(life, &platform::AppLifecycle::deactivated, this, &StartProject::onExit);
    connect(life, &platform::AppLifecycle::activated, this, &StartProject::onActivate);
    // Without a stage no key listener is attached, and checkKeypress then gets no key events from
    // here.
    if (platform::Stage *stage = platform::Stage::instance()) {
        stage->root()->addEventListener(platform::KeyEvent::KEY_DOWN, [this](platform::Event &e) {
            checkKeypress(static_cast<platform::KeyEvent &>(e));
        });
    }
    addEventListener(NavigationEvent::CHANGE_SCREEN,
                     [this](platform::Event &e) { onChangeScreen(static_cast<NavigationEvent &>(e)); });
    // BusySign keeps the presenter beyond this call, possibly beyond this object. The QPointer
    // turns null when the object is destroyed, so a late call does nothing instead of using a dead
    // pointer.
    QPointer<StartProject> self(this);
    BusySign::setPresenter([self](bool shown) {
        if (self)
            self->showBusySign(shown);
    });
    // The routes can be built before any screen exists, because they hold member pointers and look
    // up the screen when an event arrives.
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

// Goes on from whatever the current permission is: granted leads to registration, refused ends
// with a log line, and undecided asks the user and then runs this method again with the new
// status.
void StartProject::pushAuthorization()
{
    auto *push = platform::PushNotifications::instance();
    switch (push->authorizationStatus()) {
    case platform::PushNotifications::Authorization::Authorized:
        pushRegistration();
        break;
    case platform::PushNotifications::Authorization::NotDetermined: {
        // The lambda has to disconnect itself, but its connection handle exists only once connect
        // has returned. Sharing the handle lets the lambda see the value assigned afterwards.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(push, &platform::PushNotifications::authorizationChanged, this, [this, connection] {
            // Disconnected before going on, so that one answer is handled once. Otherwise a later
            // permission change would run pushRegistration again, connect its handlers a second
            // time and handle each token twice.
            disconnect(*connection);
            pushAuthorization();
        });
        // Asked only after the connect above, so that an answer given at once is not missed.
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
    // The token and the start-up check can finish in either order, and User_db::TOKEN_SUCCESS
    // records which came first. From "0", a token sets "1" and a finished check sets "2";
    // whichever comes second finds the other's mark and calls tokenUpdate.
    connect(push, &platform::PushNotifications::registrationSucceeded, this, &StartProject::registerSuccessHandler);
    connect(push, &platform::PushNotifications::notificationReceived, this,
            [](const QString &p) { qDebug().noquote() << "notification received" << PhpData::describeAnswer(p); });
    connect(push, &platform::PushNotifications::notificationSelected, this,
            [](const QString &p) { qDebug().noquote() << "notification selected" << PhpData::describeAnswer(p); });
    // Comes last, so that the handlers above are in place when the first signal arrives.
    push->registerDevice();
}

void StartProject::SETUP_SCREEN()
{
    // Adding a screen only enters it in the plan. The order of these lines is the stacking order,
    // from the maps at the bottom to the loader on top, so moving a line changes what covers what.
    m_plan.add(maps, true);
    m_plan.add(background, true);
    m_plan.add(forgot, false);
    m_plan.add(kayit, false);
    m_plan.add(login, false);
    m_plan.add(anaSayfa, false);
    m_plan.add(takvim, false);
    m_plan.add(yerler, false);
    m_plan.add(rapor, false);
    m_plan.add(etkilesim, false);
    m_plan.add(girisCikis, false);
    m_plan.add(vacation, false);
    m_plan.add(envanter, false);
    m_plan.add(harcamalar, false);
    m_plan.add(uyari, false);
    m_plan.add(bildirim, false);
    m_plan.add(bugun, false);
    m_plan.add(secim, false);
    m_plan.add(anahtarUye, false);
    m_plan.add(zimmet, false);
    m_plan.add(sandik, false);
    m_plan.add(profile, false);
    m_plan.add(hesabim, false);
    m_plan.add(taskManager, false);
    m_plan.add(referanslar, false);
    m_plan.add(randevu, false);
    m_plan.add(randevuDetay, false);
    m_plan.add(ajanda, false);
    m_plan.add(passwordChange, false);
    m_plan.add(ipChange, false);
    m_plan.add(dialogInput, false);
    m_plan.add(kareKod, false);
    m_plan.add(pickerList, false);
    m_plan.add(alertDialog, false);
    m_plan.add(loader, false, &Loader::logoInit);
    // Before the restore: what the first frame shows, the screen the restore opens, and the
    // alert and the busy indicators, which can be asked for at once. The account screen's list
    // is built from the record as it stands when it is made, the empty one: before the restore
    // fills it, or, at the sign-in, first after the first frame (no sign-in is done by then).
    need(&StartProject::maps);
    need(&StartProject::background);
    // Only a guess at the first screen, made from the id alone, while loadSharedObject also wants
    // the registration number. With an id of "42" and no number, home is made here, yet loginStart
    // follows and makes the login through need.
    if (AppSharedObject::load(AppSharedObject::user_id).toString().isEmpty()) {
        need(&StartProject::login);
    } else {
        need(&StartProject::anaSayfa);
        need(&StartProject::hesabim);
    }
    need(&StartProject::alertDialog);
    need(&StartProject::loader);
    m_plan.makeFirst(hesabim);
    // Until this has run its course, screens other than those needed above may still be null. Code
    // that can run in between must use need, check the pointer, or call finishScreens.
    m_plan.makeRestAfterFirstFrame();
}

// Does not accept null, unlike hide, so callers pass the result of need or a member known to be
// made. Calling it on a screen that is already visible runs its initialize again, which
// KareKodClose uses to refresh.
void StartProject::show(Screen *s)
{
    s->initialize();
}

// The member keeps its pointer, so a later show reuses the same screen object instead of making a
// new one.
void StartProject::hide(Screen *s)
{
    // A screen not made yet is hidden already.
    if (s)
        s->disposeTemporarily();
}

void StartProject::home()
{
    need(&StartProject::anaSayfa)->initialize();
}

// --- Restore and check -------------------------------------------------------------------

void StartProject::checkFailed()
{
    // Without a network the stored sign-in stays for the next launch; nothing is granted now.
    hide(loader);
    hide(anaSayfa);
    // After a restored sign-in the login may not have been made yet. need also fills the member,
    // which is why the line below can use login directly.
    need(&StartProject::login);
    // Not initialize: a sign-in's texts stay, and the native fields must not lie over the alert.
    login->showConnectionFailed();
}

// The exit for a device without a complete stored sign-in. It hides home as well, since
// SETUP_SCREEN may have prepared that one.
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
    // These loads start only here, after a check that grants home. Coming back from a module goes
    // through home(), which does not start them again.
    Takvim_db::kisiListService();
    Takvim_db::eventsLoader();
}

// Taken when the sixth field of the check's answer is "5". Home is not opened and the loads of
// welcomeStart are not started.
void StartProject::sandikStart()
{
    hide(loader);
    show(need(&StartProject::sandik));
}

// --- Router ---------------------------------------------------------------------------------

void StartProject::onChangeScreen(NavigationEvent &event)
{
    // A route makes the screens it shows; screens reach the picker and the text-input dialog
    // through their registries, so those two are there before any screen is opened.
    need(&StartProject::pickerList);
    need(&StartProject::dialogInput);
    // Ids are compared exactly, upper and lower case included, and an id without a route is
    // dropped silently.
    const auto route = m_routes.constFind(event.id());
    if (route != m_routes.constEnd())
        (*route)(event);
}

// Fills the table once, from SETUP_UI. Inserting an id twice would replace the earlier route
// without notice, so each id must appear once.
void StartProject::buildRoutes()
{
    using E = NavigationEvent;
    auto &r = m_routes;
    // Captures member pointers, not screens, since the screens are still null while the table is
    // built. The screen to hide is read directly, so it is not made just to be hidden; the one to
    // show goes through need. ForgotStart, for example, hides login, makes forgot if necessary and
    // initializes it.
    auto swap = [this](auto from, auto to) {
        return [this, from, to](E &) {
            hide(this->*from);
            show(need(to));
        };
    };
    auto openFromHome = [this](auto to) {
        return [this, to](E &) {
            hide(anaSayfa);
            show(need(to));
        };
    };
    // Returning initializes home afresh instead of uncovering it, because openFromHome had hidden
    // it.
    auto backHome = [this](auto from) {
        return [this, from](E &) {
            hide(this->*from);
            home();
        };
    };
    // For overlays: the screen underneath is not hidden, so hideOnly can uncover it without
    // initializing it again.
    auto showOnly = [this](auto s) { return [this, s](E &) { show(need(s)); }; };
    auto hideOnly = [this](auto s) { return [this, s](E &) { hide(this->*s); }; };

    // Busy indicators and sign-in.
    r.insert(QStringLiteral("DialogLoaderOn"), [this](E &) { activityDialogStart(); });
    // A missing key gives nullopt and a key with empty text gives an empty string, so the loader
    // can tell "not given" from "given as empty". The loader is used without need because
    // SETUP_SCREEN has already made it.
    auto loaderOn = [this](E &e) {
        loader->initialize(e.params.contains(QStringLiteral("msg")) ? std::optional(e.params.value(QStringLiteral("msg")).toString())
                                                                   : std::nullopt,
                           e.params.contains(QStringLiteral("load")) ? std::optional(e.params.value(QStringLiteral("load")).toString())
                                                                    : std::nullopt);
    };
    r.insert(QStringLiteral("LoaderOn"), loaderOn);
    r.insert(QStringLiteral("loaderOn"), loaderOn);
    // One handler serves all three ids, since activityDialogDismiss lowers the dialog and the
    // overlay together.
    for (const char *off : {"LoaderOff", "loaderOff", "DialogLoaderOff"})
        r.insert(QString::fromLatin1(off), [this](E &) { activityDialogDismiss(); });
    // Opens no screen itself: the check that menuService starts picks home, sandik, sign-out or
    // the login again. User_db::SICIL_NO must be filled before this event is raised, because the
    // request carries it.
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
        // The choice is made at each event, and only the chosen screen is made. The casts give
        // both branches of the conditional one common type.
        show(Menu_db::secim_menu ? static_cast<Screen *>(need(&StartProject::secim))
                                 : static_cast<Screen *>(need(&StartProject::referanslar)));
    });
    r.insert(QStringLiteral("ReferanslarClose"), backHome(&StartProject::referanslar));
    r.insert(QStringLiteral("SecimClose"), backHome(&StartProject::secim));
    r.insert(QStringLiteral("MenuZimmetStart"), openFromHome(&StartProject::zimmet));
    r.insert(QStringLiteral("ZimmetClose"), backHome(&StartProject::zimmet));
    r.insert(QStringLiteral("MenuAnahtarUyeStart"), openFromHome(&StartProject::anahtarUye));
    r.insert(QStringLiteral("AnahtarUyeClose"), backHome(&StartProject::anahtarUye));
    r.insert(QStringLiteral("MenuSandikStart"), openFromHome(&StartProject::sandik));
    r.insert(QStringLiteral("SandikClose"), [this](E &) {
        // For a staff member limited to this screen there is no home to go back to, so the close
        // request is ignored.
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
        // Calls initialize directly because show cannot pass an argument. The screen has two ways
        // back: YerlerTakvimClose returns to takvim, YerlerClose to home.
        need(&StartProject::yerler)->initialize(QStringLiteral("takvim"));
    });
    r.insert(QStringLiteral("YerlerTakvimClose"), swap(&StartProject::yerler, &StartProject::takvim));
    r.insert(QStringLiteral("YerlerClose"), backHome(&StartProject::yerler));
    r.insert(QStringLiteral("RaporBugunStart"), showOnly(&StartProject::bugun));
    r.insert(QStringLiteral("BugunClose"), backHome(&StartProject::bugun));
    r.insert(QStringLiteral("ProfileStart"), showOnly(&StartProject::profile));
    r.insert(QStringLiteral("ProfileClose"), [this](E &) {
        hide(profile);
        // Tests the pointer instead of calling need, so closing a profile does not create yerler.
        // When yerler is visible underneath, its map is shown again.
        if (yerler && yerler->isVisible())
            yerler->showMap();
    });
    r.insert(QStringLiteral("RandevuStart"), showOnly(&StartProject::randevu));
    r.insert(QStringLiteral("RandevuClose"), hideOnly(&StartProject::randevu));
    r.insert(QStringLiteral("RandevuDetayStart"), showOnly(&StartProject::randevuDetay));
    r.insert(QStringLiteral("RandevuDetayClose"), [this](E &) {
        hide(randevuDetay);
        need(&StartProject::randevu)->searchActivate();
    });
    r.insert(QStringLiteral("TakvimUpdateList"), [this](E &) { need(&StartProject::takvim)->updateService(); });
    r.insert(QStringLiteral("PasswordChangeSuccess"), showOnly(&StartProject::passwordChange));
    r.insert(QStringLiteral("ParolaDegistirClose"), hideOnly(&StartProject::passwordChange));
    r.insert(QStringLiteral("IpChangeSuccess"), showOnly(&StartProject::ipChange));
    r.insert(QStringLiteral("IpChangeClose"), hideOnly(&StartProject::ipChange));
    r.insert(QStringLiteral("PickerListStart"), showOnly(&StartProject::pickerList));
    r.insert(QStringLiteral("PickerClose"), hideOnly(&StartProject::pickerList));
    r.insert(QStringLiteral("DialogInputClose"), hideOnly(&StartProject::dialogInput));
    r.insert(QStringLiteral("KareKodStart"),
             [this](E &e) { need(&StartProject::kareKod)->initialize(e.params.value(QStringLiteral("msg")).toString()); });
    r.insert(QStringLiteral("KareKodClose"), [this](E &) {
        hide(kareKod);
        // The scanner opens without hiding the screen below, so visibility tells who asked for it.
        // If neither envanter nor referanslar is visible, closing the scanner is all that happens.
        if (envanter && envanter->isVisible()) {
            if (!User_db::envanter_send_data.isEmpty()) {
                envanter->envanterNotuEkle();
            } else {
                // Set before show, because show runs the screen's initialize at once.
                User_db::envanter_refresh = true;
                show(envanter);
            }
        } else if (referanslar && referanslar->isVisible()) {
            User_db::referans_refresh = true;
            show(referanslar);
        }
    });

    // Handled though no screen raises them.
    r.insert(QStringLiteral("MenuBugunStart"), [this](E &) {
        // The date is set before bugun opens. The other two routes to bugun leave GOREV_DATE as it
        // stands.
        Date_db::GOREV_DATE = Date_db::today();
        hide(anaSayfa);
        show(need(&StartProject::bugun));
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
    // The rest of this method uses screen members without null checks, so all of them must exist.
    // A key pressed soon after launch can arrive before the plan has finished.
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
    // The first visible entry wins, so an overlay must stand before the screen it covers: profile
    // before yerler, randevuDetay before randevu, bugun before rapor. The array copies the
    // pointers, so it has to be filled after finishScreens.
    const Screen *order[] = {ajanda, bildirim, bugun, taskManager, harcamalar, vacation, profile, randevuDetay,
                             randevu, rapor, referanslar, passwordChange, ipChange, takvim, uyari, yerler, secim,
                             sandik};
    Screen *target = nullptr;
    for (const Screen *s : order) {
        if (s->isVisible()) {
            target = const_cast<Screen *>(s);
            break;
        }
    }
    // True when the key would close or ask something. taskManager is left out, so with it in front
    // the key neither waits for a change nor drops loads, although its backClick still runs below.
    // A toast or home counts only when no screen of the list is visible.
    const bool acts = (target && target != taskManager) || (!target && (alertDialog->isToastShowing() || anaSayfa->isVisible()));
    // A change must not look undone when it went through: the key waits for it.
    if (acts && BusySign::changing())
        return;
    // A load: the key does what it does without it, and the load's answer reaches nothing.
    const bool overlay = loader->isVisible() && loader->spinnerShown();
    if (acts && (BusySign::dialogUp() || BusySign::shieldHolding() || overlay)) {
        // Loads are dropped first because activityDialogDismiss asks shieldHolding whether the
        // overlay may go.
        BusySign::dropLoads();
        activityDialogDismiss();
    }
    if (target)
        target->backClick();
    else if (alertDialog->isToastShowing())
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

// Reached from the OturumuKapat route and from a start-up check answered with "0". It clears the
// device store, then the memory, then the screen, and stops at the first step if the write fails.
void StartProject::oturumuKapat()
{
    // After a restored sign-in the login screen may not exist yet, and the show at the end does
    // not check for null.
    finishScreens();
    // A sign-out the device did not take would show the login over a stored sign-in that the
    // next launch restores: the app stays where it was and says so.
    // The whole sign-in in one write: of the staff member only the agenda notes stay on the device.
    if (!AppSharedObject::saveAll({{AppSharedObject::user_id, QString()},
                                   {AppSharedObject::user_name, QString()},
                                   {AppSharedObject::user_sicil_no, QString()},
                                   {AppSharedObject::user_temsilci, QString()},
                                   {AppSharedObject::user_zone, QString()}})) {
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
    // Runs before the login is shown and leaves that screen alone, so the login comes up with the
    // other screens already hidden.
    appExit();
    show(login);
}

// Hides screens and does not end the process; uygulamadanCikisYap does that. maps, background,
// login and loader are not in the list and keep their state. Entries not made yet are null, which
// hide accepts.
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
    // Draws nothing itself. BusySign decides when the sign appears and calls showBusySign through
    // the presenter set in SETUP_UI.
    BusySign::dialogRaised();
}

void StartProject::activityDialogDismiss()
{
    BusySign::dialogLowered();
    // The overlay of "LoaderOn" goes too, unless the shield's sign is on it.
    if (!BusySign::shieldHolding())
        hide(loader);
}

// Uses the platform's busy dialog when there is one, and the loader overlay when instance()
// returns null.
void StartProject::showBusySign(bool shown)
{
    platform::BusyDialog *dialog = platform::BusyDialog::instance();
    if (!shown) {
        if (dialog)
            dialog->dismiss();
        // The overlay only when it stood in for the dialog: a "LoaderOn" of a screen stays.
        if (m_busyOnLoader)
            hide(loader);
        // Cleared on each "off", so a second one in a row leaves alone a loader that a screen has
        // raised in the meantime.
        m_busyOnLoader = false;
        return;
    }
    // One dialog for the run: a second "On" shows the same one again.
    if (dialog) {
        dialog->showDialog();
    } else {
        loader->initialize(QStringLiteral("Lütfen Bekleyiniz"), QStringLiteral("1"));
        // Remembers that the overlay belongs to the busy sign, which lets the matching "off" take
        // it down again.
        m_busyOnLoader = true;
    }
}

// Runs when the app is deactivated, not when it ends, and only notes the time for onActivate.
void StartProject::onExit()
{
    m_deactivatedAt = sinceLaunchMs();
}

void StartProject::onActivate()
{
    // Whole seconds, rounded down: leaving at 12000 ms and returning at 312999 ms gives 300, which
    // is not over the limit, while 313000 ms gives 301 and is logged. Before any deactivation
    // m_deactivatedAt is 0 and the result would be the time since launch, hence the check for a
    // value above 0.
    const qint64 seconds = (sinceLaunchMs() - m_deactivatedAt) / 1000;
    // A long absence changes nothing: the session stays as it was.
    if (m_deactivatedAt > 0 && seconds > 300)
        qDebug() << "back after" << seconds << "s";
}
