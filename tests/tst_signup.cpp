// The registration and password reminder forms end to end against the stand-in service: the
// fields' rules, the checks before sending, the answers of register (a refusal is no success),
// and the reminder, which sends nothing and claims nothing.

#include "support/ServiceTest.h"
#include "component/FormField.h"
#include "platform/Stage.h"
#include "screens/Forgot.h"
#include "screens/Register.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"

#include <QtTest>

// Each test builds its own AppHarness against a service started for that test, reaches a form from
// the Login screen and works it through its fields and named taps. The outcome is read from
// outside the form: the static Alert texts, the list of shown screens and the requests the service
// has logged.
class TestSignUp : public ServiceTest {
    Q_OBJECT

    Register *form(AppHarness &app) { return qobject_cast<Register *>(app.screen("Register")); }
    Forgot *reminder(AppHarness &app) { return qobject_cast<Forgot *>(app.screen("Forgot")); }

    QList<FormField *> fields(AppHarness &app)
    {
        return {form(app)->mailField(), form(app)->passwordField(), form(app)->againField()};
    }

    // False means that at least one of the three inputs is hidden, not that all of them are.
    bool fieldsShown(AppHarness &app)
    {
        for (FormField *f : fields(app)) {
            if (!f->input()->isVisible())
                return false;
        }
        return true;
    }

    // A failed QCOMPARE returns from this helper only: the test is marked as failed, but the
    // caller still runs on. Any id other than "RegisterStart" is expected to lead to Forgot.
    void open(AppHarness &app, const QString &id)
    {
        app.boot();
        QCOMPARE(app.shownScreens(), QStringList{"Login"});
        app.raise(id);
        QCOMPARE(app.shownScreens(), QStringList{id == "RegisterStart" ? "Register" : "Forgot"});
    }

    // Sends key events instead of setting the text, so the fields' own limits apply. Keys add to
    // what a field already holds, so this expects a form just opened. An empty string types
    // nothing.
    void fill(AppHarness &app, const QString &mail, const QString &password, const QString &again)
    {
        QTest::keyClicks(form(app)->mailField()->input()->widget(), mail);
        QTest::keyClicks(form(app)->passwordField()->input()->widget(), password);
        QTest::keyClicks(form(app)->againField()->input()->widget(), again);
    }

private slots:
    void init() { QVERIFY(startService()); }
    void cleanup() { stopService(); }

    void fieldRules()
    {
        AppHarness app;
        open(app, "RegisterStart");
        QVERIFY(fieldsShown(app));
        FormField *mail = form(app)->mailField();
        QCOMPARE(mail->input()->softKeyboardType(), platform::TextInput::KEYBOARD_EMAIL);
        QVERIFY(!mail->input()->displayAsPassword());
        QTest::keyClicks(mail->input()->widget(), QString(60, 'a'));
        // Of 60 typed letters 50 stay: the field cuts the input instead of refusing it.
        QCOMPARE(mail->text().size(), 50);
        for (FormField *f : {form(app)->passwordField(), form(app)->againField()}) {
            QVERIFY(f->input()->displayAsPassword());
            QVERIFY(!f->input()->autoCorrect());
            QVERIFY(f->input()->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
            QTest::keyClicks(f->input()->widget(), "ab c!d-1234567890123");
            // The space, "!" and "-" are dropped, which leaves "abcd" and 13 digits. The limit of
            // 15 then keeps "abcd" and the first 11 digits, so the dropped characters don't count
            // towards it.
            QCOMPARE(f->text(), "abcd12345678901");
            QVERIFY(!f->placeholder()->isVisible());
        }
        QCOMPARE(form(app)->againField()->placeholder()->text(), "Parola (Tekrar)");
        // A tap on the third box gives its field the focus.
        QVERIFY(QTest::qWaitForWindowActive(&app.stage()));
        // The focus is first put elsewhere; otherwise the check after the tap could pass without
        // the tap doing anything.
        form(app)->mailField()->focus();
        QVERIFY(!form(app)->againField()->input()->hasFocus());
        QVERIFY(app.stage().tapNamed("parola_bg"));
        QVERIFY(form(app)->againField()->input()->hasFocus());

        // Reopened, it is empty again.
        QVERIFY(app.stage().tapNamed("back_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"Login"});
        QVERIFY(!fieldsShown(app));
        // The same running app raises the form again, so the texts typed above have to be cleared
        // by the form itself and not by a new start.
        app.raise("RegisterStart");
        for (FormField *f : fields(app)) {
            QCOMPARE(f->text(), QString());
            QVERIFY(f->placeholder()->isVisible());
        }
    }

    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("alert");  // "" when sent
        // This input breaks both rules, being too short and not repeated correctly. The expected
        // text fixes which one is reported.
        QTest::newRow("three characters: length before comparison") << "a@b.cd" << "abc" << "xyz"
                                                                    << "Lütfen en az 4 karakterli bir parola belirleyiniz.";
        // Four characters are just enough for the length rule, so the differing last letter is
        // what gets reported.
        QTest::newRow("different") << "a@b.cd" << "abcd" << "abce" << "Tekrar parolanızı yanlış girdiniz.";
        // The form doesn't check for an empty address: the request goes out with an empty "usr".
        QTest::newRow("empty e-mail, four the same") << "" << "abcd" << "abcd" << "";
    }
    void checksBeforeSending()
    {
        QFETCH(QString, mail);
        QFETCH(QString, password);
        QFETCH(QString, again);
        QFETCH(QString, alert);
        AppHarness app;
        open(app, "RegisterStart");
        fill(app, mail, password, again);
        QVERIFY(app.stage().tapNamed("giris_btn"));
        if (alert.isEmpty()) {
            QVERIFY(fx->waitForRequests("register"));
            const LoggedRequest r = fx->lastRequest("register");
            // The address travels as "usr". For "posta" and "pwd" just their presence is checked,
            // not their content.
            QCOMPARE(r.value("usr"), mail);
            QVERIFY(r.has("posta") && r.has("pwd"));
            return;
        }
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::title, "Bilgi!");
        QCOMPARE(Alert::msg, alert);
        // The inputs are hidden while the alert is up and return, still filled, once it is
        // dismissed.
        QVERIFY(!fieldsShown(app));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(fieldsShown(app));
        QCOMPARE(form(app)->passwordField()->text(), password);
        // A request sent late would be missed by an immediate check, so it gets 100 ms to show up
        // in the log.
        QTest::qWait(100);
        QVERIFY(fx->requests("register").isEmpty());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("how");     // "" the service's own answer, "answer:TEXT", or a fault
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<bool>("closes");
        const QString done = "Kaydınız başarıyla yapıldı. Kaydınız yönetici tarafından onaylandıktan sonra üye girişi yapabilirsiniz.";
        const QString refused = "Kaydınız yapılamadı. Lütfen daha sonra tekrar deneyiniz.";
        const QString offline = "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.";
        QTest::newRow("r=s") << "" << "Bilgi!" << done << true;
        // A refusal and an empty answer share one title and text, while a closed connection has
        // its own. None of the three closes the form.
        QTest::newRow("r=x") << "answer:r=x" << "Uyarı!" << refused << false;
        QTest::newRow("empty answer") << "empty" << "Uyarı!" << refused << false;
        QTest::newRow("connection closed") << "close" << "Bağlantı Sağlanamadı!" << offline << false;
    }
    void answers()
    {
        QFETCH(QString, how);
        QFETCH(QString, title);
        QFETCH(QString, msg);
        QFETCH(bool, closes);
        // The answer has to be arranged before the tap that sends the request.
        answerOrFault("register", how);
        AppHarness app;
        open(app, "RegisterStart");
        // Both passwords are alike and longer than four characters, so the local checks pass and
        // the alert seen later comes from the answer.
        fill(app, "yeni@example.org", "Parola12", "Parola12");
        QVERIFY(app.stage().tapNamed("giris_btn"));
        // Checked right after the tap, before waiting for the answer: the inputs are already
        // hidden while the request is under way.
        QVERIFY(!fieldsShown(app));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        QCOMPARE(Alert::title, title);
        QCOMPARE(Alert::msg, msg);
        QVERIFY(!app.shownScreens().contains("Loader"));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        if (closes) {
            QCOMPARE(app.shownScreens(), QStringList{"Login"});
            return;
        }
        // The form stays filled for another try.
        QCOMPARE(app.shownScreens(), QStringList{"Register"});
        QVERIFY(fieldsShown(app));
        QCOMPARE(form(app)->mailField()->text(), "yeni@example.org");
        QCOMPARE(form(app)->againField()->text(), "Parola12");
    }

    void reminder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("an address") << "ayse.yilmaz@example.org" << true;
        // The text is accepted because it contains an address; it need not be one as a whole.
        QTest::newRow("an address inside a text") << "adres: ayse@example.org lütfen" << true;
        QTest::newRow("no address") << "ayse.yilmaz" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void reminder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        AppHarness app;
        open(app, "ForgotStart");
        FormField *mail = reminder(app)->mailField();
        QVERIFY(mail->input()->isVisible());
        QCOMPARE(mail->input()->softKeyboardType(), platform::TextInput::KEYBOARD_EMAIL);
        mail->setText(typed);
        // Drops whatever the start of the app has logged, so that the empty log at the end speaks
        // for the reminder alone.
        fx->clearRequests();
        QVERIFY(app.stage().tapNamed("giris_btn"));
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::title, "Bilgi!");
        QVERIFY(!mail->input()->isVisible());
        if (accepted) {
            // Nothing is sent, so nothing is said to be sent.
            QCOMPARE(Alert::msg, "Parola hatırlatma için lütfen şube yöneticinize başvurunuz.");
            QVERIFY(app.stage().tapNamed("yes_btn"));
            QCOMPARE(app.shownScreens(), QStringList{"Login"});
        } else {
            QCOMPARE(Alert::msg, "Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz.");
            QVERIFY(app.stage().tapNamed("yes_btn"));
            QCOMPARE(app.shownScreens(), QStringList{"Forgot"});
            QVERIFY(mail->input()->isVisible());
            // The rejected text stays in the field as it was typed, ready to be corrected.
            QCOMPARE(mail->text(), typed);
        }
        QTest::qWait(100);
        QVERIFY(fx->requests().isEmpty());
    }
};

QTEST_MAIN(TestSignUp)
#include "tst_signup.moc"
