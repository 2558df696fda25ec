// Every fault of the network and the service, at each request sent at sign-in and on the home
// screen, end to end: the alert the screen owes, what was typed still there, and an app that
// works on (busy overlay, busy dialog and touch shield down; the next try goes through).

#include "support/AppHarness.h"
#include "support/FakeLocation.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "net/service/Preloader.h"
#include "platform/AppLifecycle.h"
#include "platform/BusyDialog.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Location.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/AnaSayfa.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/list/MenuList.h"
#include "screens/listClip/MenuListClip.h"
#include "screens/listClip/ReferansSecimDuzenleClip.h"
#include "screens/Login.h"
#include "screens/Referanslar.h"
#include "screens/Sandik.h"
#include "screens/Secim.h"
#include "screens/Vacation.h"
#include "setup/Scn.h"
#include "utils/AppSharedObject.h"

#include <QScopeGuard>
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

    // The election contact screen's requests. Each row brings the screen to the request, meets
    // the fault there, and then sends the same request once more with the service back.
    void election_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title"); // "" = no alert
        QTest::addColumn<QString>("message");
        const QString hata = QStringLiteral("Hata!");
        const QString addEmpty = QStringLiteral("Bir hata oluştu. Lütfen tekrar deneyiniz..");
        const QString later = QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
        const std::pair<QString, QString> none;
        const std::pair<QString, QString> lost{kNoConnection, kNoConnectionMsg};
        // Half of the two events ends before the first row's "|"; the scrambler keeps "|" and
        // "~", so an answer read unscrambled still holds two events, under the alert over the picker.
        const QHash<QString, QHash<QString, std::pair<QString, QString>>> expected{
            {"eventlistdata",
             {{"delay:300", {"Uyarı", "Lütfen etkileşim yapmak istediğiniz etkinliği seçiniz."}},
              {"hang", lost}, {"close", lost}, {"truncate", {"Bilgi", "Kayıt bulunamadı."}}, {"http500", lost},
              {"plain", {"Uyarı", "Lütfen etkileşim yapmak istediğiniz etkinliği seçiniz."}},
              {"empty", {"Bilgi", "Kayıt bulunamadı."}}}},
            // A list answer cut short or garbled is still rows; an empty one is no rows.
            {"get-ref-persons",
             {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none}, {"http500", lost},
              {"plain", none}, {"empty", none}}},
            {"get-reflist",
             {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none}, {"http500", lost},
              {"plain", none}, {"empty", none}}},
            // Any name but an empty one is the added member's.
            {"add-to-reg-reference",
             {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none}, {"http500", lost},
              {"plain", none}, {"empty", {hata, addEmpty}}}},
            // Only "ok" removes.
            {"remove-user-reference-list",
             {{"delay:300", none}, {"hang", {hata, later}}, {"close", {hata, later}}, {"truncate", {hata, later}},
              {"http500", {hata, later}}, {"plain", {hata, later}}, {"empty", {hata, later}}}},
            // A short card is built as far as it goes.
            {"get-election-info",
             {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none}, {"http500", lost},
              {"plain", none}, {"empty", lost}}},
            {"set-election-status",
             {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none}, {"http500", lost},
              {"plain", none}, {"empty", {hata, later}}}},
        };
        for (const char *action : {"eventlistdata", "get-ref-persons", "get-reflist", "add-to-reg-reference",
                                   "remove-user-reference-list", "get-election-info", "set-election-status"}) {
            for (const auto &[name, mode] : kModes) {
                const auto e = expected.value(QString::fromLatin1(action)).value(mode);
                QTest::addRow("%s, %s", action, qPrintable(name))
                    << QString::fromLatin1(action) << mode << e.first << e.second;
            }
        }
    }
    void election()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, message);
        platform::DateTimePicker::setInstance(std::make_unique<platform::RecordingDateTimePicker>());
        location->supported = false;
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(action == "get-ref-persons" ? ServiceFixture::supervisor() : ServiceFixture::demo());
        app->boot();
        QVERIFY(homeShown());
        auto *secim = qobject_cast<Secim *>(app->screen("Secim"));
        auto *dialog = qobject_cast<DialogInputText *>(app->screen("DialogInputText"));
        const auto pickerShown = [&] { return app->screen("PickerList")->isVisible(); };
        const auto closeAlert = [&] {
            if (alertDialog()->isOpen())
                QVERIFY(app->stage().tapNamed("yes_btn"));
        };
        const auto listShown = [&] {
            return AppHarness::waitFor([&] { return secim->contactList()->isVisible() || secim->userList()->isVisible(); });
        };
        const auto firstRow = [&]() -> QString {
            platform::Node *list = secim->contactList();
            for (int i = 0; i < 5; ++i) {
                if (platform::Node *row = app->stage().findVisible("menu" + QString::number(i)); row && list->isAncestorOf(row))
                    return row->name();
            }
            return {};
        };
        const auto editorBuilt = [&] {
            return AppHarness::waitFor([&] { return secim->editor() && secim->editor()->built(); });
        };
        // Up to the faulty request, which the last step sends.
        const auto openList = [&] {
            app->raise("MenuReferanslarStart");
            QVERIFY(AppHarness::waitFor(pickerShown));
            closeAlert();
            QVERIFY(app->stage().tapNamed("tamam_btn"));
        };
        QString typedNotes;
        const auto send = [&](bool first) {
            if (action == "eventlistdata") {
                app->raise("MenuReferanslarStart");
            } else if (action == "get-ref-persons" || action == "get-reflist") {
                openList();
            } else if (action == "add-to-reg-reference") {
                if (first) {
                    openList();
                    QVERIFY(listShown());
                    QVERIFY(app->stage().tapNamed("filter_btn"));
                    QVERIFY(app->stage().tapNamed("tamam_btn"));
                    QTest::keyClicks(dialog->field()->widget(), "200041");
                }
                QVERIFY(dialog->isVisible());
                QCOMPARE(dialog->field()->text(), "200041");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else if (action == "get-election-info") {
                if (first) {
                    openList();
                    QVERIFY(listShown());
                } else {
                    QVERIFY(app->stage().tapNamed("back_btn"));
                }
                QVERIFY(app->stage().tapNamed(firstRow()));
            } else {
                if (first) {
                    openList();
                    QVERIFY(listShown());
                    QVERIFY(app->stage().tapNamed(firstRow()));
                    QVERIFY(editorBuilt());
                    secim->durumList()->scrollListEndPosition();
                }
                if (action == "remove-user-reference-list") {
                    QVERIFY(app->stage().tapNamed("delete_btn"));
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                } else {
                    typedNotes = secim->editor()->fields().notes;
                    QVERIFY(app->stage().tapNamed("kaydet_btn"));
                }
            }
        };

        fx->setFault(action, fault);
        send(true);
        QVERIFY(fx->waitForRequests(action));
        QTest::qWait(fault == "hang" ? 1100 : 400);
        QCOMPARE(busyLeft(), QString());
        // The alert over the event picker is the choice going on, not a failure.
        const bool failed = !title.isEmpty() && title != "Uyarı";
        if (title.isEmpty()) {
            QVERIFY2(!alertDialog()->isOpen(), qPrintable(Alert::title + ": " + Alert::msg));
        } else {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, title);
            QCOMPARE(Alert::msg, message);
            closeAlert();
            // What was typed or chosen is still there.
            if (action == "set-election-status") {
                QVERIFY(secim->durumList()->isVisible());
                QCOMPARE(secim->editor()->fields().notes, typedNotes);
            }
        }
        if (failed) {
            // The same request goes through once the service is back.
            fx->clearFaults();
            const int sent = int(fx->requests(action).size());
            if (action == "eventlistdata") {
                QVERIFY(app->stage().tapNamed("back_btn"));
            } else if (action == "get-ref-persons" || action == "get-reflist") {
                QVERIFY(app->stage().tapNamed("back_btn"));
            }
            if (action == "eventlistdata" || action == "get-ref-persons" || action == "get-reflist")
                QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
            send(false);
            QVERIFY(fx->waitForRequests(action, sent + 1));
            if (action == "eventlistdata")
                QVERIFY(AppHarness::waitFor(pickerShown));
            else if (action == "get-ref-persons" || action == "get-reflist")
                QVERIFY(listShown());
            else if (action == "add-to-reg-reference")
                QVERIFY(AppHarness::waitFor([] { return Alert::toast_message.endsWith(", referanslarınıza başarıyla eklendi."); }));
            else if (action == "get-election-info")
                QVERIFY(editorBuilt());
            else
                QVERIFY(AppHarness::waitFor([&] { return !secim->durumList()->isVisible(); }));
            QTest::qWait(50);
            QCOMPARE(busyLeft(), QString());
        }
        app.reset();
        platform::DateTimePicker::setInstance(nullptr);
    }

    // The assignment and key-member lists, the reference list and the ballot-box lookup.
    void electionLists_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title"); // "" = no alert
        QTest::addColumn<QString>("message");
        const std::pair<QString, QString> none;
        const std::pair<QString, QString> lost{kNoConnection, kNoConnectionMsg};
        // A list answer cut short or garbled is still rows; an empty one is no rows.
        const QHash<QString, std::pair<QString, QString>> listFaults{
            {"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none}, {"http500", lost},
            {"plain", none}, {"empty", none}};
        QHash<QString, QHash<QString, std::pair<QString, QString>>> expected;
        for (const char *action : {"get-zimmet-persons", "get-zimmet", "get-anahtar-persons", "get-anahtar",
                                   "reference-list"})
            expected.insert(QString::fromLatin1(action), listFaults);
        // Only "ok" removes; a lost request is the connection's.
        const std::pair<QString, QString> later{QStringLiteral("Hata!"),
                                                QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.")};
        expected.insert("remove-from-reference-list", {{"delay:300", none}, {"hang", lost}, {"close", lost},
                                                       {"truncate", later}, {"http500", lost}, {"plain", later},
                                                       {"empty", later}});
        // Half a number is still digits; one read unscrambled is no number, as is an empty answer.
        const std::pair<QString, QString> noNumber{QStringLiteral("Bilgi!"),
                                                   QStringLiteral("Bu kişiye ait telefon numarası bulunamadı.")};
        expected.insert("get-phone", {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none},
                                      {"http500", lost}, {"plain", noNumber}, {"empty", noNumber}});
        // No matches is the red box, not an alert; an empty word on the box is no answer.
        expected.insert("search-box", listFaults);
        expected.insert("show-box", {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none},
                                     {"http500", lost}, {"plain", none}, {"empty", lost}});
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            for (const auto &[name, mode] : kModes) {
                const auto e = it.value().value(mode);
                QTest::addRow("%s, %s", qPrintable(it.key()), qPrintable(name)) << it.key() << mode << e.first << e.second;
            }
        }
    }
    void electionLists()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, message);
        location->supported = false;
        QUrl dialled;
        platform::AppLifecycle::setOpenUrlHandler([&](const QUrl &url) { dialled = url; });
        app = std::make_unique<AppHarness>();
        const bool callers = action.endsWith("-persons");
        const bool referenceList = action == "reference-list" || action == "remove-from-reference-list" ||
                                   action == "get-phone";
        AppHarness::storeSignIn(callers         ? ServiceFixture::zimmetSupervisor()
                                : referenceList ? ServiceFixture::noElection()
                                                : ServiceFixture::demo());
        app->boot();
        QVERIFY(homeShown());
        const bool keyMembers = action.contains("anahtar");
        auto *screen = qobject_cast<Secim *>(app->screen(keyMembers ? "AnahtarUye" : "Zimmet"));
        auto *references = qobject_cast<Referanslar *>(app->screen("Referanslar"));
        SandikListClip *ballot = qobject_cast<Sandik *>(app->screen("Sandik"))->form();
        const bool ballotBox = action == "search-box" || action == "show-box";
        const auto listShown = [&] {
            return AppHarness::waitFor([&] { return screen->contactList()->isVisible() || screen->userList()->isVisible(); });
        };
        const auto referencesShown = [&] { return AppHarness::waitFor([&] { return references->list()->isVisible(); }); };
        const auto firstReference = [&] { return "delete_bg_" + User_db::referans_ar.value(0).id; };
        // Up to the faulty request, which the last step sends.
        const auto send = [&](bool first) {
            if (ballotBox) {
                if (first) {
                    app->raise("MenuSandikStart");
                    QTest::keyClicks(ballot->field()->widget(), "Ahmet Kaya");
                }
                if (action == "show-box") {
                    if (!first)
                        QVERIFY(app->stage().tapNamed("giris_btn"));
                    if (!ballot->list()->isVisible()) {
                        if (first)
                            QVERIFY(app->stage().tapNamed("giris_btn"));
                        QVERIFY(AppHarness::waitFor([&] { return ballot->list()->isVisible(); }));
                    }
                    QVERIFY(app->stage().tapNamed("menu0"));
                } else {
                    QVERIFY(app->stage().tapNamed("giris_btn"));
                }
            } else if (action == "reference-list") {
                app->raise("MenuReferanslarStart");
            } else if (referenceList) {
                if (first) {
                    app->raise("MenuReferanslarStart");
                    QVERIFY(referencesShown());
                }
                if (action == "get-phone") {
                    QVERIFY(app->stage().tapNamed("menu0"));
                } else {
                    QVERIFY(app->stage().tapNamed(firstReference()));
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                }
            } else {
                app->raise(keyMembers ? "MenuAnahtarUyeStart" : "MenuZimmetStart");
                QVERIFY(AppHarness::waitFor([&] { return app->screen("PickerList")->isVisible(); }));
                if (alertDialog()->isOpen())
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                QVERIFY(app->stage().tapNamed("tamam_btn"));
            }
        };
        const auto recovered = [&] {
            if (action == "search-box")
                return AppHarness::waitFor([&] { return ballot->list()->isVisible(); });
            if (action == "show-box")
                return AppHarness::waitFor([&] { return ballot->resultBox()->isVisible(); });
            if (action == "reference-list")
                return referencesShown();
            if (action == "remove-from-reference-list")
                return fx->waitForRequests("reference-list", 2);
            if (action == "get-phone")
                return AppHarness::waitFor([&] { return dialled.scheme() == "tel"; });
            return listShown();
        };
        const auto leave = [&] {
            if (action == "remove-from-reference-list" || action == "get-phone" || ballotBox)
                return;
            QVERIFY(app->stage().tapNamed("back_btn"));
            QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        };
        const auto done = qScopeGuard([] { platform::AppLifecycle::setOpenUrlHandler({}); });

        fx->setFault(action, fault);
        send(true);
        QVERIFY(fx->waitForRequests(action));
        QTest::qWait(fault == "hang" ? 1100 : 400);
        QCOMPARE(busyLeft(), QString());
        if (title.isEmpty()) {
            QVERIFY2(!alertDialog()->isOpen(), qPrintable(Alert::title + ": " + Alert::msg));
            if (action == "get-phone")
                QCOMPARE(dialled.scheme(), "tel");
            return;
        }
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, title);
        QCOMPARE(Alert::msg, message);
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // What was typed is still there.
        if (ballotBox) {
            QVERIFY(ballot->field()->isVisible());
            QCOMPARE(ballot->field()->text(), "Ahmet Kaya");
        }
        // The same request goes through once the service is back.
        fx->clearFaults();
        const int sent = int(fx->requests(action).size());
        leave();
        send(false);
        QVERIFY(fx->waitForRequests(action, sent + 1));
        QVERIFY(recovered());
        QTest::qWait(50);
        QCOMPARE(busyLeft(), QString());
    }
};

QTEST_MAIN(TestNetFaults)
#include "tst_netfaults.moc"
