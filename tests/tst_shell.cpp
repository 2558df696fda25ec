// The shell end to end against the stand-in service: restore and start-up check, the router,
// the back key, sign-out and the push-token handshake.

#include "support/AppHarness.h"
#include "data/Bugun_db.h"
#include "data/Date_db.h"
#include "data/Dialog_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "net/service/Preloader.h"
#include "platform/AppLifecycle.h"
#include "platform/BusyDialog.h"
#include "platform/DateTimePicker.h"
#include "platform/PushNotifications.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/PickerOptions.h"
#include "screens/Envanter.h"
#include "screens/GirisCikis.h"
#include "screens/Login.h"
#include "screens/Randevu.h"
#include "screens/Takvim.h"
#include "screens/Yerler.h"
#include "setup/Scn.h"
#include "StartProject.h"
#include "utils/AppSharedObject.h"
#include "utils/ServiceAnswer.h"

#include <QtTest>

namespace {

// A push service that registers when the test says so.
class FakePush : public platform::PushNotifications {
public:
    // Chooses the order the handshake runs in: true answers inside registerDevice(), before its
    // caller goes on, while false leaves the registration open until the test calls succeed().
    bool registerAtOnce = false;
    bool registrationAsked = false;
    [[nodiscard]] bool isSupported() const override { return true; }
    void configure(const QString &, bool) override {}
    // Permission is reported as already given. requestAuthorization() neither changes this nor
    // emits anything, so code waiting for its outcome would wait for good under this fake.
    [[nodiscard]] Authorization authorizationStatus() const override { return Authorization::Authorized; }
    void requestAuthorization() override {}
    void registerDevice() override
    {
        registrationAsked = true;
        if (registerAtOnce)
            emit registrationSucceeded(QStringLiteral("push-token-1"));
    }
    void succeed() { emit registrationSucceeded(QStringLiteral("push-token-1")); }
};

// What the router's calls on a screen left to see: the day's list shown, the search field back.
QStringList callsOf(AppHarness &app, const QString &screen)
{
    // A screen of another class gives an empty list, the same as one with nothing to show. The
    // router's rows name a screen here only where the difference matters.
    QStringList out;
    if (auto *yerler = qobject_cast<Yerler *>(app.screen(screen))) {
        if (yerler->listShown())
            out << "list shown";
    } else if (auto *randevu = qobject_cast<Randevu *>(app.screen(screen))) {
        if (randevu->field() && randevu->field()->isVisible())
            out << "search field shown";
    }
    return out;
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceFixture> fx;

    // Boots with the demo account signed in and waits for the home screen.
    void bootHome(AppHarness &app, const ServiceFixture::Account &account = ServiceFixture::demo())
    {
        // The account must be stored before boot(), since the launch reads the stored sign-in to
        // choose between the login and the start-up check.
        AppHarness::storeSignIn(account);
        app.boot();
        // QVERIFY returns only from the function it stands in. If the home screen does not come,
        // the test is marked as failed but the caller's remaining lines still run, so later
        // failures may only follow from this one.
        QVERIFY(AppHarness::waitFor([&] { return app.shownScreens() == QStringList{"AnaSayfa"}; }));
        // The welcome's loads are on their way; let them arrive so later counts start clean.
        QVERIFY(fx->waitForRequests("get-visit-list"));
        QVERIFY(fx->waitForRequests("eventlist"));
    }

private slots:
    void init()
    {
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        // Short enough that the rows with a hung service end soon, yet well above the 300 ms of
        // the slow-answer row, which must still count as answered in time.
        fx->setTimeoutMs(800);
        platform::PushNotifications::setInstance(nullptr);
        platform::AppLifecycle::setQuitHandler({});
    }
    void cleanup()
    {
        // Runs after failed tests too, and has to: the quit handler of leaveQuestion() refers to a
        // counter on that function's stack, and the push service is shared by the whole process.
        platform::PushNotifications::setInstance(nullptr);
        platform::AppLifecycle::setQuitHandler({});
        fx.reset();
    }

    void allScreensCreatedInOrder()
    {
        AppHarness app;
        app.boot();
        QStringList names;
        for (Screen *s : app.shell()->screens())
            names << s->name();
        QCOMPARE(names.size(), 35);
        QCOMPARE(names.first(), "MapsScreen");
        // Places 2 to 5 of the list. The order is checked because it is also the stacking order: a
        // later screen lies over an earlier one, so moving an entry changes what covers what.
        QCOMPARE(names.mid(2, 4), (QStringList{"Forgot", "Register", "Login", "AnaSayfa"}));
        // The last five, places 30 to 34, are those that open over other screens, with the busy
        // overlay on top of all.
        QCOMPARE(names.mid(30), (QStringList{"DialogInputText", "KareKod", "PickerList", "AlertDialog", "Loader"}));
    }

    // A launch makes the rest of the screens after its first frame; whatever comes first (a
    // navigation, the back key, the check's answer) finds every screen in its place.
    void restOfScreensAfterFirstFrame_data()
    {
        QTest::addColumn<QString>("account"); // "" = no stored sign-in
        QTest::addColumn<QString>("fault");   // of get-ip
        QTest::addColumn<QString>("atOnce"); // id raised before the event loop runs, "back" for the key
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("login, nothing raised") << "" << "" << "" << QStringList{"Login"};
        QTest::newRow("login, forgotten password at once") << "" << "" << "ForgotStart" << QStringList{"Forgot"};
        QTest::newRow("login, sign-up at once") << "" << "" << "RegisterStart" << QStringList{"Register"};
        QTest::newRow("login, back key at once") << "" << "" << "back" << QStringList{"Login"};
        QTest::newRow("home after the check") << "demo" << "" << "" << QStringList{"AnaSayfa"};
        QTest::newRow("check failed") << "demo" << "close" << "" << QStringList{"Login", "AlertDialog"};
        QTest::newRow("ballot-box only") << "sandik" << "" << "" << QStringList{"Sandik"};
    }
    void restOfScreensAfterFirstFrame()
    {
        QFETCH(QString, account);
        QFETCH(QString, fault);
        QFETCH(QString, atOnce);
        QFETCH(QStringList, shown);
        // The expected order is read from a complete launch rather than written out again. The
        // block ends that launch before the one under test begins, as both use the same shared
        // state and data folder.
        QStringList order;
        {
            AppHarness full;
            full.boot();
            for (Screen *s : full.shell()->screens())
                order << s->name();
        }
        if (!fault.isEmpty())
            fx->setFault("get-ip", fault);
        AppHarness app;
        if (account == "demo")
            AppHarness::storeSignIn(ServiceFixture::demo());
        else if (account == "sandik")
            AppHarness::storeSignIn(ServiceFixture::ballotOnly());
        app.bootFirstFrame();
        // Makes sure the row tests what it means to: if all the screens were already made here,
        // raising something early would prove nothing.
        QVERIFY(!app.shell()->screensReady());
        // No event loop has run since the first frame, so the key or the navigation truly comes
        // before the remaining screens are made.
        if (atOnce == "back")
            app.back();
        else if (!atOnce.isEmpty())
            app.raise(atOnce);
        QVERIFY2(AppHarness::waitFor([&] { return app.shownScreens() == shown; }), qPrintable(app.shownScreens().join(',')));
        QVERIFY(AppHarness::waitFor([&] { return app.shell()->screensReady(); }));
        QStringList made;
        for (Screen *s : app.shell()->screens())
            made << s->name();
        QCOMPARE(made, order);
        // Stacked as listed: each screen over those before it.
        QStringList stacked;
        // The shell's children are in stacking order and include nodes that are not screens, which
        // the cast skips. Both this and the shell's own list are checked, since a screen made late
        // could be listed in its place but stacked on top.
        for (platform::Node *child : app.shell()->children()) {
            if (auto *s = qobject_cast<Screen *>(child))
                stacked << s->name();
        }
        QCOMPARE(stacked, order);
        // Asked again after the rest were made: completing the list must neither show nor hide
        // anything.
        QCOMPARE(app.shownScreens(), shown);
    }

    // A navigation before the rest of the screens are made makes the screens its route shows,
    // and the picker and the text-input dialog, which screens reach through their registries;
    // nothing more.
    void navigationMakesOnlyItsScreens_data()
    {
        QTest::addColumn<QString>("account"); // "" = no stored sign-in
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("added"); // in stacking order
        QTest::addColumn<QString>("shown");
        QTest::newRow("sign-up from the login") << "" << "RegisterStart"
                                                << QStringList{"Register", "DialogInputText", "PickerList"} << "Register";
        QTest::newRow("calendar from home") << "demo" << "MenuTakvimStart"
                                            << QStringList{"Takvim", "DialogInputText", "PickerList"} << "Takvim";
        // The account screen already belongs to the first frame of a signed-in launch, so only the
        // two dialogs are new here, though it is the screen that gets shown.
        QTest::newRow("account, made before the first frame") << "demo" << "AccountStart"
                                                               << QStringList{"DialogInputText", "PickerList"} << "Hesabim";
        QTest::newRow("ballot boxes from home") << "demo" << "MenuSandikStart"
                                                << QStringList{"Sandik", "DialogInputText", "PickerList"} << "Sandik";
    }
    void navigationMakesOnlyItsScreens()
    {
        QFETCH(QString, account);
        QFETCH(QString, id);
        QFETCH(QStringList, added);
        QFETCH(QString, shown);
        AppHarness app;
        if (account == "demo")
            AppHarness::storeSignIn(ServiceFixture::demo());
        app.bootFirstFrame();
        // Taken before the raise and compared by pointer, so what remains is exactly what the
        // navigation made, in the order of the shell's list and not in the order of creation.
        const QList<Screen *> before = app.shell()->screens();
        app.raise(id);
        QStringList made;
        for (Screen *s : app.shell()->screens()) {
            if (!before.contains(s))
                made << s->name();
        }
        QCOMPARE(made, added);
        QVERIFY(app.shownScreens().contains(shown));
        // Still unfinished, because the route is handled inside raise(). Letting the event loop
        // run before this point would let the rest be made and spoil the count above.
        QVERIFY(!app.shell()->screensReady());
    }

    // The screens made after the first frame are made hidden: the stage draws no frame of the
    // screen it already shows for them (the caret of a field may still blink).
    void restOfScreensDrawNoFrame()
    {
        AppHarness app;
        app.bootFirstFrame();
        struct Paints : QObject {
            QList<QRegion> regions;
            bool eventFilter(QObject *, QEvent *e) override
            {
                // Keeps the area of each repaint of the stage. The filter returns false, so the
                // events still reach the viewport and painting goes on as usual.
                if (e->type() == QEvent::Paint)
                    regions.append(static_cast<QPaintEvent *>(e)->region());
                return false;
            }
        } paints;
        app.stage().viewport()->installEventFilter(&paints);
        QVERIFY(AppHarness::waitFor([&] { return !paints.regions.isEmpty(); }));
        QVERIFY(!app.shell()->screensReady());
        QVERIFY(AppHarness::waitFor([&] { return app.shell()->screensReady(); }));
        // Delivers a repaint that the last screens may have asked for and that still waits in the
        // queue; otherwise it would escape the check below.
        QCoreApplication::processEvents();
        const QRect stage(QPoint(0, 0), app.stage().viewport()->size());
        // The first entry is the login's own frame and is skipped. After it a repaint may be less
        // than half the stage wide, which lets a blinking caret through but not a redrawn screen.
        for (qsizetype i = 1; i < paints.regions.size(); ++i)
            QVERIFY2(paints.regions[i].boundingRect().width() < stage.width() / 2, qPrintable(QString::number(i)));
        QCOMPARE(app.shownScreens(), QStringList{"Login"});
    }

    void restore_data()
    {
        QTest::addColumn<QString>("account");  // "" = no stored sign-in
        QTest::addColumn<QString>("fault");    // fault of get-ip
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("alert");       // the connection alert is open
        QTest::addColumn<QString>("storedId"); // user_id afterwards
        QTest::newRow("no sign-in") << "" << "" << QStringList{"Login"} << false << "";
        QTest::newRow("signed in") << "demo" << "" << QStringList{"AnaSayfa"} << false << "101";
        // An IP of 0 is a valid answer that ends the sign-in, so the stored id is gone afterwards.
        // Compare the failed checks below, which also lead to the login but keep it.
        QTest::newRow("IP 0 signs out") << "ipsiz" << "" << QStringList{"Login"} << false << "";
        QTest::newRow("ballot-box only") << "sandik" << "" << QStringList{"Sandik"} << false << "103";
        // A check that could not be made is no refusal: the login and the alert are shown, but id
        // 101 stays stored, so the next launch can try again.
        QTest::newRow("connection closed") << "demo" << "close" << QStringList{"Login", "AlertDialog"} << true << "101";
        QTest::newRow("hung past the time-out") << "demo" << "hang" << QStringList{"Login", "AlertDialog"} << true << "101";
        QTest::newRow("HTTP 500") << "demo" << "http500" << QStringList{"Login", "AlertDialog"} << true << "101";
        QTest::newRow("empty answer") << "demo" << "empty" << QStringList{"Login", "AlertDialog"} << true << "101";
        QTest::newRow("slow answer") << "demo" << "delay:300" << QStringList{"AnaSayfa"} << false << "101";
        // Half of the flag string still reads as one, and letters where digits were as other
        // rights: nothing in either tells it from a good answer, and neither breaks anything.
        QTest::newRow("first half of the answer") << "demo" << "truncate" << QStringList{"AnaSayfa"} << false << "101";
        QTest::newRow("unscrambled answer") << "demo" << "plain" << QStringList{"AnaSayfa"} << false << "101";
    }
    void restore()
    {
        QFETCH(QString, account);
        QFETCH(QString, fault);
        QFETCH(QStringList, shown);
        QFETCH(bool, alert);
        QFETCH(QString, storedId);
        const QHash<QString, ServiceFixture::Account> accounts{{"demo", ServiceFixture::demo()},
                                                               {"ipsiz", ServiceFixture::ipZero()},
                                                               {"sandik", ServiceFixture::ballotOnly()}};
        if (!fault.isEmpty())
            fx->setFault("get-ip", fault);
        AppHarness app;
        if (!account.isEmpty())
            AppHarness::storeSignIn(accounts.value(account));
        app.boot();
        if (account.isEmpty()) {
            QCOMPARE(app.shownScreens(), shown);
            // Nothing can be waited for when nothing should happen, so a fixed pause gives a stray
            // request time to arrive before the log is expected to be empty.
            QTest::qWait(100);
            QVERIFY(fx->requests().isEmpty());
            return;
        }
        QVERIFY(fx->waitForRequests("get-ip"));
        // The check asks by the account's sicilNo, while the value looked up in the store further
        // down is its id; the two are different numbers.
        QCOMPARE(fx->lastRequest("get-ip").value("id"), accounts.value(account).sicilNo);
        QVERIFY2(AppHarness::waitFor([&] { return app.shownScreens() == shown; }),
                 qPrintable(app.shownScreens().join(',')));
        auto *dialog = qobject_cast<AlertDialog *>(app.screen("AlertDialog"));
        QCOMPARE(dialog->isOpen(), alert);
        if (alert) {
            QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
            auto *login = qobject_cast<Login *>(app.screen("Login"));
            QVERIFY2(!login->userField()->isVisible() && !login->passwordField()->isVisible(),
                     "the native fields would lie over the alert");
        }
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), storedId);
        // The busy overlay, the busy dialog and the touch shield are separate things, and any one
        // left up would block the screen. None may remain, whichever way the check ended.
        QVERIFY2(!app.screen("Loader")->isVisible(), "the busy overlay stayed up");
        QVERIFY2(!platform::BusyDialog::instance()->isShowing(), "the busy dialog stayed up");
        QVERIFY2(!Scn::PRELOADER->isVisible(), "the touch shield stayed up");
        // The two lists are loaded for the home screen only. On the other outcomes the pause gives
        // a wrong load time to show up before the log is checked.
        if (shown == QStringList{"AnaSayfa"}) {
            QVERIFY(fx->waitForRequests("get-visit-list"));
            QVERIFY(fx->waitForRequests("eventlist"));
            QCOMPARE(fx->lastRequest("get-visit-list").value("id"), accounts.value(account).sicilNo);
        } else {
            QTest::qWait(100);
            QVERIFY(fx->requests("get-visit-list").isEmpty());
        }
    }

    void router_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("callsOn");
        QTest::addColumn<QStringList>("calls");
        const QStringList none;
        QTest::newRow("calendar") << "" << QStringList{"MenuTakvimStart"} << QStringList{"Takvim"} << "" << none;
        QTest::newRow("calendar and back") << "" << QStringList{"MenuTakvimStart", "TakvimClose"}
                                           << QStringList{"AnaSayfa"} << "" << none;
        // The period screen opens over the reports without closing them, so both are shown.
        // Closing it in the next row brings the home screen back beneath the reports.
        QTest::newRow("period over reports") << "" << QStringList{"MenuRaporStart", "RaporBugunStart"}
                                             << QStringList{"Rapor", "Bugun"} << "" << none;
        QTest::newRow("period closed: reports cover home")
            << "" << QStringList{"MenuRaporStart", "RaporBugunStart", "BugunClose"} << QStringList{"AnaSayfa", "Rapor"}
            << "" << none;
        QTest::newRow("then reports closed") << "" << QStringList{"MenuRaporStart", "RaporBugunStart", "BugunClose", "RaporClose"}
                                             << QStringList{"AnaSayfa"} << "" << none;
        // Closing the profile depends on where it was opened: over the day's visits their list is
        // shown again, while over the home screen, in the next row, the visits screen is left
        // alone.
        QTest::newRow("profile over the day's visits")
            << "" << QStringList{"MenuTakvimStart", "TakvimYerlerStart", "ProfileStart", "ProfileClose"}
            << QStringList{"Yerler"} << "Yerler" << QStringList{"list shown"};
        QTest::newRow("profile over home") << "" << QStringList{"ProfileStart", "ProfileClose"} << QStringList{"AnaSayfa"}
                                           << "Yerler" << none;
        QTest::newRow("day's visits back to calendar")
            << "" << QStringList{"MenuTakvimStart", "TakvimYerlerStart", "YerlerTakvimClose"} << QStringList{"Takvim"} << ""
            << none;
        QTest::newRow("appointment detail closed")
            << "" << QStringList{"MenuTakvimStart", "RandevuStart", "RandevuDetayStart", "RandevuDetayClose"}
            << QStringList{"Takvim", "Randevu"} << "Randevu" << QStringList{"search field shown"};
        QTest::newRow("calendar reload") << "" << QStringList{"MenuTakvimStart", "TakvimUpdateList"} << QStringList{"Takvim"}
                                         << "" << none;
        // What the return from the scanner does on each screen: scannerReturns.
        QTest::newRow("scanner from attendance")
            << "" << QStringList{"MenuGirisStart", "KareKodStart", "KareKodClose"} << QStringList{"GirisCikis"} << "" << none;
        QTest::newRow("scanner from inventory, code waiting")
            << "scan" << QStringList{"MenuEnvanterStart", "KareKodStart", "KareKodClose"}
            << QStringList{"Envanter", "DialogInputText"} << "" << none;
        QTest::newRow("scanner from inventory, nothing scanned")
            << "" << QStringList{"MenuEnvanterStart", "KareKodStart", "KareKodClose"} << QStringList{"Envanter"} << "" << none;
        // The list loads at its opening and again when the scanner closes over it.
        QTest::newRow("scanner from the reference list")
            << "noElection" << QStringList{"MenuReferanslarStart", "KareKodStart", "KareKodClose"}
            << QStringList{"Referanslar"} << "" << none;
        QTest::newRow("references in election mode") << "" << QStringList{"MenuReferanslarStart"} << QStringList{"Secim"}
                                                     << "" << none;
        QTest::newRow("references without election mode")
            << "noElection" << QStringList{"MenuReferanslarStart"} << QStringList{"Referanslar"} << "" << none;
        QTest::newRow("election list closed") << "" << QStringList{"MenuReferanslarStart", "SecimClose"}
                                              << QStringList{"AnaSayfa"} << "" << none;
        QTest::newRow("ballot box closed") << "" << QStringList{"MenuSandikStart", "SandikClose"} << QStringList{"AnaSayfa"}
                                           << "" << none;
        // For an account with the ballot box alone there is no home screen to go back to, so the
        // close is ignored and the screen stays.
        QTest::newRow("ballot box only: close ignored")
            << "sandikOnly" << QStringList{"MenuSandikStart", "SandikClose"} << QStringList{"Sandik"} << "" << none;
        QTest::newRow("account") << "" << QStringList{"AccountStart"} << QStringList{"Hesabim"} << "" << none;
        QTest::newRow("account closed") << "" << QStringList{"AccountStart", "AccountClose"} << QStringList{"AnaSayfa"} << ""
                                        << none;
        QTest::newRow("password over account") << "" << QStringList{"AccountStart", "PasswordChangeSuccess"}
                                               << QStringList{"Hesabim", "PasswordChange"} << "" << none;
        QTest::newRow("task module and back") << "" << QStringList{"MenuGorevStart", "GorevClose"} << QStringList{"AnaSayfa"}
                                              << "" << none;
        QTest::newRow("busy overlay") << "" << QStringList{"LoaderOn"} << QStringList{"AnaSayfa", "Loader"} << "" << none;
        // The overlay is a switch and not a counter: two requests to show it, in either spelling
        // of the id, are undone by a single LoaderOff.
        QTest::newRow("busy overlay twice, one off") << "" << QStringList{"LoaderOn", "loaderOn", "LoaderOff"}
                                                     << QStringList{"AnaSayfa"} << "" << none;
        // An id with no route is ignored and leaves the screens as they were, so a mistyped id
        // shows up only as nothing happening.
        QTest::newRow("unknown id") << "" << QStringList{"NoSuchId"} << QStringList{"AnaSayfa"} << "" << none;
        QTest::newRow("maintenance hides all") << "" << QStringList{"MenuTakvimStart", "BakimStart"} << QStringList{} << ""
                                               << none;
    }
    void router()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, shown);
        QFETCH(QString, callsOn);
        QFETCH(QStringList, calls);
        AppHarness app;
        bootHome(app);
        // Both flags are set after the home screen is up, so the launch itself runs as for any
        // demo sign-in and only the routes below see the change.
        if (setup == "noElection")
            Menu_db::secim_menu = false;
        if (setup == "sandikOnly")
            User_db::SADECE_SANDIK = true;
        for (const QString &id : ids) {
            // Filled in just before the close, as a scan would leave it. Set any earlier, it would
            // already be waiting when the inventory screen opens and the scanner starts.
            if (setup == "scan" && id == "KareKodClose")
                User_db::envanter_send_data = Envanter::itemPageAddress("3", "Projeksiyon Cihazı") + "~reg-id=10101";
            app.raise(id, id == "KareKodStart" ? QVariantMap{{"msg", "envanter"}} : QVariantMap{});
        }
        // The router works inside the raise: no event loop has run since.
        QCOMPARE(app.shownScreens(), shown);
        if (!callsOn.isEmpty())
            QCOMPARE(callsOf(app, callsOn), calls);
        // With no code waiting, the return marks the inventory list as out of date, so that it is
        // loaded afresh.
        if (ids.contains("KareKodClose") && setup != "scan" && shown == QStringList{"Envanter"})
            QVERIFY(User_db::envanter_refresh);
        if (ids.contains("KareKodClose") && shown == QStringList{"Referanslar"})
            QVERIFY(fx->waitForRequests("reference-list", 2));
    }

    // The return from the scanner: the attendance screen is left as it was, the inventory screen
    // asks for the note of a waiting scan and otherwise loads its list again.
    void scannerReturns_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("waiting");  // envanter_send_data at the close
        QTest::addColumn<QString>("effect");   // "kept", "note", "reload"
        // The port is left open because QtTest builds the rows before init() starts this row's
        // service; the test fills it in once the service is running.
        const QString card = "http://127.0.0.1:%1/rerudaze.api/qrreader/?op=inventory~id=3~name=Projeksiyon%20Cihaz%C4%B1";
        QTest::newRow("scanner from attendance") << "MenuGirisStart" << "" << "kept";
        QTest::newRow("scanner from inventory, code waiting") << "MenuEnvanterStart" << card + "~reg-id=10101" << "note";
        QTest::newRow("scanner from inventory, nothing scanned") << "MenuEnvanterStart" << "" << "reload";
        // An address carrying two reg-id fields is not accepted as a card. It counts as nothing
        // scanned: the waiting text is emptied and the list loads again.
        QTest::newRow("scanner from inventory, another's code") << "MenuEnvanterStart" << card + "~reg-id=1~reg-id=10101"
                                                                << "reload";
    }
    void scannerReturns()
    {
        QFETCH(QString, module);
        QFETCH(QString, waiting);
        QFETCH(QString, effect);
        AppHarness app;
        bootHome(app);
        const bool attendance = module == "MenuGirisStart";
        const QString action = attendance ? "pdks-log" : "inventory-list";
        // Asks the one busy dialog of the process, so it also waits out a load that another part
        // of the app has started.
        auto idle = [] { return AppHarness::waitFor([] { return !platform::BusyDialog::instance()->isShowing(); }); };
        if (attendance) {
            // The home screen's count of open warnings picks the tab the screen opens on: wait
            // for it (the demo account has two), so the screen opens on its warnings every time,
            // then go to the entries, a tab the opening would not choose.
            QVERIFY(AppHarness::waitFor([] { return Menu_db::tile(Menu_db::PDKS_TILE)->count == 2; }));
            app.raise(module);
            QCOMPARE(qobject_cast<GirisCikis *>(app.screen("GirisCikis"))->menu_screen, "uyari");
            QVERIFY(fx->waitForRequests("pdks-getexcuse", 2));
            QVERIFY(idle());
            QVERIFY(app.stage().tapNamed("giris_btn"));
        } else {
            app.raise(module);
        }
        QVERIFY(fx->waitForRequests(action));
        QVERIFY(idle());
        // The rows' holder of the list's one row object.
        const QString rowsName = module == "MenuGirisStart" ? "rows_mc" : "btn_0";
        QVERIFY(AppHarness::waitFor([&] { return app.stage().findVisible(rowsName); }));
        // A guarded pointer, which turns null when its node is deleted. With a plain one, rebuilt
        // rows might land at the same memory address and pass for the old ones.
        QPointer<platform::Node> rows = app.stage().findVisible(rowsName);
        app.raise("KareKodStart", {{"msg", module == "MenuGirisStart" ? "pdks" : "envanter"}});
        // arg() replaces only the lowest-numbered marker. %1 becomes the port, while the %20 in
        // the encoded name, which would count as marker 20, is left as it is.
        User_db::envanter_send_data = waiting.contains("%1") ? waiting.arg(fx->port()) : waiting;
        app.raise("KareKodClose");
        if (effect == "kept") {
            // The same rows, still shown: nothing was loaded again.
            QCOMPARE(app.shownScreens(), QStringList{"GirisCikis"});
            QCOMPARE(qobject_cast<GirisCikis *>(app.screen("GirisCikis"))->menu_screen, "giris");
            QCOMPARE(app.stage().findVisible("rows_mc"), rows.data());
            // Looked at right after the close, with no event loop in between, so a load started by
            // the return would still show its busy dialog.
            QVERIFY(!platform::BusyDialog::instance()->isShowing());
        } else if (effect == "note") {
            QCOMPARE(app.shownScreens(), (QStringList{"Envanter", "DialogInputText"}));
            QCOMPARE(Dialog_db::msg, "Zimmete geçirmeden önce bir not ekle");
        } else {
            QCOMPARE(app.shownScreens(), QStringList{"Envanter"});
            QVERIFY(User_db::envanter_send_data.isEmpty());
            // The first request came from opening the screen, so the second can only be the reload
            // that the return asked for.
            QVERIFY(fx->waitForRequests(action, 2));
        }
    }

    // What the router's calls on the calendar do: its opening loads the month's list, and
    // TakvimUpdateList loads the month again, without the busy dialog.
    void calendarCalls_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("loads");
        QTest::newRow("calendar") << QStringList{"MenuTakvimStart"} << 1;
        QTest::newRow("calendar reload") << QStringList{"MenuTakvimStart", "TakvimUpdateList"} << 2;
    }
    void calendarCalls()
    {
        QFETCH(QStringList, ids);
        QFETCH(int, loads);
        AppHarness app;
        bootHome(app);
        // The home screen has already asked for a visit list of its own; without this the number
        // of loads would come out too high.
        fx->clearRequests();
        for (const QString &id : ids) {
            const int before = int(fx->requests("get-visit-list").size());
            app.raise(id);
            QVERIFY(fx->waitForRequests("get-visit-list", before + 1));
            if (id == "TakvimUpdateList")
                QVERIFY(!platform::BusyDialog::instance()->isShowing());
            // Lets one load finish before the next id is raised, so that the calendar is not asked
            // to reload while it is still busy.
            QVERIFY(AppHarness::waitFor([] { return !platform::BusyDialog::instance()->isShowing(); }));
        }
        // Waiting for one more request proves that at least that many came. The pause lets a
        // surplus one arrive, so that the exact count below means something.
        QTest::qWait(50);
        const auto sent = fx->requests("get-visit-list");
        QCOMPARE(int(sent.size()), loads);
        for (const LoggedRequest &r : sent) {
            // The selected month counts from 0 and the service's from 1: January is 0 here and
            // goes out as "1".
            QCOMPARE(r.value("term"), QString::number(Date_db::SELECT_MONTH + 1));
            QCOMPARE(r.value("id"), ServiceFixture::demo().sicilNo);
        }
        // The demo month has visits: the list shows them.
        QVERIFY(!Bugun_db::list_ar.isEmpty());
        auto *takvim = qobject_cast<Takvim *>(app.screen("Takvim"));
        QVERIFY(takvim->panel()->isVisible());
        QCOMPARE(app.shownScreens(), QStringList{"Takvim"});
    }

    void todayForTheDayList()
    {
        AppHarness app;
        bootHome(app);
        app.raise("MenuBugunStart");
        // The test stores no day beforehand, so it must be the route that sets today; a day left
        // from an earlier choice would open the wrong list.
        QCOMPARE(Date_db::GOREV_DATE, Date_db::today());
        QCOMPARE(app.shownScreens(), QStringList{"Bugun"});
    }

    void busyDialogIsOne()
    {
        AppHarness app;
        bootHome(app);
        // Shown twice and taken down once: the dialog does not count its callers, so the first one
        // to finish removes it for all. It is also no screen, and so is absent from the list of
        // shown ones.
        app.raise("DialogLoaderOn");
        app.raise("DialogLoaderOn");
        QVERIFY(platform::BusyDialog::instance()->isShowing());
        app.raise("DialogLoaderOff");
        QVERIFY(!platform::BusyDialog::instance()->isShowing());
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
    }

    // The staff member cannot cancel the busy dialog, nor tap anything beneath it: a real click
    // on the own photo reaches the home screen only once the dialog is down.
    void busyDialogTakesEveryTap()
    {
        AppHarness app;
        bootHome(app);
        platform::Stage &stage = app.stage();
        const auto click = [&] {
            platform::Node *photo = stage.findVisible("profil_btn");
            QVERIFY(photo);
            // The content's own rectangle is preferred, since the middle of the bounding one may
            // lie beside the picture. It can be null, and then the bounding rectangle serves.
            const QRectF r = photo->contentRect().isNull() ? photo->boundingRect() : photo->contentRect();
            const QPoint onViewport = stage.mapFromScene(photo->mapToScene(r.center()));
            // The click goes to the native window and takes Qt's usual way from there, so whatever
            // lies on top gets it first. Calling the button directly would go round the very
            // dialog being tested.
            QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, stage.viewport()->mapTo(&stage, onViewport));
        };
        app.raise("DialogLoaderOn");
        QVERIFY(platform::BusyDialog::instance()->isShowing());
        app.savePng("busy_dialog_540x960");
        click();
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
        app.raise("DialogLoaderOff");
        // The same click at the same spot now opens the account screen. This proves that the point
        // was right and that the dialog alone stopped the first one.
        click();
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});
    }

    void backKey_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("overlay");  // "", "alert", "date picker", "alert+date picker"
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("callsOn");
        QTest::addColumn<QStringList>("calls");
        const QStringList none;
        QTest::newRow("calendar closes") << QStringList{"MenuTakvimStart"} << "" << QStringList{"AnaSayfa"} << "" << none;
        // One press closes one screen. With the period open over the reports, the period is found
        // first and goes, and the reports stay over the home screen.
        QTest::newRow("first listed screen wins") << QStringList{"MenuRaporStart", "RaporBugunStart"} << ""
                                                  << QStringList{"AnaSayfa", "Rapor"} << "" << none;
        QTest::newRow("task module does nothing") << QStringList{"MenuGorevStart"} << "" << QStringList{"TaskManager"}
                                                  << "" << none;
        // The key has no entry for the attendance screen, so the press leaves it open instead of
        // falling through to the question about leaving.
        QTest::newRow("attendance is not listed") << QStringList{"MenuGirisStart"} << "" << QStringList{"GirisCikis"} << ""
                                                  << none;
        QTest::newRow("alert over the calendar closes first")
            << QStringList{"MenuTakvimStart"} << "alert" << QStringList{"Takvim"} << "" << none;
        // The expense screen gets the key only once nothing is open over it.
        QTest::newRow("picker over expenses closes first")
            << QStringList{"MenuHarcamalarStart", "PickerListStart"} << "" << QStringList{"Harcamalar"} << "" << none;
        QTest::newRow("date picker over the calendar closes first")
            << QStringList{"MenuTakvimStart"} << "date picker" << QStringList{"Takvim"} << "" << none;
        // The layers go from the top down, one for each press: the picker is closed and the alert
        // beneath it stays for the next.
        QTest::newRow("date picker over an alert closes first")
            << QStringList{"MenuTakvimStart"} << "alert+date picker" << QStringList{"Takvim", "AlertDialog"} << "" << none;
        QTest::newRow("alert over expenses closes first")
            << QStringList{"MenuHarcamalarStart"} << "alert" << QStringList{"Harcamalar"} << "" << none;
        QTest::newRow("expenses close") << QStringList{"MenuHarcamalarStart"} << "" << QStringList{"AnaSayfa"} << "" << none;
        QTest::newRow("appointment details close before the search")
            << QStringList{"MenuTakvimStart", "RandevuStart", "RandevuDetayStart"} << "" << QStringList{"Takvim", "Randevu"}
            << "Randevu" << QStringList{"search field shown"};
        QTest::newRow("appointment search closes over the calendar")
            << QStringList{"MenuTakvimStart", "RandevuStart"} << "" << QStringList{"Takvim"} << "" << none;
        // The home screen is the end of the way back: the key does not leave at once but opens the
        // question, which is an alert over the home screen.
        QTest::newRow("home asks to leave") << QStringList{} << "" << QStringList{"AnaSayfa", "AlertDialog"} << "" << none;
        QTest::newRow("a toast alone hides") << QStringList{} << "toast" << QStringList{"AnaSayfa"} << "" << none;
        QTest::newRow("the text dialog over the calendar stays, and the calendar too")
            << QStringList{"MenuTakvimStart"} << "input" << QStringList{"Takvim", "DialogInputText"} << "" << none;
    }
    void backKey()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, overlay);
        QFETCH(QStringList, shown);
        QFETCH(QString, callsOn);
        QFETCH(QStringList, calls);
        AppHarness app;
        bootHome(app);
        for (const QString &id : ids) {
            // The picker takes its entries from this shared list, so it has to be filled before
            // the picker is raised.
            if (id == "PickerListStart")
                PickerOptions::ARRAY_DATA = QStringList{"Birim A", "Birim B"};
            app.raise(id);
        }
        // Matched with contains() because one row names both overlays. The alert is opened first,
        // so that the picker comes to lie over it.
        if (overlay.contains("alert"))
            Alert::show("Uyarı", "Bir ileti", "Tamam");
        platform::RecordingDateTimePicker &picker = AppHarness::picker();
        // The spies must be in place before the picker opens, as signals sent earlier would not be
        // recorded.
        QSignalSpy pickerClosed(&picker, &platform::DateTimePicker::closed);
        QSignalSpy dateChosen(&picker, &platform::DateTimePicker::dateChosen);
        if (overlay.contains("date picker"))
            picker.open({platform::PickerRequest::Mode::Date, QDate(2026, 3, 15), {}, {}, "Tarih", "Tamam", "Vazgeç"});
        if (overlay == "toast")
            Alert::toast("Kaydedildi");
        // Counts calls of the dialog's answer function. It has to stay 0, since the back key is
        // neither of the dialog's two buttons and must not save or delete the note.
        int answers = 0;
        if (overlay == "input")
            Dialog_db::inputShow("Not", "Notunuzu yazınız.", "Yarın toplantı", "Tamam", "Bu Notu Sil",
                                 [&](bool, const QString &) { ++answers; });
        // Inside the task module: what its shell shows, once the dashboard is up.
        const auto moduleShows = [&] {
            QStringList out;
            if (auto *module = qobject_cast<TaskManager *>(app.screen("TaskManager"))) {
                for (platform::Node *n : module->innerScreens()) {
                    if (n->isVisible())
                        out << n->name();
                }
            }
            return out;
        };
        // The module's screens come up with a delay. Without the wait, a dashboard arriving late
        // could look like something the key had done.
        if (ids.contains("MenuGorevStart"))
            QVERIFY(AppHarness::waitFor([&] { return moduleShows().contains("Dashboard"); }));
        const QStringList moduleBefore = moduleShows();
        app.back();
        QCOMPARE(app.shownScreens(), shown);
        // The press must change nothing within the module either; the list of shown screens cannot
        // tell, as it holds the module as a whole.
        QCOMPARE(moduleShows(), moduleBefore);
        QVERIFY(!picker.isOpen());
        // Closed exactly once where one was open and not at all otherwise. With the next line this
        // shows that the key cancels the picker and does not choose the date it stands on.
        QCOMPARE(pickerClosed.size(), overlay.contains("date picker") ? 1 : 0);
        QCOMPARE(dateChosen.size(), 0);
        if (!callsOn.isEmpty())
            QCOMPARE(callsOf(app, callsOn), calls);
        if (overlay == "input") {
            // Pressed a second time to show that the dialog holds the key for as long as it is
            // open, and that the text already typed is still in its field.
            app.back();
            QCOMPARE(app.shownScreens(), shown);
            QCOMPARE(answers, 0);
            auto *dialog = qobject_cast<DialogInputText *>(app.screen("DialogInputText"));
            QVERIFY(dialog->field()->isVisible());
            QCOMPARE(dialog->field()->text(), "Yarın toplantı");
        }
    }

    void leaveQuestion()
    {
        AppHarness app;
        bootHome(app);
        int quits = 0;
        // Counts the requests to leave instead of carrying them out, so the test process lives on
        // and the moment of leaving can be checked.
        platform::AppLifecycle::setQuitHandler([&] { ++quits; });
        app.back();
        QCOMPARE(Alert::msg, "Uygulamadan çıkmak istediğinize emin misiniz?");
        app.back();  // the question's "no" button
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
        QCOMPARE(quits, 0);
        app.back();
        // The earlier question was answered with no and is gone; the press just before opened a
        // new one, and only its yes button leaves.
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QCOMPARE(quits, 1);
    }

    void loginAndWhiteScreenIgnoreBack()
    {
        fx->setFault("get-ip", "hang");
        AppHarness app;
        AppHarness::storeSignIn(ServiceFixture::demo());
        app.boot();
        // The request has arrived but the answer is held back, so the check is still running. The
        // key must come within the 800 ms time-out, after which the login and the alert would
        // appear.
        QVERIFY(fx->waitForRequests("get-ip"));
        app.back();  // the white screen of the check
        QCOMPARE(app.shownScreens(), QStringList{});
    }

    void signOut()
    {
        AppHarness app;
        bootHome(app);
        // Calendar notes belong to the device and not to the session: they are stored here to show
        // that sign-out removes the account's keys and leaves them untouched.
        const QVariantList notes{QVariantMap{{"id", 1}, {"name", "Not"}, {"tarih", "2026-11-3"}}};
        AppSharedObject::save(AppSharedObject::calendar, notes);
        User_db::E_POSTA = QStringLiteral("a@b.cd");
        app.raise("MenuTakvimStart");
        // The calendar's own load goes out before the sign-out.
        QVERIFY(fx->waitForRequests("get-visit-list", 2));
        // Opened to lie over the calendar. Sign-out has to close it too, because the picker is not
        // one of the screens that the router hides.
        AppHarness::picker().open({platform::PickerRequest::Mode::Date, QDate(2026, 3, 15), {}, {}, "Tarih", "Tamam", {}});
        app.raise("OturumuKapat");
        QCOMPARE(app.shownScreens(), QStringList{"Login"});
        QVERIFY2(!AppHarness::picker().isOpen(), "the picker stayed over the sign-in");
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), QString());
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_name).toString(), QString());
        for (const auto key : {AppSharedObject::user_sicil_no, AppSharedObject::user_temsilci, AppSharedObject::user_zone})
            QCOMPARE(AppSharedObject::load(key).toString(), QString());
        QCOMPARE(AppSharedObject::load(AppSharedObject::calendar).toList(), notes);
        // This one goes back to "0" and not to an empty text, unlike the other fields of the
        // session record checked below.
        QCOMPARE(User_db::IDENT_ID, "0");
        QVERIFY(User_db::ID.isEmpty());
        QVERIFY(User_db::SICIL_NO.isEmpty());
        QVERIFY(User_db::E_POSTA.isEmpty());
        QVERIFY(!Menu_db::secim_menu);
        QVERIFY(!User_db::SADECE_SANDIK);
        // With all four set, the lists are loaded again after the next sign-in, which may be
        // another person's; otherwise that person could see the rows of the one before.
        QVERIFY(User_db::talep_refresh && User_db::envanter_refresh && User_db::izin_refresh && User_db::referans_refresh);
        // What was on its way before the sign-out reaches the service first.
        QTest::qWait(100);
        // Emptied only after the pause, so requests sent before the sign-out are not counted.
        // Anything that arrives from here on was sent by an app with nobody signed in.
        fx->clearRequests();
        QTest::qWait(50);
        QVERIFY(fx->requests().isEmpty());
    }

    // With a data folder that takes no write (its place is a regular file, which holds as root
    // too) sign-out says so and changes nothing: the next launch is signed in, as shown.
    void signOutThatCannotBeWritten()
    {
        {
            AppHarness app;
            bootHome(app);
            const QString dir = fx->dataDir();
            // The folder is moved aside whole, with the stored sign-in in it, so the very same
            // content can be put back for the second launch.
            QVERIFY(QDir().rename(dir, dir + ".away"));
            QFile blocker(dir);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            app.raise("OturumuKapat");
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, "Oturum kapatılamadı. Lütfen cihazınızda yer açıp tekrar deneyiniz.");
            QCOMPARE(Alert::yesBtnName, "Tamam");
            QCOMPARE(app.shownScreens(), (QStringList{"AnaSayfa", "AlertDialog"}));
            // The session in memory must be kept as well. Were it cleared while the store still
            // held the sign-in, this run and the next launch would disagree about who is signed
            // in.
            QCOMPARE(User_db::ID, ServiceFixture::demo().id);
            QVERIFY(app.stage().tapNamed("yes_btn"));
            QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
            // The order matters: the file has to go first, because a folder cannot be renamed to a
            // name that is taken.
            QVERIFY(QFile::remove(dir));
            QVERIFY(QDir().rename(dir + ".away", dir));
        }
        AppHarness again;
        again.boot();
        QVERIFY(AppHarness::waitFor([&] { return again.shownScreens() == QStringList{"AnaSayfa"}; }));
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), ServiceFixture::demo().id);
    }

    // A zone longer than any can be makes the check's answer none: it is not stored, and the
    // launch goes on as after a failed check.
    void checkWithAnOverlongZone()
    {
        // One character above the limit, the smallest length that has to be refused.
        const QString zone(ServiceAnswer::maxFieldChars + 1, u'Z');
        // Replaces the usual answer for this test only, since init() makes a new service for the
        // next. All but the last field is well formed, so the zone alone makes the answer fail.
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, "get-ip", [zone](const ActionRequest &) {
            return QStringLiteral("10.0.0.21~001111111110000~0~0~") + zone;
        });
        AppHarness app;
        AppHarness::storeSignIn(ServiceFixture::demo());
        app.boot();
        QVERIFY(fx->waitForRequests("get-ip"));
        QVERIFY(AppHarness::waitFor([&] { return app.shownScreens() == (QStringList{"Login", "AlertDialog"}); }));
        // The zone stored at sign-in is still there: an answer that is refused must not be stored
        // in part.
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_zone).toString(), ServiceFixture::demo().zone);
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), ServiceFixture::demo().id);
    }

    void restartAfterSignOutShowsLogin()
    {
        {
            AppHarness app;
            bootHome(app);
            app.raise("OturumuKapat");
        }
        // Drops the first launch's own check, so that the empty log at the end speaks for the
        // second launch alone.
        fx->clearRequests();
        AppHarness again;
        again.boot();
        QCOMPARE(again.shownScreens(), QStringList{"Login"});
        QTest::qWait(50);
        QVERIFY(fx->requests("get-ip").isEmpty());
    }

    void token_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("registerFirst");
        QTest::addColumn<int>("afterCheck");
        QTest::addColumn<int>("afterRegistration");
        QTest::addColumn<int>("afterLogin");
        QTest::newRow("unsupported: never sent") << false << false << 0 << 0 << 0;
        // The three numbers are running totals. A token already known goes out with the check (1),
        // the registration adds nothing (1), and the later sign-in sends it once more (2).
        QTest::newRow("registration first: at the check and at each login") << true << true << 1 << 1 << 2;
        // Here no token exists at the check (0). It goes out when the registration comes (1), and
        // the later sign-in does not repeat it (1).
        QTest::newRow("check first: at the registration only") << true << false << 0 << 1 << 1;
    }
    void token()
    {
        QFETCH(bool, supported);
        QFETCH(bool, registerFirst);
        QFETCH(int, afterCheck);
        QFETCH(int, afterRegistration);
        QFETCH(int, afterLogin);
        FakePush *push = nullptr;
        if (supported) {
            auto fake = std::make_unique<FakePush>();
            fake->registerAtOnce = registerFirst;
            // Taken before the move, which hands the fake over to the push service's holder. The
            // pointer may be used until the next setInstance(), here the one in cleanup().
            push = fake.get();
            platform::PushNotifications::setInstance(std::move(fake));
        }
        AppHarness app;
        bootHome(app);
        // A total of 0 cannot be waited for, so the pause gives a wrong or doubled request time to
        // arrive before the count.
        QTest::qWait(100);
        QCOMPARE(int(fx->requests("update-token").size()), afterCheck);
        if (push && !registerFirst)
            push->succeed();
        QTest::qWait(100);
        QCOMPARE(int(fx->requests("update-token").size()), afterRegistration);
        if (afterRegistration > 0)
            QCOMPARE(fx->lastRequest("update-token").value("token"), "push-token-1");
        // A later sign-in of the run: the login screen stores the session and raises LoginSuccess.
        app.raise("OturumuKapat");
        // Sign-out has emptied both, so they are filled in by hand as a real sign-in would do;
        // without a number there would be nobody to send the token for.
        User_db::SICIL_NO = ServiceFixture::demo().sicilNo;
        User_db::ID = ServiceFixture::demo().id;
        app.raise("LoginSuccess");
        QVERIFY(AppHarness::waitFor([&] { return app.shownScreens() == QStringList{"AnaSayfa"}; }));
        QTest::qWait(100);
        QCOMPARE(int(fx->requests("update-token").size()), afterLogin);
    }

    // A check that ends the sign-in still hands the token over, with the number of the staff
    // member it was about; once signed out there is no number to send it with.
    void tokenAfterACheckThatSignsOut_data()
    {
        QTest::addColumn<bool>("registerFirst");
        QTest::addColumn<int>("sent");
        // The token is there when the check answers, and goes out before the sign-out forgets the
        // number it is sent under.
        QTest::newRow("registration first: sent at the check") << true << 1;
        QTest::newRow("check first: nothing at the registration") << false << 0;
    }
    void tokenAfterACheckThatSignsOut()
    {
        QFETCH(bool, registerFirst);
        QFETCH(int, sent);
        auto fake = std::make_unique<FakePush>();
        fake->registerAtOnce = registerFirst;
        FakePush *push = fake.get();
        platform::PushNotifications::setInstance(std::move(fake));
        AppHarness app;
        AppHarness::storeSignIn(ServiceFixture::ipZero());
        app.boot();
        // The login screen is the sign that the check has ended the session. Only then may the
        // late registration come, or the row would test the other order.
        QVERIFY(AppHarness::waitFor([&] { return app.shownScreens() == QStringList{"Login"}; }));
        if (!registerFirst)
            push->succeed();
        if (sent > 0)
            QVERIFY(fx->waitForRequests("update-token", sent));
        // Waiting for the one request does not rule out a second; the pause does that, and in the
        // other row it gives a wrong request time to appear.
        QTest::qWait(100);
        const auto tokens = fx->requests("update-token");
        QCOMPARE(int(tokens.size()), sent);
        if (sent > 0) {
            QCOMPARE(tokens.constLast().value("id"), ServiceFixture::ipZero().sicilNo);
            QCOMPARE(tokens.constLast().value("token"), "push-token-1");
            // The session variables too are the ones read before the sign-out forgot them.
            QCOMPARE(tokens.constLast().value("udid"), ServiceFixture::ipZero().sicilNo);
            QCOMPARE(tokens.constLast().value("zone"), ServiceFixture::ipZero().zone);
            QVERIFY(tokens.constLast().tokenOk);
        }
    }
};

// The stage is a widget with a viewport and a native window, so these tests need a full
// application object and not just an event loop.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
