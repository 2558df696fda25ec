// The IP address registration over the account screen end to end against the stand-in service:
// the field prefilled from the start-up check, what it lets in, the check before sending, the
// green result box and the failures, which keep what was typed.

#include "support/ServiceTest.h"
#include "component/FormField.h"
#include "data/User_db.h"
#include "platform/Stage.h"
#include "screens/IpChange.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/listClip/IpChangeListClip.h"

#include <QDir>
#include <QtTest>

namespace {
// Initialised before main() runs, so demo() has to work without an application object or a started
// service.
const ServiceFixture::Account kDemo = ServiceFixture::demo();
const QString kDemoIp = QStringLiteral("10.0.0.21");
} // namespace

// QtTest calls init() and cleanup() around every data row, so each row meets a freshly started
// service. The AppHarness is a local of the test and is gone before cleanup() stops the service.
class TestIpChange : public ServiceTest {
    Q_OBJECT

    IpChangeListClip *form(AppHarness &app) { return qobject_cast<IpChange *>(app.screen("IpChange"))->form(); }
    // Looked up again on each call. form() dereferences the cast result, so the app must have an
    // IpChange screen by then.
    FormField *field(AppHarness &app) { return form(app)->field(); }

    // By default a failed check in here returns from this helper alone: the failure is recorded
    // and the calling test runs on.
    void openIpScreen(AppHarness &app, const ServiceFixture::Account &who = kDemo)
    {
        bootHome(app, who);
        app.raise("AccountStart");
        app.raise("IpChangeSuccess");
        // The inner parentheses keep the comma of the braced list from splitting the macro's
        // arguments. Lists of one name below do without them.
        QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "IpChange"}));
    }

    void retype(AppHarness &app, const QString &text)
    {
        // The field opens prefilled, so it is emptied first; otherwise the keys would add to the
        // old address. The text then goes in as key events, which puts it through the input's own
        // filtering.
        field(app)->setText(QString());
        QTest::keyClicks(field(app)->input()->widget(), text);
    }

private slots:
    void init() { QVERIFY(startService()); }
    void cleanup() { stopService(); }

    void openingShowsTheRegisteredAddress_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("shown");
        QTest::newRow("address from the start-up check") << "demo" << kDemoIp;
        // This account has no address, so the field must be empty and the placeholder must take
        // its place.
        QTest::newRow("no address registered") << "personel" << "";
    }
    void openingShowsTheRegisteredAddress()
    {
        QFETCH(QString, account);
        QFETCH(QString, shown);
        AppHarness app;
        openIpScreen(app, account == "demo" ? kDemo : ServiceFixture::personel());
        QCOMPARE(field(app)->text(), shown);
        QVERIFY(field(app)->input()->isVisible());
        // Placeholder and text exclude each other: it is visible exactly when the expected text is
        // empty.
        QCOMPARE(field(app)->placeholder()->isVisible(), shown.isEmpty());
        QCOMPARE(field(app)->placeholder()->text(), "IP Adresi");
        QVERIFY(!form(app)->resultBox()->isVisible());
    }

    void fieldLetsInDigitsAndDots_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("an address") << "192.168.1.20" << "192.168.1.20";
        // Refused characters are dropped one by one and typing goes on after them: 1, 9, 2, the
        // dot, 1, 6 and 8 remain, giving "192.168".
        QTest::newRow("letters and blanks") << "1a9 2.b1,6-8" << "192.168";
        QTest::newRow("twenty-first character") << "123456789012345678901" << "12345678901234567890";
    }
    void fieldLetsInDigitsAndDots()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        AppHarness app;
        openIpScreen(app);
        retype(app, typed);
        QCOMPARE(field(app)->text(), kept);
    }

    void registration_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");     // "" the service's own answer, "answer:TEXT", or a fault
        QTest::addColumn<QString>("title");   // the alert's, "" for the green box
        // The shortest input that is sent. "7" further down is refused, so the check before
        // sending looks at the length and does not ask for a complete address.
        QTest::newRow("a digit and a dot") << "7." << "" << "";
        QTest::newRow("a whole address") << "192.168.1.20" << "" << "";
        QTest::newRow("r=x") << "192.168.1.20" << "answer:r=x" << "Uyarı";
        QTest::newRow("ok is not r=s") << "192.168.1.20" << "answer:ok" << "Uyarı";
        QTest::newRow("empty answer") << "192.168.1.20" << "empty" << "Uyarı";
        QTest::newRow("connection closed") << "192.168.1.20" << "close" << "Bağlantı Sağlanamadı!";
        QTest::newRow("one character") << "7" << "" << "Hata!";
        QTest::newRow("nothing") << "" << "" << "Hata!";
    }
    void registration()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, title);
        // Set up before the button is tapped, so the first set-ip request already meets the chosen
        // answer or fault.
        answerOrFault("set-ip", how);
        AppHarness app;
        openIpScreen(app);
        retype(app, typed);
        QVERIFY(app.stage().tapNamed("giris_btn"));
        // The expected title also tells whether a request may go out: "Hata!" belongs to the rows
        // stopped before sending.
        const bool tooShort = title == "Hata!";
        if (!tooShort) {
            QVERIFY(fx->waitForRequests("set-ip"));
            QCOMPARE(fx->lastRequest("set-ip").value("reg-id"), kDemo.sicilNo);
            // The address travels exactly as typed, so "7." arrives with its trailing dot.
            QCOMPARE(fx->lastRequest("set-ip").value("ip"), typed);
        }
        if (title.isEmpty()) {
            QVERIFY(AppHarness::waitFor([&] { return form(app)->resultBox()->isVisible(); }));
            QCOMPARE(form(app)->resultText()->text(), "IP adresi başarıyla eklendi.");
            QVERIFY(field(app)->input()->isVisible());
            QCOMPARE(field(app)->text(), typed);
            QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "IpChange"}));
            // The registered address is not the one of the start-up check.
            QCOMPARE(User_db::IP_NO, kDemoIp);
            // Of the successful rows only the whole address is longer than two characters, so "7."
            // does not overwrite the picture.
            if (typed.size() > 2) {
                const QString dir = QStringLiteral(TESTS_OUTPUT_DIR);
                QDir().mkpath(dir);
                QVERIFY(app.stage().grabImage().save(QDir(dir).filePath("ipchange_540x960.png")));
            }
            // Typing again hides the box.
            QTest::keyClicks(field(app)->input()->widget(), "1");
            QVERIFY(!form(app)->resultBox()->isVisible());
            // Success opens no alert, so the checks below are for the failing rows.
            return;
        }
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        QCOMPARE(Alert::title, title);
        // Three failures, three messages: too short, answered with something other than success,
        // and no answer because the connection closed.
        QCOMPARE(Alert::msg, tooShort ? "Lütfen IP Adresini kontrol ediniz."
                             : title == "Uyarı" ? "IP adresi eklenemedi. Lütfen tekrar deneyiniz."
                                                : "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. "
                                                  "Lütfen daha sonra tekrar deneyiniz.");
        // The input is hidden while the alert is open and must return with the typed text once the
        // alert is confirmed.
        QVERIFY(!field(app)->input()->isVisible());
        QVERIFY(!form(app)->resultBox()->isVisible());
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(field(app)->input()->isVisible());
        QCOMPARE(field(app)->text(), typed);
        if (tooShort) {
            // A request sent by mistake would arrive a little later, so it gets 100 ms before the
            // list is expected to be empty.
            QTest::qWait(100);
            QVERIFY(fx->requests("set-ip").isEmpty());
        }
    }

    void reopenedAfterSuccess()
    {
        AppHarness app;
        openIpScreen(app);
        retype(app, "172.16.0.9");
        QVERIFY(app.stage().tapNamed("giris_btn"));
        QVERIFY(AppHarness::waitFor([&] { return form(app)->resultBox()->isVisible(); }));
        // It stays open after a success; the back key leaves it.
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});
        QVERIFY(!field(app)->input()->isVisible());
        app.raise("IpChangeSuccess");
        QCOMPARE(field(app)->text(), kDemoIp);
        QVERIFY(!form(app)->resultBox()->isVisible());
    }

    void backKeyOverTheFailureAlert()
    {
        fx->setFault("set-ip", "close");
        AppHarness app;
        openIpScreen(app);
        // Nothing is retyped here: the prefilled address is long enough to be sent and so reaches
        // the fault.
        QVERIFY(app.stage().tapNamed("giris_btn"));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        // The alert closes first; the screen stays with its field.
        app.back();
        QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "IpChange"}));
        QVERIFY(field(app)->input()->isVisible());
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});
        QVERIFY(!field(app)->input()->isVisible());
    }
};

// The test drives widgets, so it needs the application object this macro creates. The moc include
// follows because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestIpChange)
#include "tst_ipchange.moc"
