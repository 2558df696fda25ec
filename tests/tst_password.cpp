// The password change over the account screen end to end against the stand-in service: what the
// two fields let in, the checks before sending, the answers, the password held for the run, a
// sign-in with the new password, and that no password reaches the debug output.

#include "support/ServiceTest.h"
#include "support/Keyboard.h"
#include "component/FormField.h"
#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "platform/Stage.h"
#include "screens/PasswordChange.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "settings/App.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QtTest>

namespace {

// Filled during static initialisation, so demo() is called before the application object exists
// and before the service is started.
const ServiceFixture::Account kDemo = ServiceFixture::demo();

// These are globals because a Qt message handler is a plain function pointer and cannot carry an
// object with it.
QStringList g_log;
QtMessageHandler g_previous = nullptr;

// Keeps a copy of the message for the password search, then passes it on, so the normal test
// output still shows it.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    g_log.append(msg);
    if (g_previous)
        g_previous(type, context, msg);
}

} // namespace

// Each test builds its own AppHarness and drives it by button names. The name giris_btn serves
// twice: on the account screen it opens the password screen, and on the password screen it sends
// the form, so what a tap does depends on which screen is on top.
class TestPassword : public ServiceTest {
    Q_OBJECT

    PasswordChange *screen(AppHarness &app) { return qobject_cast<PasswordChange *>(app.screen("PasswordChange")); }

    // Home, the account, then the password screen over it.
    void openPasswordScreen(AppHarness &app)
    {
        bootHome(app, kDemo);
        app.raise("AccountStart");
        QVERIFY(app.stage().tapNamed("giris_btn"));
        // The list runs from the bottom screen to the top one: the account stays open under the
        // password screen.
        QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "PasswordChange"}));
    }

    // Needs the password screen open, since screen() is dereferenced without a check.
    // QTest::keyClicks() sends Latin-1 characters only, which is enough for the passwords used
    // here; the test that types ş goes through Keyboard::type() instead.
    void type(AppHarness &app, const QString &first, const QString &second)
    {
        QTest::keyClicks(screen(app)->firstField()->input()->widget(), first);
        QTest::keyClicks(screen(app)->secondField()->input()->widget(), second);
    }

    bool inputsShown(AppHarness &app)
    {
        return screen(app)->firstField()->input()->isVisible() && screen(app)->secondField()->input()->isVisible();
    }

private slots:
    // QtTest calls init() and cleanup() around every data row, not once per test function, so each
    // row has its own run of the service.
    void init() { QVERIFY(startService()); }
    void cleanup() { stopService(); }

    void fieldsLetInLettersAndDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and digits") << "Abc123" << "Abc123";
        // Refused characters drop out one by one while the rest stay: ş, the blank, the dot and
        // the exclamation mark go, which leaves "abcde".
        QTest::newRow("Turkish letter, blank, punctuation") << "aşb c.d!e" << "abcde";
        QTest::newRow("sixteenth character") << "abcdefghij123456" << "abcdefghij12345";
    }
    void fieldsLetInLettersAndDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        AppHarness app;
        openPasswordScreen(app);
        for (FormField *field : {screen(app)->firstField(), screen(app)->secondField()}) {
            Keyboard::type(field->input()->widget(), typed);
            QCOMPARE(field->text(), kept);
            // Masked, and never learnt or predicted by the keyboard.
            QVERIFY(field->input()->displayAsPassword());
            QVERIFY(!field->input()->autoCorrect());
            const Qt::InputMethodHints hints = field->input()->inputMethodHints();
            QVERIFY(hints.testFlag(Qt::ImhHiddenText) && hints.testFlag(Qt::ImhNoPredictiveText) &&
                    hints.testFlag(Qt::ImhSensitiveData));
            QVERIFY(!field->placeholder()->isVisible());
        }
    }

    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("alert");  // "" when the request goes out
        const QString tooShort = "En az 6 karakterden oluşan bir parola giriniz.";
        const QString differ = "Tekrar parolanızı yanlış girdiniz. Lütfen tekrar kontrol ediniz.";
        QTest::newRow("the same five characters") << "abc12" << "abc12" << tooShort;
        // This input breaks both rules, so the message that appears tells which check ran first.
        QTest::newRow("four and eight: length comes first") << "abcd" << "abcdefgh" << tooShort;
        // Six characters is the shortest length that passes, so this pair gets as far as the
        // comparison.
        QTest::newRow("six that differ in the last") << "abcde1" << "abcde2" << differ;
        QTest::newRow("nothing typed") << "" << "" << tooShort;
        QTest::newRow("six the same") << "abcde1" << "abcde1" << "";
        QTest::newRow("fifteen the same") << "Abcdefghij12345" << "Abcdefghij12345" << "";
    }
    void checksBeforeSending()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, alert);
        AppHarness app;
        openPasswordScreen(app);
        type(app, first, second);
        QVERIFY(app.stage().tapNamed("giris_btn"));
        if (!alert.isEmpty()) {
            // No wait is needed: the checks run within the tap, with no request in between.
            QVERIFY(alertOpen(app));
            QCOMPARE(Alert::title, "Bilgi!");
            QCOMPARE(Alert::msg, alert);
            // The fields, drawn above everything, step aside for the alert and come back as typed.
            QVERIFY(!inputsShown(app));
            QVERIFY(app.stage().tapNamed("yes_btn"));
            QVERIFY(inputsShown(app));
            QCOMPARE(screen(app)->firstField()->text(), first);
            QCOMPARE(screen(app)->secondField()->text(), second);
            // A request sent by mistake would need the event loop to reach the service. Without
            // this wait the list could be empty just because nothing had arrived yet.
            QTest::qWait(100);
            QVERIFY(fx->requests("ch-pwd").isEmpty());
            return;
        }
        QVERIFY(fx->waitForRequests("ch-pwd"));
        QCOMPARE(fx->lastRequest("ch-pwd").value("reg-id"), kDemo.sicilNo);
        // Only the presence of pwd is checked here. That the right value arrives is shown by
        // changedThenSignInWithIt(), which signs in with it.
        QVERIFY(fx->lastRequest("ch-pwd").has("pwd"));
    }

    void changedThenSignInWithIt()
    {
        const QString newPassword = "Yeni2024Parola";
        g_log.clear();
        // Installed before the app is built, so that messages from start-up through to the answer
        // are searched for the password.
        g_previous = qInstallMessageHandler(keepMessage);
        AppHarness app;
        openPasswordScreen(app);
        type(app, newPassword, newPassword);
        QVERIFY(app.stage().tapNamed("giris_btn"));
        QVERIFY(!inputsShown(app));
        // Looked at straight after the tap, before waitFor() runs the event loop; once the answer
        // is in, the alert takes the Loader's place.
        QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "PasswordChange", "Loader"}));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        qInstallMessageHandler(g_previous);
        QCOMPARE(Alert::title, "Bilgi!");
        QCOMPARE(Alert::msg, "Şifreniz başarıyla değiştirildi.");
        QCOMPARE(User_db::PASS, newPassword);
        QVERIFY(!g_log.join('\n').contains(newPassword));
        // Proves that the log did catch the request, so the missing password above is not just the
        // result of an empty log.
        QVERIFY(g_log.join('\n').contains("giden data ch-pwd"));

        // Closing the alert closes the screen; the account is seen again as it was.
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});

        // The service takes the new password at the next sign-in and no longer the old one.
        for (const auto &[password, answer] : {std::pair{newPassword, QString("r=" + kDemo.id + "~")},
                                               std::pair{kDemo.password, QString("r=x")}}) {
            QString got;
            // Both signals set this, so a connection error ends the wait early. The text then
            // stays empty and fails the comparison below.
            bool done = false;
            auto *request = new PhpData;
            connect(request, &PhpData::dataLoaded, this, [&](const DataReturnEvent &e) {
                got = e.item;
                done = true;
            });
            connect(request, &PhpData::dataError, this, [&](const DataReturnEvent &) { done = true; });
            request->sendData(App::domain, {{"do", "login"}, {"usr", kDemo.username}, {"pwd", password}});
            QVERIFY(AppHarness::waitFor([&] { return done; }));
            // The expected answer includes the "~" after the id, so a longer id that merely begins
            // the same way does not match: "r=7~" is not the start of "r=71~".
            QVERIFY2(got.startsWith(answer), qPrintable(got));
        }
    }

    void notChanged_data()
    {
        QTest::addColumn<QString>("how");    // an answer, or a fault mode
        QTest::addColumn<QString>("title");
        // Two kinds of failure have two titles: an answer that is not the success answer, even an
        // empty one, gives this title, while a broken connection or an HTTP error gives the
        // connection title.
        const QString wrong = "Uyarı";
        QTest::newRow("r=x") << "answer:r=x" << wrong;
        QTest::newRow("ok is not r=s") << "answer:ok" << wrong;
        QTest::newRow("empty answer") << "empty" << wrong;
        QTest::newRow("connection closed") << "close" << "Bağlantı Sağlanamadı!";
        QTest::newRow("HTTP 500") << "http500" << "Bağlantı Sağlanamadı!";
    }
    void notChanged()
    {
        QFETCH(QString, how);
        QFETCH(QString, title);
        answerOrFault("ch-pwd", how);
        AppHarness app;
        openPasswordScreen(app);
        // Set by hand so that the comparison after the failure starts from a known value; a failed
        // change must leave it alone.
        User_db::PASS = kDemo.password;
        type(app, "abcdef12", "abcdef12");
        QVERIFY(app.stage().tapNamed("giris_btn"));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        QCOMPARE(Alert::title, title);
        QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "PasswordChange", "AlertDialog"}));
        QCOMPARE(User_db::PASS, kDemo.password);
        QVERIFY(!inputsShown(app));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(inputsShown(app));
        QCOMPARE(screen(app)->firstField()->text(), "abcdef12");
        QCOMPARE(screen(app)->secondField()->text(), "abcdef12");
        // And it can be sent again.
        QVERIFY(app.stage().tapNamed("giris_btn"));
        // The count includes the first, failed request, so two means that the second tap really
        // sent one.
        QVERIFY(fx->waitForRequests("ch-pwd", 2));
    }

    void reopenedEmpty()
    {
        AppHarness app;
        openPasswordScreen(app);
        // These texts are never sent. They only give the fields something that must be gone when
        // the screen opens again.
        type(app, "abcdef", "abc");
        const QString dir = QStringLiteral(TESTS_OUTPUT_DIR);
        QDir().mkpath(dir);
        QVERIFY(app.stage().grabImage().save(QDir(dir).filePath("password_540x960.png")));
        // The device back key closes it, as the back arrow does.
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});
        QVERIFY(!inputsShown(app));
        QVERIFY(app.stage().tapNamed("giris_btn"));
        QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "PasswordChange"}));
        // The screen is looked up again after reopening. Both fields must be empty, with their
        // placeholders back, although the same app is still running.
        for (FormField *field : {screen(app)->firstField(), screen(app)->secondField()}) {
            QCOMPARE(field->text(), QString());
            QVERIFY(field->placeholder()->isVisible());
            QVERIFY(field->input()->isVisible());
        }
        QVERIFY(app.stage().tapNamed("back_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});
    }
};

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
