// The sign-in screen end to end against the stand-in service: what it refuses to send, how it
// takes the service's answers, what it stores and how it hands over to the home screen.

#include "support/AppHarness.h"
#include "support/FakeLocation.h"
#include "StartProject.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/DeviceStore.h"
#include "platform/Label.h"
#include "platform/Location.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/AnaSayfa.h"
#include "screens/Login.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/list/MenuList.h"
#include "utils/AppSharedObject.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

namespace {

const QString kWrong = QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş yapınız.");
const QString kFailed = QStringLiteral("Giriş yapılamadı. Lütfen daha sonra tekrar deneyiniz.");
const QString kNoConnection =
    QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
// The order is a contract: the `stored` column, the snapshots in signIn() and the restored values
// are compared by index. It differs from the service's record, where the name comes second:
// "r=12~Ad Soyad~345~6~7" is expected here as 12, 345, Ad Soyad, 6, 7.
const QStringList kStoredKeys{AppSharedObject::user_id, AppSharedObject::user_sicil_no, AppSharedObject::user_name,
                              AppSharedObject::user_temsilci, AppSharedObject::user_zone};

// Every debug line of the run, to show what never reaches it.
QStringList &debugLines()
{
    static QStringList lines;
    return lines;
}

// Has the signature Qt demands of a message handler. It takes messages of every severity and does
// not pass them on, so nothing is printed while it is installed.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    debugLines().append(message);
}

} // namespace

// Each test drives the real screens through tap and key events and then looks at three places:
// what the service received, what the device store holds and what User_db holds in memory. init()
// supplies a fresh service for each data row; the app is built later by the test, because stored
// values and service answers have to be in place before it boots or signs in.
class TestLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceFixture> fx;
    // Null until bootLogin() or a test builds it, so the accessors below must not be called
    // earlier.
    std::unique_ptr<AppHarness> app;

    // The cast gives null when the screen is missing or of another type, and user() and password()
    // dereference the result without a check.
    Login *login() const { return qobject_cast<Login *>(app->screen("Login")); }
    AlertDialog *alertDialog() const { return qobject_cast<AlertDialog *>(app->screen("AlertDialog")); }
    platform::TextInput *user() const { return login()->userField(); }
    platform::TextInput *password() const { return login()->passwordField(); }
    bool fieldsShown() const { return user()->isVisible() && password()->isVisible(); }

    // The service answers the action with this text whatever it is asked.
    void answer(const QString &action, const QString &text)
    {
        // The text is captured by value, because the service calls the lambda long after this
        // function has returned.
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, action, [text](const ActionRequest &) { return text; });
    }

    // Fails unless the app comes up on the sign-in screen. A failing QCOMPARE in a helper leaves
    // only the helper, so the calling test still runs on after it.
    void bootLogin()
    {
        app = std::make_unique<AppHarness>(QSize(540, 960));
        // Location reports are the home screen's business; none here.
        auto location = std::make_unique<FakeLocation>();
        // The fake has to be in place before boot(), and matters to the tests that go on to the
        // home screen. It stays installed until cleanup(), also for a second harness built in the
        // same test.
        location->supported = false;
        platform::Location::setInstance(std::move(location));
        app->boot();
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
    }

    // Sends real key events to the native widgets instead of setting the text, so length limits
    // and placeholders react as they do for a user. An empty string sends no key at all.
    void type(const QString &userName, const QString &pass)
    {
        QTest::keyClicks(user()->widget(), userName);
        QTest::keyClicks(password()->widget(), pass);
    }

    // IDENT_ID and PASS are left out on purpose: a refused attempt still leaves the typed values
    // in them, as refusedSignIn() checks.
    bool nothingStored() const
    {
        for (const QString &key : kStoredKeys) {
            if (AppSharedObject::load(key).isValid())
                return false;
        }
        return User_db::ID.isEmpty() && User_db::SICIL_NO.isEmpty();
    }

private slots:
    // Qt Test runs this before each data row, not just once per test function, so answers, faults
    // and recorded requests never carry over between rows.
    void init()
    {
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        fx->setTimeoutMs(800);
    }
    void cleanup()
    {
        // The app goes first, while the service it talks to still exists, and the location
        // instance is dropped once no app is left to use it. This also runs after a test that
        // stopped at a failed check.
        app.reset();
        fx.reset();
        platform::Location::setInstance(nullptr);
    }

    void emptyFieldSendsNothing_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("pass");
        QTest::newRow("both empty") << "" << "";
        QTest::newRow("no password") << "demo" << "";
        QTest::newRow("no user name") << "" << "Deneme123";
    }
    void emptyFieldSendsNothing()
    {
        QFETCH(QString, userName);
        QFETCH(QString, pass);
        bootLogin();
        type(userName, pass);
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Bilgi!");
        QCOMPARE(Alert::msg, "Lütfen bilgileri doğru girdiğinizden emin olunuz.");
        QVERIFY2(!user()->isVisible() && !password()->isVisible(), "the native fields would lie over the alert");
        // An absence can only be shown by giving a request time to arrive; checking at once would
        // pass even if one were on its way.
        QTest::qWait(150);
        QVERIFY(fx->requests("login").isEmpty());

        // Closing the alert must bring the native fields back with their text untouched, so that
        // only the missing part has to be typed.
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fieldsShown());
        QCOMPARE(user()->text(), userName);
        QCOMPARE(password()->text(), pass);
    }

    void refusedSignIn_data()
    {
        QTest::addColumn<QString>("answer");  // what the service answers; "" with a fault
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // A null answer leaves the service's own reply in place, which refuses this password. This
        // row alone expects the title without an exclamation mark.
        QTest::newRow("wrong password: r=x") << QString() << "" << "Uyarı" << kWrong;
        QTest::newRow("empty answer") << "" << "" << "Uyarı!" << kFailed;
        QTest::newRow("ok") << "ok" << "" << "Uyarı!" << kFailed;
        QTest::newRow("r=s") << "r=s" << "" << "Uyarı!" << kFailed;
        // The first field of the record is empty, so there is a name and a number but no id. The
        // next row has the opposite gap: two fields, and no third one for the registration number.
        QTest::newRow("record without user id") << "r=~Ad Soyad~345~6~7" << "" << "Uyarı!" << kFailed;
        QTest::newRow("record without registration number") << "r=12~Ad Soyad" << "" << "Uyarı!" << kFailed;
        // Stored on the device, a name past any length a name has could make the store unreadable.
        QTest::newRow("a name longer than a name can be")
            << QStringLiteral("r=12~%1~345~6~7").arg(QString(1001, u'a')) << "" << "Uyarı!" << kFailed;
        QTest::newRow("unscrambled answer") << QString() << "plain" << "Uyarı!" << kFailed;
        QTest::newRow("connection closed") << QString() << "close" << "Bağlantı Sağlanamadı!" << kNoConnection;
        QTest::newRow("HTTP 500") << QString() << "http500" << "Bağlantı Sağlanamadı!" << kNoConnection;
    }
    void refusedSignIn()
    {
        // This local hides the member function answer(), which is why the call below goes through
        // `this`.
        QFETCH(QString, answer);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // Null and empty differ here: null registers nothing, while "" registers an empty reply,
        // which is a case of its own. Testing isEmpty() instead would silently drop the "empty
        // answer" row.
        if (!answer.isNull())
            this->answer("login", answer);
        if (!fault.isEmpty())
            fx->setFault("login", fault);
        bootLogin();
        type("demo", "yanlis-parola");
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY(fx->waitForRequests("login"));
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, title);
        QCOMPARE(Alert::msg, message);
        // The sign-in screen stays underneath the dialog; it is not replaced.
        QCOMPARE(app->shownScreens(), (QStringList{"Login", "AlertDialog"}));
        QVERIFY(!user()->isVisible() && !password()->isVisible());
        QVERIFY(nothingStored());
        // The typed credentials are kept in memory even though the sign-in was refused; only the
        // identity fields stay empty.
        QCOMPARE(User_db::IDENT_ID, "demo");
        QCOMPARE(User_db::PASS, "yanlis-parola");

        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        QVERIFY(fieldsShown());
        QCOMPARE(user()->text(), "demo");
        QCOMPARE(password()->text(), "yanlis-parola");
        // get-ip is the request that follows a successful sign-in, so none may appear, even after
        // the alert is closed.
        QTest::qWait(100);
        QVERIFY(fx->requests("get-ip").isEmpty());
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("loginAnswer"); // "" = the demo branch answers
        QTest::addColumn<QString>("checkAnswer");
        QTest::addColumn<QStringList>("stored"); // in the order of kStoredKeys
        QTest::addColumn<QList<int>>("tiles");
        // The tiles follow from the second field of the get-ip answer: counted from 0, each
        // position holding a 1 is a tile id. In 001111111110000 the ones stand at 2 to 10, so
        // tiles 2 to 10 are expected.
        QTest::newRow("a record with five fields")
            << "ad.soyad" << "gizli-42" << "r=12~Ad Soyad~345~6~7" << "10.0.0.9~001111111110000~0~0"
            << QStringList{"12", "345", "Ad Soyad", "6", "7"} << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Only the id and the registration number are required: "r=12~~345~~" has no name and no
        // last two fields, yet it signs in. The ones in the get-ip answer stand at positions 8 and
        // 9.
        QTest::newRow("empty fields are empty texts")
            << "ad.soyad" << "gizli-42" << "r=12~~345~~" << "10.0.0.9~000000001100000~0~0"
            << QStringList{"12", "345", "", "", ""} << QList<int>{8, 9};
        QTest::newRow("demo account of the stand-in service")
            << "demo" << "Deneme123" << "" << ""
            << QStringList{"101", "10101", "Ayşe Yılmaz", "3", "34"} << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
    }
    void signIn()
    {
        QFETCH(QString, userName);
        QFETCH(QString, pass);
        QFETCH(QString, loginAnswer);
        QFETCH(QString, checkAnswer);
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, tiles);
        if (!loginAnswer.isEmpty())
            answer("login", loginAnswer);
        if (!checkAnswer.isEmpty())
            answer("get-ip", checkAnswer);
        bootLogin();

        // The ids as the router gets them, each with what the device store held at that moment.
        QStringList ids;
        QList<QStringList> storeAt;
        // Added after boot, so the list starts with the events of the sign-in itself. Reading the
        // store inside the listener catches its state at each step, which could not be told apart
        // afterwards.
        app->shell()->addEventListener(NavigationEvent::CHANGE_SCREEN, [&](platform::Event &e) {
            ids.append(static_cast<NavigationEvent &>(e).id());
            QStringList values;
            for (const QString &key : kStoredKeys)
                values.append(AppSharedObject::load(key).toString());
            storeAt.append(values);
        });
        // The list is static and outlives a row, so lines from an earlier row have to go first.
        debugLines().clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        type(userName, pass);
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        // The result is kept rather than checked at once, so that the previous message handler is
        // back before a failing check can leave the function.
        const bool home = AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; });
        qInstallMessageHandler(previous);
        QVERIFY2(home, qPrintable(app->shownScreens().join(',')));

        QCOMPARE(fx->lastRequest("login").value("usr"), userName);
        // Only the first three ids are fixed; further navigation may follow once the home screen
        // opens.
        QCOMPARE(ids.mid(0, 3), (QStringList{"LoaderOn", "LoaderOff", "LoginSuccess"}));
        // The store is still empty at LoaderOn and already complete at LoaderOff. All five values
        // are therefore saved before LoginSuccess is raised, and the home screen never opens on a
        // half-stored sign-in.
        QCOMPARE(storeAt.at(0), (QStringList{"", "", "", "", ""}));
        QCOMPARE(storeAt.at(1), stored);
        for (int i = 0; i < kStoredKeys.size(); ++i)
            QCOMPARE(AppSharedObject::load(kStoredKeys.at(i)).toString(), stored.at(i));
        QCOMPARE(User_db::ID, stored.at(0));
        QCOMPARE(User_db::SICIL_NO, stored.at(1));
        QCOMPARE(User_db::NAME, stored.at(2));
        QCOMPARE(User_db::TEMSILCILIK, stored.at(3));
        QCOMPARE(User_db::ZONE, stored.at(4));
        QCOMPARE(User_db::IDENT_ID, userName);
        // The request's `id` is the registration number and not the user id: 345 in the first row,
        // not 12.
        QCOMPARE(fx->lastRequest("get-ip").value("id"), stored.at(1));

        auto *home_ = qobject_cast<AnaSayfa *>(app->screen("AnaSayfa"));
        QCOMPARE(home_->menuList()->tileIds(), tiles);
        QVERIFY(!user()->isVisible() && !password()->isVisible());
        // Covers everything logged from the first key typed until the home screen appeared.
        for (const QString &line : std::as_const(debugLines()))
            QVERIFY2(!line.contains(pass), qPrintable("the password reached the log: " + line));
    }

    // The sign-in's keys go to the device in one write. A device that takes none signs nobody in
    // and says so, with what was typed kept; one that takes only a first write (a full device)
    // holds the whole sign-in, never one staff member's id with another's number.
    void signInIsOneWrite_data()
    {
        QTest::addColumn<int>("writesTaken");
        QTest::newRow("the device takes no write") << 0;
        QTest::newRow("the device takes the first write only") << 1;
    }
    void signInIsOneWrite()
    {
        QFETCH(int, writesTaken);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        const ServiceFixture::Account sef = ServiceFixture::supervisor();
        // What a sign-out of demo leaves on the device.
        AppHarness::storeSignIn(demo);
        AppSharedObject::save(AppSharedObject::user_id, QString());
        AppSharedObject::save(AppSharedObject::user_name, QString());
        QStringList before;
        for (const QString &key : kStoredKeys)
            before.append(AppSharedObject::load(key).toString());
        // Also shows that the leftovers without an id are not restored, since the app has to come
        // up on the sign-in screen.
        bootLogin();

        // Counts attempts, refused ones included. With writesTaken 0 the first attempt gives 1 <=
        // 0 and is refused; with 1 the first passes and the second, 2 <= 1, is refused. The gate
        // is set after the setup and the boot, so their writes are not counted.
        int writes = 0;
        platform::DeviceStore::setWriteGate([&] { return ++writes <= writesTaken; });
        // The gate refers to the local counter, so it must be gone however the test ends. The
        // guard is declared after the counter and therefore runs before the counter goes out of
        // scope.
        auto open = qScopeGuard([] { platform::DeviceStore::setWriteGate({}); });
        type(sef.username, sef.password);
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY(fx->waitForRequests("login"));
        if (writesTaken == 0) {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, "Oturum açılamadı. Lütfen cihazınızda yer açıp tekrar deneyiniz.");
            QCOMPARE(Alert::yesBtnName, "Tamam");
            QCOMPARE(app->shownScreens(), (QStringList{"Login", "AlertDialog"}));
            // The failed write must leave nothing in memory either, or the app would hold a
            // sign-in that the device does not.
            QVERIFY(User_db::ID.isEmpty() && User_db::SICIL_NO.isEmpty());
            QVERIFY(app->stage().tapNamed("yes_btn"));
            QCOMPARE(app->shownScreens(), QStringList{"Login"});
            QVERIFY(fieldsShown());
            QCOMPARE(user()->text(), sef.username);
            QCOMPARE(password()->text(), sef.password);
            QVERIFY(fx->requests("get-ip").isEmpty());
        } else {
            QVERIFY2(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }),
                     qPrintable(app->shownScreens().join(',')));
        }
        if (writesTaken == 0)
            QCOMPARE(writes, 1); // the sign-in tried one write, and nothing after it

        // The next launch sees what the device holds: nothing of sef, or all of sef.
        platform::DeviceStore::setWriteGate({});
        app.reset();
        AppSharedObject::reset();
        // Without this, the get-ip request of the first launch could satisfy the wait below and
        // hide a restore that never happened.
        fx->clearRequests();
        QStringList after;
        for (const QString &key : kStoredKeys)
            after.append(AppSharedObject::load(key).toString());
        if (writesTaken == 0)
            QCOMPARE(after, before);
        else
            QCOMPARE(after, (QStringList{sef.id, sef.sicilNo, sef.name, sef.temsilcilik, sef.zone}));
        // bootLogin() does not fit here, because it insists on the sign-in screen and a restored
        // sign-in goes past it.
        app = std::make_unique<AppHarness>(QSize(540, 960));
        app->boot();
        if (writesTaken == 0) {
            QCOMPARE(app->shownScreens(), QStringList{"Login"});
            QTest::qWait(100);
            QVERIFY(fx->requests("get-ip").isEmpty());
        } else {
            QVERIFY(fx->waitForRequests("get-ip"));
            QCOMPARE(fx->lastRequest("get-ip").value("id"), sef.sicilNo);
        }
    }

    // A stored id without its registration number is no sign-in to restore.
    void restoreWithoutARegistrationNumber()
    {
        // Stored before bootLogin(), since restoring happens while the app boots; bootLogin() then
        // checks that the sign-in screen is shown.
        AppHarness::storeSignIn(ServiceFixture::demo());
        AppSharedObject::save(AppSharedObject::user_sicil_no, QString());
        bootLogin();
        QTest::qWait(100);
        QVERIFY(fx->requests("get-ip").isEmpty());
        QVERIFY(User_db::ID.isEmpty() && User_db::SICIL_NO.isEmpty());
    }

    void fieldsTakeAtMostTheirLength_data()
    {
        QTest::addColumn<bool>("passwordField");
        QTest::addColumn<int>("limit");
        QTest::newRow("user name") << false << 100;
        QTest::newRow("password") << true << 50;
    }
    void fieldsTakeAtMostTheirLength()
    {
        QFETCH(bool, passwordField);
        QFETCH(int, limit);
        bootLogin();
        platform::TextInput *field = passwordField ? password() : user();
        // Fills the field exactly to its limit, which must be accepted in full. The extra key is a
        // different letter, so comparing the whole text shows that it was dropped and did not push
        // out an earlier one.
        QTest::keyClicks(field->widget(), QString(limit, QLatin1Char('a')));
        QCOMPARE(field->text().size(), limit);
        QTest::keyClicks(field->widget(), QStringLiteral("b"));
        QCOMPARE(field->text(), QString(limit, QLatin1Char('a')));
        QCOMPARE(field->displayAsPassword(), passwordField);
        // Checks the native widget as well, since the property alone does not prove that the
        // characters are masked.
        QCOMPARE(qobject_cast<QLineEdit *>(field->widget())->echoMode(),
                 passwordField ? QLineEdit::Password : QLineEdit::Normal);
    }

    void returnKeys()
    {
        bootLogin();
        // Qt gives keyboard focus only within an active window, so the hasFocus() checks would
        // fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&app->stage()));
        // Both fields are filled with a valid account; with an empty one, a sign-in would be
        // stopped before sending and the missing request would prove nothing.
        type("demo", "Deneme123");
        user()->assignFocus();
        QVERIFY(user()->hasFocus());
        QTest::keyClick(user()->widget(), Qt::Key_Return);
        QVERIFY(password()->hasFocus());
        QTest::keyClick(password()->widget(), Qt::Key_Return);
        QTest::qWait(150);
        QVERIFY2(fx->requests("login").isEmpty(), "the password's return key signs in");
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
    }

    void placeholdersFollowTheText()
    {
        bootLogin();
        auto hint = [&](const char *name) { return app->stage().findVisible(QString::fromLatin1(name)) != nullptr; };
        QVERIFY(hint("user_hint_txt") && hint("parola_hint_txt"));
        QTest::keyClicks(user()->widget(), QStringLiteral("d"));
        QVERIFY(!hint("user_hint_txt") && hint("parola_hint_txt"));
        // The field is empty again, so the placeholder has to return: it follows the current text,
        // not whether something was ever typed.
        QTest::keyClick(user()->widget(), Qt::Key_Backspace);
        QVERIFY(hint("user_hint_txt"));
    }

    // The counterpart of a refused sign-in, which keeps the typed text: after a sign-out the next
    // person must find neither the name nor the password.
    void signOutEmptiesTheFields()
    {
        bootLogin();
        type("demo", "Deneme123");
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        app->raise("OturumuKapat");
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        QVERIFY(fieldsShown());
        QCOMPARE(user()->text(), "");
        QCOMPARE(password()->text(), "");
        QVERIFY(app->stage().findVisible("user_hint_txt") && app->stage().findVisible("parola_hint_txt"));
    }

    void screenshots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("640x1136") << QSize(640, 1136);
    }
    void screenshots()
    {
        QFETCH(QSize, size);
        // Builds the harness itself because bootLogin() has a fixed size. No location fake is
        // needed, as the test never leaves the sign-in screen.
        app = std::make_unique<AppHarness>(size);
        app->boot();
        // Only the user name is typed, so one picture shows a filled field next to an empty one
        // with its placeholder.
        QTest::keyClicks(user()->widget(), QStringLiteral("ayse.yilmaz"));
        QVERIFY(QDir().mkpath(QStringLiteral(TESTS_OUTPUT_DIR)));
        // Gives for example login-540x960.png. TESTS_OUTPUT_DIR has to be a string literal,
        // because it is joined to the next one at compile time. The picture is only saved, not
        // compared with anything.
        const QString path = QStringLiteral(TESTS_OUTPUT_DIR "/login-%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY(app->stage().grabImage().save(path));
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
