// Every fault of the network and the service, at each request sent at sign-in and on the home
// screen, end to end: the alert the screen owes, what was typed still there, and an app that
// works on (busy overlay, busy dialog and touch shield down; the next try goes through).

#include "support/AppHarness.h"
#include "support/FakeLocation.h"
#include "data/Menu_db.h"
#include "net/service/Preloader.h"
#include "platform/BusyDialog.h"
#include "platform/Clock.h"
#include "platform/Location.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "platform/RecordingWebView.h"
#include "platform/WebView.h"
#include "data/User_db.h"
#include "screens/AnaSayfa.h"
#include "screens/Envanter.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/Login.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/list/MenuList.h"
#include "screens/listClip/MenuListClip.h"
#include "setup/Scn.h"
#include "utils/AppSharedObject.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {

const QString kNoConnection = QStringLiteral("Bağlantı Sağlanamadı!");
const QString kNoConnectionMsg =
    QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
const QString kLoginFailed = QStringLiteral("Uyarı!");
const QString kLoginFailedMsg = QStringLiteral("Giriş yapılamadı. Lütfen daha sonra tekrar deneyiniz.");

// The fault modes of the stand-in service, each with the name of its row.
const QList<std::pair<QString, QString>> kModes{
    {QStringLiteral("slow answer"), QStringLiteral("delay:300")},
    {QStringLiteral("hung past the time-out"), QStringLiteral("hang")},
    {QStringLiteral("connection reset"), QStringLiteral("close")},
    {QStringLiteral("first half of the answer"), QStringLiteral("truncate")},
    {QStringLiteral("HTTP 500 page"), QStringLiteral("http500")},
    {QStringLiteral("unscrambled answer"), QStringLiteral("plain")},
    {QStringLiteral("empty answer"), QStringLiteral("empty")},
};

} // namespace

class TestNetFaults : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceFixture> fx;
    std::unique_ptr<AppHarness> app;
    FakeLocation *location = nullptr;
    qint64 now = 1'715'000'000'000;

    Login *login() const { return qobject_cast<Login *>(app->screen("Login")); }
    AlertDialog *alertDialog() const { return qobject_cast<AlertDialog *>(app->screen("AlertDialog")); }
    MenuListClip *pdksTile() const
    {
        const auto tiles = qobject_cast<AnaSayfa *>(app->screen("AnaSayfa"))->menuList()->tiles();
        for (MenuListClip *t : tiles) {
            if (t->tileId() == Menu_db::PDKS_TILE)
                return t;
        }
        return nullptr;
    }

    // What is still up of the busy overlay, the busy dialog and the touch shield ("" when none).
    QString busyLeft() const
    {
        QStringList up;
        if (app->screen("Loader")->isVisible())
            up << "busy overlay";
        if (platform::BusyDialog *dialog = platform::BusyDialog::instance(); dialog && dialog->isShowing())
            up << "busy dialog";
        if (Scn::PRELOADER && Scn::PRELOADER->isVisible())
            up << "touch shield";
        return up.join(", ");
    }

    void answer(const QString &action, const QString &text)
    {
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, action, [text](const ActionRequest &) { return text; });
    }

    void typeAndSignIn(const QString &user, const QString &password)
    {
        QTest::keyClicks(login()->userField()->widget(), user);
        QTest::keyClicks(login()->passwordField()->widget(), password);
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
    }

    bool homeShown() const
    {
        return AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; });
    }

private slots:
    void init()
    {
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        fx->setTimeoutMs(800);
        auto fake = std::make_unique<FakeLocation>();
        location = fake.get();
        platform::Location::setInstance(std::move(fake));
        platform::Clock::setSource([this] { return now; });
    }
    void cleanup()
    {
        app.reset();
        fx.reset();
        platform::Location::setInstance(nullptr);
        location = nullptr;
        platform::Clock::setSource({});
    }

    // The sign-in and the start-up check that follows it.
    void signIn_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title"); // "" = no alert: the home screen opens
        QTest::addColumn<QString>("message");
        const QHash<QString, std::pair<QString, QString>> login{
            {"delay:300", {}},
            {"hang", {kNoConnection, kNoConnectionMsg}},
            {"close", {kNoConnection, kNoConnectionMsg}},
            // "r=101~Ayşe Yı": no registration number, so no session.
            {"truncate", {kLoginFailed, kLoginFailedMsg}},
            {"http500", {kNoConnection, kNoConnectionMsg}},
            {"plain", {kLoginFailed, kLoginFailedMsg}},
            {"empty", {kLoginFailed, kLoginFailedMsg}},
        };
        const QHash<QString, std::pair<QString, QString>> check{
            {"delay:300", {}},
            {"hang", {kNoConnection, kNoConnectionMsg}},
            {"close", {kNoConnection, kNoConnectionMsg}},
            // Half of the flag string still reads as one; nothing in it tells it is short.
            {"truncate", {}},
            {"http500", {kNoConnection, kNoConnectionMsg}},
            // Letters where the digits were: an answer with other rights, not a broken one.
            {"plain", {}},
            {"empty", {kNoConnection, kNoConnectionMsg}},
        };
        for (const auto &[name, mode] : kModes) {
            QTest::addRow("login, %s", qPrintable(name))
                << "login" << mode << login.value(mode).first << login.value(mode).second;
            QTest::addRow("check after login, %s", qPrintable(name))
                << "get-ip" << mode << check.value(mode).first << check.value(mode).second;
        }
    }
    void signIn()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, message);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        app = std::make_unique<AppHarness>();
        location->supported = false;
        app->boot();
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        // Until cleared: the network layer sends a GET once more on its own when the connection
        // drops before an answer, and that second try must meet the fault too.
        fx->setFault(action, fault);

        typeAndSignIn(demo.username, demo.password);
        if (fault.startsWith("delay:")) {
            // The wait shows the busy overlay, and the answer still leads home.
            QVERIFY(fx->waitForRequests(action));
            if (action == "login")
                QVERIFY(app->screen("Loader")->isVisible());
        }
        if (title.isEmpty()) {
            QVERIFY2(homeShown(), qPrintable(app->shownScreens().join(',')));
            QCOMPARE(busyLeft(), QString());
            QVERIFY(!alertDialog()->isOpen());
            return;
        }

        QVERIFY2(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }), qPrintable(app->shownScreens().join(',')));
        QCOMPARE(Alert::title, title);
        QCOMPARE(Alert::msg, message);
        QCOMPARE(app->shownScreens(), (QStringList{"Login", "AlertDialog"}));
        QCOMPARE(busyLeft(), QString());
        QVERIFY2(!login()->userField()->isVisible(), "the native field would lie over the alert");

        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        QVERIFY(login()->userField()->isVisible() && login()->passwordField()->isVisible());
        QCOMPARE(login()->userField()->text(), demo.username);
        QCOMPARE(login()->passwordField()->text(), demo.password);

        // Once the service is back, the same button signs in.
        fx->clearFaults();
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY2(homeShown(), qPrintable(app->shownScreens().join(',')));
        QCOMPARE(busyLeft(), QString());
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), demo.id);
    }

    // The loads every welcome starts, the month's visits and the chamber's events: a failure
    // changes nothing the home screen shows, and the next welcome loads them again.
    void welcomeLoads_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        for (const char *action : {"get-visit-list", "eventlist"}) {
            for (const auto &[name, mode] : kModes)
                QTest::addRow("%s, %s", action, qPrintable(name)) << QString::fromLatin1(action) << mode;
        }
    }
    void welcomeLoads()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        location->supported = false;
        fx->setFault(action, fault);
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(demo);
        app->boot();
        QVERIFY(homeShown());
        QVERIFY(fx->waitForRequests(action));
        QTest::qWait(fault == "hang" ? 1100 : 400);
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(busyLeft(), QString());

        fx->clearFaults();
        const int sent = int(fx->requests(action).size());
        app->raise("OturumuKapat");
        typeAndSignIn(demo.username, demo.password);
        QVERIFY(homeShown());
        QVERIFY(fx->waitForRequests(action, sent + 1));
        QCOMPARE(busyLeft(), QString());
    }

    // The home screen's own requests: the badge at every show and the location reports. Their
    // failures are the screen's to swallow: no alert, the badge as it was.
    void home_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("count"); // the attendance badge after the faulty answer
        // Three warnings before; the truncated "1~a~b|2~c" is one row, the empty answer none.
        const QHash<QString, int> badge{{"delay:300", 3}, {"hang", 3},    {"close", 3}, {"truncate", 1},
                                        {"http500", 3},   {"plain", 3}, {"empty", 0}};
        for (const auto &[name, mode] : kModes) {
            QTest::addRow("badge, %s", qPrintable(name)) << "pdks-getexcuse" << mode << badge.value(mode);
            QTest::addRow("location report, %s", qPrintable(name)) << "update-info" << mode << 3;
        }
    }
    void home()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(int, count);
        answer("pdks-getexcuse", "1~a~b|2~c~d|3~e~f|");
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(homeShown());
        QVERIFY(AppHarness::waitFor([&] { return pdksTile()->badgeText() == "3"; }));
        QVERIFY(AppHarness::waitFor([&] { return location->interval() == 500; }));

        fx->setFault(action, fault);
        if (action == "pdks-getexcuse") {
            app->raise("MenuTakvimStart");
            app->raise("TakvimClose");
        } else {
            now += 500;
            QCOMPARE(location->tick(), 1);
        }
        QVERIFY(fx->waitForRequests(action, action == "pdks-getexcuse" ? 2 : 1));
        // Long enough for a slow answer, and for a hung one to reach the time-out.
        QTest::qWait(fault == "hang" ? 1100 : 400);
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(busyLeft(), QString());
        QCOMPARE(Menu_db::tile(Menu_db::PDKS_TILE)->count, count);

        // Once the service is back, the next show and the next report go through as usual.
        fx->clearFaults();
        app->raise("MenuTakvimStart");
        app->raise("TakvimClose");
        QVERIFY(AppHarness::waitFor([&] { return pdksTile()->badgeText() == "3"; }));
        const int reports = int(fx->requests("update-info").size());
        now += 120000;
        QCOMPARE(location->tick(), 1);
        QVERIFY(fx->waitForRequests("update-info", reports + 1));
        QCOMPARE(fx->lastRequest("update-info").value("id"), "101");
    }

    // The attendance and inventory screens' requests, and the take-over page in the inventory
    // screen's web view. A failed list load or excuse shows the connection alert, the typed
    // excuse is offered again, the card's history and the page fail quietly; the busy dialog
    // is down afterwards and the next try goes through.
    void selfService_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("alert");
        const QSet<QString> lost{"hang", "close", "http500"};
        for (const char *a : {"pdks-log", "pdks-getexcuse", "pdks-setexcuse", "inventory-list", "inventory-logs", "qrreader"}) {
            const QString action = QString::fromLatin1(a);
            for (const auto &[name, mode] : kModes) {
                bool alert = lost.contains(mode);
                // The excuse's answer is the list still open: no answer at all is no success.
                if (action == "pdks-setexcuse" && mode == "empty")
                    alert = true;
                if (action == "inventory-logs" || action == "qrreader")
                    alert = false;
                QTest::addRow("%s, %s", a, qPrintable(name)) << action << mode << alert;
            }
        }
    }
    void selfService()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(bool, alert);
        location->supported = false;
        // The short time-out only for the faulty request: a loaded machine may be slower.
        fx->setTimeoutMs(5000);
        QStringList webLog;
        platform::RecordingWebView::install(&webLog);
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(homeShown());
        QVERIFY(AppHarness::waitFor([] { return Menu_db::tile(Menu_db::PDKS_TILE)->count == 2; }));
        auto idle = [&] { return AppHarness::waitFor([&] { return busyLeft().isEmpty(); }); };
        const bool attendance = action.startsWith("pdks");
        const int before = int(fx->requests(action).size());

        if (attendance) {
            Menu_db::tile(Menu_db::PDKS_TILE)->count = action == "pdks-setexcuse" ? 2 : 0;
            app->raise("MenuGirisStart");
            QVERIFY(idle());
            if (action == "pdks-setexcuse") {
                QVERIFY(AppHarness::waitFor([&] { return app->stage().findVisible("btn_1_mc"); }));
                fx->setTimeoutMs(800);
                fx->setFault(action, fault);
                QVERIFY(app->stage().tapNamed("btn_1_mc"));
                auto *dialog = qobject_cast<DialogInputText *>(app->screen("DialogInputText"));
                QTest::keyClicks(dialog->field()->widget(), "Yolda kaldim");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else {
                fx->setTimeoutMs(800);
                fx->setFault(action, fault);
                QVERIFY(app->stage().tapNamed(action == "pdks-log" ? "giris_btn" : "mazaret_btn"));
            }
        } else {
            if (action == "inventory-list") {
                fx->setTimeoutMs(800);
                fx->setFault(action, fault);
            }
            app->raise("MenuEnvanterStart");
            QVERIFY(fx->waitForRequests("inventory-list"));
            QVERIFY(idle());
            if (action == "inventory-logs") {
                fx->setTimeoutMs(800);
                fx->setFault(action, fault);
                QVERIFY(AppHarness::waitFor([&] { return app->stage().findVisible("btn_0"); }));
                QVERIFY(app->stage().tapNamed("btn_0"));
            } else if (action == "qrreader") {
                fx->setTimeoutMs(800);
                fx->setFault(action, fault);
                User_db::envanter_send_data = Envanter::itemPageAddress("3", "Projeksiyon Cihazı") + "~reg-id=10101";
                app->raise("KareKodClose");
                QVERIFY(app->stage().tapNamed("yes_btn"));
                QCOMPARE(platform::RecordingWebView::live().size(), 1);
                // The engine's part: the page is asked for and meets the fault.
                QNetworkAccessManager nam;
                QNetworkReply *reply = nam.get(QNetworkRequest(platform::RecordingWebView::live().constLast()->page()));
                const bool finished = AppHarness::waitFor([&] { return reply->isFinished(); }, 1200);
                QCOMPARE(finished, fault != "hang");
                reply->abort();
                delete reply;
            }
        }
        if (action != "qrreader")
            QVERIFY(fx->waitForRequests(action, before + 1));
        QTest::qWait(fault == "hang" ? 1100 : 400);
        QCOMPARE(alertDialog()->isOpen(), alert);
        QCOMPARE(busyLeft(), QString());
        if (alert) {
            QCOMPARE(Alert::title, kNoConnection);
            QVERIFY(app->stage().tapNamed("yes_btn"));
        }
        fx->clearFaults();
        fx->setTimeoutMs(5000);

        // The next try goes through.
        if (action == "pdks-setexcuse") {
            if (alert) {
                QVERIFY(app->stage().tapNamed("btn_1_mc"));
                QCOMPARE(qobject_cast<DialogInputText *>(app->screen("DialogInputText"))->field()->text(), "Yolda kaldim");
                QVERIFY(app->stage().tapNamed("no_btn"));
            }
            // The service may have kept the excuse though its answer was lost: the list as it
            // stands now, and an excuse for its first warning.
            QVERIFY(app->stage().tapNamed("uyari_btn"));
            QVERIFY(AppHarness::waitFor([&] { return busyLeft().isEmpty() && app->stage().findVisible("button_txt"); }));
            const int sent = int(fx->requests(action).size());
            QVERIFY(app->stage().tapNamed(app->stage().findVisible("btn_2_mc") ? "btn_2_mc" : "btn_1_mc"));
            QVERIFY(app->stage().tapNamed("yes_btn"));
            QVERIFY(fx->waitForRequests(action, sent + 1));
            QVERIFY(idle());
        } else if (attendance) {
            QVERIFY(app->stage().tapNamed(action == "pdks-log" ? "giris_btn" : "mazaret_btn"));
            QVERIFY(fx->waitForRequests(action, before + 2));
            QVERIFY(idle());
            QVERIFY(app->stage().findVisible("rows_mc")->numChildren() > 0);
        } else if (action == "inventory-list") {
            QVERIFY(app->stage().tapNamed("devral_btn"));
            QVERIFY(fx->waitForRequests(action, before + 2));
            QVERIFY(idle());
            QVERIFY(app->stage().findVisible("btn_0"));
        } else if (action == "inventory-logs") {
            QVERIFY(app->stage().tapNamed("back_btn"));
            QVERIFY(app->stage().tapNamed("btn_0"));
            QVERIFY(fx->waitForRequests(action, before + 2));
            QVERIFY(AppHarness::waitFor([&] { return app->stage().findVisible("not_mc"); }));
        } else {
            // The page's work was done though its answer was lost: the item is held now.
            QVERIFY(app->stage().tapNamed("back_btn"));
            QVERIFY(platform::RecordingWebView::live().isEmpty());
            QVERIFY(fx->waitForRequests("inventory-list", 2));
            QVERIFY(idle());
            QVERIFY(app->stage().findVisible("btn_2"));
        }
        QCOMPARE(busyLeft(), QString());
        QVERIFY(!alertDialog()->isOpen());
        platform::WebView::setFactory({});
    }
};

QTEST_MAIN(TestNetFaults)
#include "tst_netfaults.moc"
