// Waiting against the stand-in service: the back key during a load leaves the screen and
// drops the load, during a change it waits; an answer delayed past a sign-out and a sign-in of
// the same staff member reaches nothing.

#include "support/ServiceTest.h"
#include "component/FormField.h"
#include "data/User_db.h"
#include "platform/BusyDialog.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/IpChange.h"
#include "screens/Login.h"
#include "screens/PasswordChange.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/listClip/IpChangeListClip.h"

#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <QtTest>

namespace {
constexpr int kTimeoutMs = 800;
} // namespace

class TestWaiting : public AppTest {
    Q_OBJECT

    void boot(const ServiceFixture::Account &who)
    {
        app = std::make_unique<AppHarness>();
        bootHome(*app, who);
    }

    void signInAgain(const ServiceFixture::Account &who)
    {
        app->raise("OturumuKapat");
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        auto *login = qobject_cast<Login *>(app->screen("Login"));
        QTest::keyClicks(login->userField()->widget(), who.username);
        QTest::keyClicks(login->passwordField()->widget(), who.password);
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        QVERIFY(settled());
    }

    // What the staff member sees: the screens and whether an alert is open.
    QString state() const { return app->shownScreens().join(',') + (alertOpen() ? "+alert" : ""); }

private slots:
    void init() { QVERIFY(startService(kTimeoutMs)); }
    void cleanup() { stopService(); }

    // A load under the busy indicator hangs: the back key leaves the screen at once, the
    // indicator goes with it, no alert follows at the time-out and home takes taps.
    void backDuringALoad_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("election");
        QTest::newRow("visit calendar") << "MenuTakvimStart" << "get-visit-list" << true;
        QTest::newRow("reports") << "MenuRaporStart" << "get-report" << true;
        QTest::newRow("the day's visits") << "MenuBugunStart" << "get-visit-list" << true;
        QTest::newRow("notifications") << "MenuUyariStart" << "notification" << true;
        QTest::newRow("leave") << "MenuIzinStart" << "get-leaves" << true;
        QTest::newRow("expenses") << "MenuHarcamalarStart" << "get-expense-list" << true;
        QTest::newRow("own references") << "MenuReferanslarStart" << "reference-list" << false;
        QTest::newRow("election contacts") << "MenuReferanslarStart" << "eventlistdata" << true;
    }
    void backDuringALoad()
    {
        QFETCH(QString, open);
        QFETCH(QString, action);
        QFETCH(bool, election);
        boot(election ? ServiceFixture::demo() : ServiceFixture::noElection());
        fx->setFault(action, "hang");
        const int before = int(fx->requests(action).size());
        app->raise(open);
        QVERIFY(fx->waitForRequests(action, before + 1));
        QVERIFY(busy());
        QVERIFY(app->shownScreens() != QStringList{"AnaSayfa"});

        app->back();
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        QVERIFY(!busy());
        // Past the time-out the load has failed, and nobody hears of it.
        QTest::qWait(kTimeoutMs + 500);
        QVERIFY(!alertOpen());
        QVERIFY(!busy());
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        QVERIFY(app->stage().tapNamed("profil_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"Hesabim"});
    }

    // A change on its way: the back key does nothing until the answer, then does its part.
    void backDuringAChange_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("action");
        QTest::newRow("password change") << "password" << "ch-pwd";
        QTest::newRow("IP registration") << "ip" << "set-ip";
    }
    void backDuringAChange()
    {
        QFETCH(QString, form);
        QFETCH(QString, action);
        boot(ServiceFixture::demo());
        fx->setFault(action, "delay:1200");
        app->raise("AccountStart");
        if (form == "password") {
            QVERIFY(app->stage().tapNamed("giris_btn"));
            auto *screen = qobject_cast<PasswordChange *>(app->screen("PasswordChange"));
            QTest::keyClicks(screen->firstField()->input()->widget(), "Yeni12345");
            QTest::keyClicks(screen->secondField()->input()->widget(), "Yeni12345");
        } else {
            app->raise("IpChangeSuccess");
            FormField *field = qobject_cast<IpChange *>(app->screen("IpChange"))->form()->field();
            field->setText(QString());
            QTest::keyClicks(field->input()->widget(), "10.0.0.1");
        }
        QVERIFY(app->stage().tapNamed("giris_btn"));
        QVERIFY(fx->waitForRequests(action));
        QVERIFY(busy());
        const QString during = state();
        app->back();
        QCOMPARE(state(), during);
        QVERIFY(busy());

        QVERIFY(settled());
        const QString after = state();
        app->back();
        QVERIFY2(state() != after, qPrintable(after));
    }

    // An answer delayed past a sign-out and a sign-in of the same staff member is the old
    // session's: the screen shows what the new session loaded, and no alert.
    void lateAnswerOfAnEarlierSession_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("late");  // what the delayed request of the old session answers
        QTest::addColumn<QString>("fresh"); // what the new session's request answers
        QTest::newRow("account") << "AccountStart" << "Hesabim" << "get-account"
                                 << "eski@posta.com~05550000000~2001-01-01~Eski~Eski~Eski"
                                 << "yeni@posta.com~05551111111~2002-02-02~Yeni~Yeni~Yeni";
        QTest::newRow("reports") << "MenuRaporStart" << "Rapor" << "get-report" << "r=x" << "";
        QTest::newRow("notifications") << "MenuUyariStart" << "Uyari" << "notification" << "r=x" << "";
        QTest::newRow("expenses") << "MenuHarcamalarStart" << "Harcamalar" << "get-expense-list"
                                  << "1~2024-01-01~ESKİ OTURUM~10.00~0~TL~Kalem|" << "";
    }
    void lateAnswerOfAnEarlierSession()
    {
        QFETCH(QString, open);
        QFETCH(QString, screen);
        QFETCH(QString, action);
        QFETCH(QString, late);
        QFETCH(QString, fresh);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        boot(demo);
        auto calls = std::make_shared<int>(0);
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, action,
                                     [calls, late, fresh](const ActionRequest &) { return (*calls)++ ? fresh : late; });
        constexpr int kDelayMs = 3000;
        fx->setFault(action, QStringLiteral("delay:%1").arg(kDelayMs), 1);
        QElapsedTimer sent;
        app->raise(open);
        QVERIFY(fx->waitForRequests(action, 1));
        sent.start();
        // Signed out under the busy indicator, as the start-up check may do.
        app->raise("DialogLoaderOff");
        signInAgain(demo);
        app->raise(open);
        QVERIFY(fx->waitForRequests(action, 2));
        QVERIFY(settled());
        if (action == "get-account")
            QVERIFY(AppHarness::waitFor([] { return User_db::E_POSTA == "yeni@posta.com"; }));
        // Drawn once the answer is in.
        QTest::qWait(300);
        QVERIFY(!alertOpen());
        const QStringList shown = texts(app->screen(screen));
        const QString mail = User_db::E_POSTA;
        // The delayed answer arrives now.
        QTest::qWait(int(std::max<qint64>(0, kDelayMs - sent.elapsed())) + 500);
        QCOMPARE(*calls, 2);
        QVERIFY(!alertOpen());
        QCOMPARE(texts(app->screen(screen)), shown);
        QCOMPARE(User_db::E_POSTA, mail);
        QVERIFY(User_db::harcama_ar.isEmpty());
        const QString all = texts(app->screen(screen)).join(' ');
        QVERIFY(!all.contains("eski@posta.com") && !all.contains("ESKİ OTURUM"));
        if (action == "get-account")
            QCOMPARE(User_db::E_POSTA, "yeni@posta.com");
    }
};

QTEST_MAIN(TestWaiting)
#include "tst_waiting.moc"
