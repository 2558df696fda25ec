// Every fault of the network and the service, at each request sent at sign-in and on the home
// screen, end to end: the alert the screen owes, what was typed still there, and an app that
// works on (busy overlay, busy dialog and touch shield down; the next try goes through).

#include "support/AppHarness.h"
#include "support/FakeLocation.h"
#include "data/Date_db.h"
#include "data/Menu_db.h"
#include "data/Bugun_db.h"
#include "data/Randevu_db.h"
#include "data/Rapor_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "net/service/Preloader.h"
#include "platform/BusyDialog.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Location.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/AnaSayfa.h"
#include "screens/Bugun.h"
#include "screens/Login.h"
#include "screens/Rapor.h"
#include "screens/Takvim.h"
#include "screens/Vacation.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/list/MenuList.h"
#include "screens/listClip/MenuListClip.h"
#include "setup/Scn.h"
#include "utils/AppSharedObject.h"
#include "utils/ServiceAnswer.h"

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

// The visit store's answers, in ASCII so that half an answer is half its characters. Visits 4
// and 5 of the seed are the demo account's, so their coordinates can be stored.
const QString kVisits = QStringLiteral("4~52001~Ahmet Kara~05331~2024-05-01~2024-05-03 09:30:00~3~Moda Cad. No:12~Kara~Kadikoy~~|"
                                       "5~52002~Fatma Celik~05332~2024-05-01~2024-05-05 10:00:00~3~Barbaros~Celik~Besiktas~~|");
const QString kEvents = QStringLiteral("1~e~Panel~Salon~ 7 Mayis 2024~a~b~c~d~e~f~4|2~e~Kurs~Salon~ 9 Mayis 2024~a~b~c~d~e~f~9|"
                                       "3~e~Seminer~Salon~ 12 Mayis 2024~a~b~c~d~e~f~3|");
const QString kReport = QStringLiteral("3/10~1/8~0/0~2/3~0/0~0/0~5");
const QString kPeople = QStringLiteral("101~Ayse Yilmaz|102~Mehmet Demir|104~Can Ozturk|");

int visitsWithCoordinates()
{
    return int(std::count_if(Takvim_db::list_ar.cbegin(), Takvim_db::list_ar.cend(),
                             [](const VisitRecord &r) { return !r.lat.isEmpty(); }));
}

// What the store holds once the answer (or its failure) has come: records, events, people,
// or visits given coordinates.
int held(const QString &action)
{
    if (action == QLatin1String("get-visit-list"))
        return int(Takvim_db::list_ar.size());
    if (action == QLatin1String("eventlist"))
        return int(Takvim_db::event_ar.size());
    if (action == QLatin1String("get-resp-list"))
        return int(Randevu_db::user_ar.size());
    return visitsWithCoordinates();
}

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

    // The visit store's requests: none shows anything, a failure keeps what the store had (here
    // nothing), the geocoding queue goes on to its end, and the next attempt fills the store.
    void visitStore_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("count"); // what the store holds after the faulty answer
        const auto half = [](const QString &text) { return text.left(text.size() / 2); };
        // An unscrambled answer read as a scrambled one keeps its separators: as many rows, garbled.
        const QHash<QString, QHash<QString, int>> counts{
            {"get-visit-list", {{"delay:300", 2}, {"truncate", int(ServiceAnswer::rows(half(kVisits)).size())}, {"plain", 2}}},
            {"eventlist", {{"delay:300", 3}, {"truncate", int(Takvim_db::parseEvents(half(kEvents)).size())}, {"plain", 3}}},
            {"get-resp-list", {{"delay:300", 3}, {"truncate", int(Randevu_db::parseUsers(half(kPeople)).size())}, {"plain", 3}}},
            // Half a JSON object is none; the plain fault leaves an unscrambled route as it is.
            {"geocode", {{"delay:300", 2}, {"plain", 2}}},
            // Half of "r=s", or "r=s" unscrambled, is an answer and no refusal.
            {"set-geo-location", {{"delay:300", 2}, {"truncate", 2}, {"plain", 2}}},
        };
        for (const char *action : {"get-visit-list", "eventlist", "get-resp-list", "geocode", "set-geo-location"}) {
            for (const auto &[name, mode] : kModes)
                QTest::addRow("%s, %s", action, qPrintable(name))
                    << QString::fromLatin1(action) << mode << counts.value(action).value(mode, 0);
        }
    }
    void visitStore()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(int, count);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        answer("get-visit-list", kVisits);
        answer("eventlist", kEvents);
        answer("get-resp-list", kPeople);
        location->supported = false;
        fx->setFault(action, fault);
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(demo);
        app->boot();
        QVERIFY(homeShown());
        if (action == "get-resp-list")
            Randevu_db::randevuyaGidilecekKisiListesi();
        QVERIFY(fx->waitForRequests(action));
        QTest::qWait(fault == "hang" ? 1100 : 400);
        // Every entry of the queue has had its turn.
        QVERIFY(AppHarness::waitFor([] { return Takvim_db::latLng_ar.isEmpty() && !Takvim_db::latService; }));
        QCOMPARE(held(action), count);
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(busyLeft(), QString());

        // The next sign-in loads all again, and the search's next opening the people.
        fx->clearFaults();
        app->raise("OturumuKapat");
        typeAndSignIn(demo.username, demo.password);
        QVERIFY(homeShown());
        QVERIFY(AppHarness::waitFor([] { return Takvim_db::event_ar.size() == 3 && visitsWithCoordinates() == 2; }));
        QCOMPARE(Takvim_db::list_ar.first().name, "Ahmet Kara");
        QCOMPARE(Takvim_db::event_ar.first().name, "Panel");
        Randevu_db::randevuyaGidilecekKisiListesi();
        QVERIFY(AppHarness::waitFor([] { return Randevu_db::user_ar.size() == 3; }));
        QCOMPARE(Randevu_db::user_ar.first(), (Randevu_db::User{"101", "Ayse Yilmaz"}));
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

    // The leave screen's four requests: the two tab loads and the two forms' sends. A load that
    // fails shows the connection alert and keeps the rows it had; a form keeps what was typed.
    void leave_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title"); // "" = no alert; "toast" = the revision's notice
        const QHash<QString, QString> load{{"hang", kNoConnection}, {"close", kNoConnection}, {"http500", kNoConnection}};
        // Any answer but a refusal is the service's words to show; the empty one is a refusal.
        const QHash<QString, QString> request{{"delay:300", "Bilgi"},       {"hang", kNoConnection},
                                              {"close", kNoConnection},    {"truncate", "Bilgi"},
                                              {"http500", kNoConnection},  {"plain", "Bilgi"},
                                              {"empty", kNoConnection}};
        // Only "ok" is an acceptance: half of it, or it unscrambled, is not.
        const QHash<QString, QString> revision{{"delay:300", "toast"},     {"hang", kNoConnection},
                                               {"close", kNoConnection},   {"truncate", "Uyarı!"},
                                               {"http500", kNoConnection}, {"plain", "Uyarı!"},
                                               {"empty", "Uyarı!"}};
        for (const auto &[name, mode] : kModes) {
            QTest::addRow("get-leaves, %s", qPrintable(name)) << "get-leaves" << mode << load.value(mode);
            QTest::addRow("get-leaves-reqs, %s", qPrintable(name)) << "get-leaves-reqs" << mode << load.value(mode);
            QTest::addRow("leaves-request, %s", qPrintable(name)) << "leaves-request" << mode << request.value(mode);
            QTest::addRow("revision-request, %s", qPrintable(name)) << "revision-request" << mode << revision.value(mode);
        }
    }
    void leave()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        // The short time-out only where it is waited for (a hung answer, and a cut-short one whose
        // rest never comes): a slow answer under the sanitizers must not pass for a hung one.
        fx->setTimeoutMs(fault == "hang" || fault == "truncate" ? 800 : 2500);
        location->supported = false;
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(homeShown());
        auto *screen = qobject_cast<Vacation *>(app->screen("Vacation"));
        auto *input = qobject_cast<DialogInputText *>(app->screen("DialogInputText"));
        const bool form = action == "leaves-request" || action == "revision-request";
        auto settle = [&] { return AppHarness::waitFor([&] { return busyLeft().isEmpty(); }); };
        auto typeReason = [&](const QString &reason) {
            QVERIFY(app->stage().tapNamed("neden_btn"));
            input->field()->setText(reason);
            QVERIFY(app->stage().tapNamed("yes_btn"));
        };
        auto send = [&] {
            (action == "leaves-request" ? screen->newList() : screen->revizyonList())->scrollListEndPosition();
            QVERIFY(app->stage().tapNamed("kaydet_btn"));
        };

        if (action == "get-leaves")
            fx->setFault(action, fault);
        app->raise("MenuIzinStart");
        QVERIFY(fx->waitForRequests("get-leaves"));
        QVERIFY(settle());
        if (action == "get-leaves-reqs")
            fx->setFault(action, fault);
        if (action != "get-leaves") {
            QVERIFY(app->stage().tapNamed("talep_btn"));
            QVERIFY(fx->waitForRequests("get-leaves-reqs"));
            QVERIFY(settle());
        }
        if (action == "leaves-request") {
            QVERIFY(app->stage().tapNamed("izin_btn"));
            typeReason("Aile ziyareti");
        } else if (action == "revision-request") {
            // The demo's first request returns after today.
            QVERIFY(app->stage().tapNamed("0_btn"));
            QVERIFY(screen->revizyonList()->isVisible());
            typeReason("Tarih değişikliği");
        }
        if (form) {
            fx->setFault(action, fault);
            send();
            QVERIFY(fx->waitForRequests(action));
        }
        QVERIFY2(settle(), qPrintable(busyLeft()));
        if (fault == "hang")
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        if (title.isEmpty() || title == "toast") {
            QVERIFY(!alertDialog()->isOpen());
        } else {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, title);
        }
        if (title == "toast")
            QCOMPARE(Alert::toast_message, "Revizyon talebiniz başarıyla oluşturuldu.");
        // A form the service did not take stays with what was typed.
        const bool kept = form && title != "Bilgi" && title != "toast";
        if (form) {
            QCOMPARE((action == "leaves-request" ? screen->newList() : screen->revizyonList())->isVisible(), kept);
            if (kept) {
                auto *reason = qobject_cast<platform::Label *>(app->stage().findVisible("neden_txt"));
                QVERIFY(reason);
                QCOMPARE(reason->text(), action == "leaves-request" ? "Aile ziyareti" : "Tarih değişikliği");
            }
        }
        // A closed form reloads its tab; let that land before the next try.
        QVERIFY(settle());
        if (alertDialog()->isOpen())
            QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(busyLeft(), QString());

        // Once the service is back, the next try goes through.
        fx->clearFaults();
        fx->clearRequests();
        if (kept) {
            send();
            QVERIFY(fx->waitForRequests(action));
            QVERIFY(settle());
            QVERIFY(!screen->newList()->isVisible() && !screen->revizyonList()->isVisible());
        } else if (!form) {
            QVERIFY(app->stage().tapNamed(action == "get-leaves" ? "izinler_btn" : "talep_btn"));
            QVERIFY(fx->waitForRequests(action));
            QVERIFY(settle());
            QVERIFY(!alertDialog()->isOpen());
            QVERIFY((action == "get-leaves" ? screen->balanceList() : screen->requestList())->isVisible());
            QCOMPARE(action == "get-leaves" ? User_db::izin_ar.size() : User_db::talep_ar.size(),
                     action == "get-leaves" ? 3 : 6);
        }
        QCOMPARE(busyLeft(), QString());
    }

    // The visit screens' loads: the reports, a period's list and the calendar's month. A load
    // that fails shows the connection alert and keeps what was on view; any other answer is
    // shown as it reads (half of it as the rows it holds, none as the empty text).
    void visitScreens_data()
    {
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("rows"); // -1: the connection alert
        const auto half = [](const QString &text) { return text.left(text.size() / 2); };
        const QHash<QString, QHash<QString, int>> rows{
            {"reports", {{"delay:300", 7}, {"truncate", int(Rapor::readReport(half(kReport)).size())}, {"plain", 7}}},
            {"period", {{"delay:300", 2}, {"truncate", int(ServiceAnswer::rows(half(kVisits)).size())}, {"plain", 2}}},
            {"month", {{"delay:300", 2}, {"truncate", int(ServiceAnswer::rows(half(kVisits)).size())}, {"plain", 2}}},
        };
        for (const char *load : {"reports", "period", "month"}) {
            for (const auto &[name, mode] : kModes) {
                const bool failed = mode == "hang" || mode == "close" || mode == "http500";
                QTest::addRow("%s, %s", load, qPrintable(name))
                    << QString::fromLatin1(load) << mode << (failed ? -1 : rows.value(load).value(mode, 0));
            }
        }
    }
    void visitScreens()
    {
        QFETCH(QString, load);
        QFETCH(QString, fault);
        QFETCH(int, rows);
        fx->setTimeoutMs(fault == "hang" || fault == "truncate" ? 800 : 2500);
        location->supported = false;
        answer("get-report", kReport);
        answer("get-visit-list", kVisits);
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(homeShown());
        QVERIFY(fx->waitForRequests("get-visit-list"));
        auto settle = [&] { return AppHarness::waitFor([&] { return busyLeft().isEmpty(); }); };
        auto *rapor = qobject_cast<Rapor *>(app->screen("Rapor"));
        auto *bugun = qobject_cast<Bugun *>(app->screen("Bugun"));
        auto *takvim = qobject_cast<Takvim *>(app->screen("Takvim"));
        const QString action = load == "reports" ? "get-report" : "get-visit-list";
        int before = 0;
        // A first load that goes through, so that there is something on view to keep.
        auto goFor = [&](const QString &sent, const std::function<void()> &step) {
            before = int(fx->requests(sent).size());
            step();
            QVERIFY(fx->waitForRequests(sent, before + 1));
            QVERIFY(settle());
        };
        auto go = [&](const std::function<void()> &step) { goFor(action, step); };
        if (load == "month") {
            app->raise("MenuTakvimStart");
            QVERIFY(fx->waitForRequests("get-visit-list", 2));
            QVERIFY(settle());
            go([&] { QVERIFY(app->stage().tapNamed("listMenu_btn")); });
        } else {
            goFor("get-report", [&] { app->raise("MenuRaporStart"); });
        }
        QTest::qWait(30);
        fx->setFault(action, fault);
        if (load == "reports") {
            go([&] {
                app->raise("RaporClose");
                app->raise("MenuRaporStart");
            });
        } else if (load == "period") {
            go([&] { QVERIFY(app->stage().tapNamed("2_rapor_mc")); });
        } else {
            go([&] { QVERIFY(app->stage().tapNamed("next_btn")); });
        }
        QVERIFY2(settle(), qPrintable(busyLeft()));
        if (rows < 0) {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, kNoConnection);
            QCOMPARE(Alert::msg, kNoConnectionMsg);
        } else {
            QTest::qWait(50);
            QVERIFY(!alertDialog()->isOpen());
        }
        if (load == "reports") {
            // Failed: the rows of the first load stay on view.
            QCOMPARE(int(Rapor_db::list_ar.size()), rows < 0 ? 7 : rows);
            QCOMPARE(rapor->list()->isVisible(), rows != 0);
            QCOMPARE(rapor->emptyText()->isVisible(), rows == 0);
        } else if (load == "period") {
            QCOMPARE(bugun->panel()->isVisible(), rows > 0);
            QCOMPARE(bugun->emptyText()->isVisible(), rows == 0);
            if (rows >= 0)
                QCOMPARE(int(Bugun_db::list_ar.size()), rows);
        } else {
            // The header has moved on, whatever the answer.
            auto *month = qobject_cast<platform::Label *>(app->stage().findVisible("month_txt"));
            QVERIFY(month);
            QCOMPARE(month->text(), "Haziran 2024");
            QVERIFY(AppHarness::waitFor([&] { return int(Takvim_db::list_ar.size()) == (rows < 0 ? 2 : rows); }));
        }
        if (alertDialog()->isOpen())
            QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(busyLeft(), QString());

        // Once the service is back, the next try goes through.
        fx->clearFaults();
        if (load == "reports") {
            go([&] {
                app->raise("RaporClose");
                app->raise("MenuRaporStart");
            });
            QCOMPARE(Rapor_db::list_ar.size(), 7);
        } else if (load == "period") {
            app->back();
            go([&] { QVERIFY(app->stage().tapNamed("2_rapor_mc")); });
            QVERIFY(bugun->panel()->isVisible());
            QCOMPARE(Bugun_db::list_ar.size(), 2);
        } else {
            go([&] { QVERIFY(app->stage().tapNamed("prev_btn")); });
            QCOMPARE(takvim->mode(), Takvim::Mode::Calendar);
            // Paging raises no busy dialog: wait for the answer itself.
            QVERIFY(AppHarness::waitFor([] { return Takvim_db::list_ar.size() == 2; }));
        }
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(busyLeft(), QString());
    }
};

QTEST_MAIN(TestNetFaults)
#include "tst_netfaults.moc"
