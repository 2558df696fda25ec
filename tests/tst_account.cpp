// The own account and the interaction page end to end against the stand-in service: the
// details and their one request per run, the phone and e-mail dialogs and their answers, taps
// against drags, sign-out, and the kept web view of the interaction page.

#include "support/ServiceTest.h"
#include "StartProject.h"
#include "component/ButtonLoader.h"
#include "component/ListLoader.h"
#include "data/User_db.h"
#include "platform/Camera.h"
#include "platform/Label.h"
#include "platform/PhotoLibrary.h"
#include "platform/RecordingWebView.h"
#include "platform/Stage.h"
#include "screens/Etkilesim.h"
#include "screens/Hesabim.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/listClip/AyarlarListClip.h"
#include "screens/dialog/PickerListClip.h"
#include "settings/App.h"
#include "support/JpegFixture.h"
#include "utils/ImageUpload.h"

#include <QDir>
#include <QTimer>
#include <QtTest>

using platform::RecordingWebView;

namespace {

const ServiceFixture::Account kDemo = ServiceFixture::demo();

QString labelText(AppHarness &app, const QString &name)
{
    auto *label = qobject_cast<platform::Label *>(app.stage().findVisible(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Null when the screen is absent or of another class. The callers use the result unchecked, so the
// account has to be open before they ask.
Hesabim *account(AppHarness &app)
{
    return qobject_cast<Hesabim *>(app.screen(QStringLiteral("Hesabim")));
}

DialogInputText *inputDialog(AppHarness &app)
{
    return qobject_cast<DialogInputText *>(app.screen(QStringLiteral("DialogInputText")));
}

// What the stage shows, into the test output folder.
void saveShot(AppHarness &app, const QString &name)
{
    const QString dir = QStringLiteral(TESTS_OUTPUT_DIR);
    QDir().mkpath(dir);
    // QVERIFY leaves the function it stands in. A picture that cannot be saved marks the test as
    // failed, but the calling test runs on after this helper.
    QVERIFY(app.stage().grabImage().save(QDir(dir).filePath(name + ".png")));
}

// Answers inside the call itself: permission denied, and an empty delivery for a still picture. No
// turn of the event loop is needed before the caller has its reply.
class NoCamera : public platform::Camera {
public:
    [[nodiscard]] bool hasCamera() const override { return false; }
    void requestPermission(std::function<void(platform::Permission)> reply) override { reply(platform::Permission::Denied); }
    [[nodiscard]] bool hasStillCapture() const override { return false; }
    void captureStill(Delivery delivered) override { delivered(std::nullopt); }
};

// A library that hands back one photo, later, as a library item that still has to be fetched.
class OnePhotoLibrary : public platform::PhotoLibrary {
public:
    // What the next pick hands over. It is read when pick is called, so a change made after that
    // no longer reaches the delivery under way.
    std::optional<QByteArray> photo;
    // Counts the calls of pick, so that a test can tell a library that was never opened from one
    // that delivered nothing.
    int opened = 0;
    void requestPermission(std::function<void(platform::Permission)> reply) override { reply(platform::Permission::Granted); }
    [[nodiscard]] bool canBrowse() const override { return true; }
    void pick(Delivery delivered) override
    {
        ++opened;
        // The zero timer delivers from the event loop after pick has returned, with its own copies
        // of the callback and the photo. Passing this as context drops the delivery if the library
        // is destroyed first.
        QTimer::singleShot(0, this, [delivered, p = photo] { delivered(p); });
    }
};

} // namespace

// Qt Test calls init and cleanup around each data row, so each row has its own run of the service.
// The tests drive the app by raised events and by taps on named nodes, then compare the shown
// screens, the static fields of User_db and Alert, and the requests logged by fx. Faults and
// prepared answers are set before the request they are meant for.
class TestAccount : public ServiceTest {
    Q_OBJECT

    // Opens the account and waits for its details.
    void openAccount(AppHarness &app)
    {
        app.raise("AccountStart");
        // The branch is empty until the answer to get-account has landed, which makes it the sign
        // to wait for. A branch left over from earlier would end this wait at once.
        QVERIFY(AppHarness::waitFor([] { return !User_db::SUBE.isEmpty(); }));
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});
    }

    // The editable boxes lie below the fold at phone sizes.
    static void scrollToEnd(AppHarness &app) { account(app)->list()->scrollListEndPosition(); }

private slots:
    // A failure in init keeps Qt Test from running the test function, so no test goes on without
    // its service.
    void init() { QVERIFY(startService()); }
    void cleanup()
    {
        // These three settings are static and outlast a test. They are put back here and not at
        // the end of the tests that set them, because a failed check returns early while cleanup
        // still runs.
        platform::WebView::setFactory({});
        platform::PhotoLibrary::setInstance(nullptr);
        platform::Camera::setInstance(nullptr);
        stopService();
    }

    void detailsLandInTheirBoxes()
    {
        AppHarness app;
        bootHome(app);
        openAccount(app);
        const LoggedRequest sent = fx->lastRequest("get-account");
        QCOMPARE(sent.value("usr-id"), kDemo.id);
        // phone and mail are the keys that the two update actions carry; the request that reads
        // the details has neither.
        QVERIFY(!sent.has("phone") && !sent.has("mail"));
        QCOMPARE(labelText(app, "sube_txt"), "İstanbul Şubesi");
        QCOMPARE(labelText(app, "birim_txt"), "Üye İlişkileri");
        QCOMPARE(labelText(app, "gorev_txt"), "Uzman");
        QCOMPARE(labelText(app, "is_txt"), "2015-03-02");
        QCOMPARE(labelText(app, "telefon_txt"), "05321112233");
        QCOMPARE(labelText(app, "posta_txt"), "ayse.yilmaz@example.org");
        QCOMPARE(labelText(app, "name_txt"), kDemo.name);
        QCOMPARE(labelText(app, "versiyon_txt"), App::versiyon);
        QVERIFY(app.stage().findVisible("qr_mc"));
        // The name belongs to a child node. The loader with the measures compared below is its
        // parent.
        auto *ip = qobject_cast<ButtonLoader *>(app.stage().findVisible("ip_btn")->parentNode());
        QVERIFY(ip);
        QCOMPARE(ip->button_rectangle.x(), 0.0);
        QCOMPARE(ip->button_rectangle.width(), App::width);
        QCOMPARE(ip->button_rectangle.height(), px(110));
        QCOMPARE(ip->thick, 1.0);
        QCOMPARE(ip->button_borderColor, 0xC8C7CCu);
        QCOMPARE(ip->button_color, ButtonColor::WHITE);

        // Back home and in again: the record is filled, so nothing is asked.
        app.raise("HesabimClose");
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
        // Emptied after the first opening, so the check below counts just what the second opening
        // sends.
        fx->clearRequests();
        app.raise("AccountStart");
        // There is no wait before this line: the box has to be filled from the record as the
        // screen opens, not by a later answer.
        QCOMPARE(labelText(app, "sube_txt"), "İstanbul Şubesi");
        // A request that must not come cannot be waited for. The pause gives an unwanted one time
        // to reach the log before the log is read.
        QTest::qWait(150);
        QVERIFY(fx->requests("get-account").isEmpty());

        saveShot(app, "account_540x960");
        scrollToEnd(app);
        saveShot(app, "account_540x960_end");
    }

    // The own QR code comes once per run: not for a list that the answer throws away, and not
    // again for a list built anew while the first download is still on its way.
    void qrPictureOncePerRun()
    {
        // Holds the picture back for a while, so that the closing and reopening further down can
        // fall into the download.
        fx->setFault("qr", "delay:300");
        AppHarness app;
        bootHome(app);
        fx->clearRequests();
        openAccount(app);
        QVERIFY(fx->waitForRequests("qr"));
        QStringList order;
        for (const LoggedRequest &r : fx->requests()) {
            // Other requests are passed over. A list that asked for its picture before the details
            // had arrived would show up here as qr, get-account, qr instead of get-account, qr.
            if (r.action == "qr" || r.action == "get-account")
                order << r.action;
        }
        QCOMPARE(order, (QStringList{"get-account", "qr"}));

        app.raise("HesabimClose");
        app.raise("AccountStart");
        auto *qr = qobject_cast<ImageUpload *>(app.stage().findVisible("qr_mc"));
        QVERIFY(qr && qr->pictureHolder());
        // This holder belongs to the second list, while the download was started by the first. An
        // alpha above 0 shows that the one picture reached the list now on view. The expression is
        // evaluated anew at each try until the time limit.
        QTRY_VERIFY(qr->pictureHolder()->alpha() > 0);
        app.raise("HesabimClose");
        app.raise("AccountStart");
        QTest::qWait(100);
        // By now the list has been opened three times, the last time with the picture already
        // loaded, and the count is still 1.
        QCOMPARE(int(fx->requests("qr").size()), 1);
    }

    void detailsNotLoaded_data()
    {
        QTest::addColumn<QString>("how");     // fault mode, or "answer:" and the text
        QTest::addColumn<QString>("sube");    // shown in the branch box
        QTest::addColumn<QString>("posta");   // shown in the e-mail box
        QTest::newRow("connection closed") << "close" << "-" << "-";
        QTest::newRow("HTTP 500") << "http500" << "-" << "-";
        QTest::newRow("empty answer") << "empty" << "-" << "-";
        QTest::newRow("refused") << "answer:r=x" << "-" << "-";
        QTest::newRow("five fields") << "answer:a@b.cd~0555~2020-01-01~Uzman~Eğitim" << "-" << "a@b.cd";
    }
    void detailsNotLoaded()
    {
        QFETCH(QString, how);
        QFETCH(QString, sube);
        QFETCH(QString, posta);
        // Has to come before the account is opened, since the opening itself sends the request
        // that this answer or fault is for.
        answerOrFault("get-account", how);
        AppHarness app;
        bootHome(app);
        app.raise("AccountStart");
        QVERIFY(fx->waitForRequests("get-account"));
        // The wait above ends when the service has the request, not when the app has dealt with
        // the answer. A failure here raises no alert that could be waited for, so a fixed pause
        // stands in.
        QTest::qWait(200);
        QCOMPARE(labelText(app, "sube_txt"), sube);
        QCOMPARE(labelText(app, "posta_txt"), posta);
        QVERIFY(!alertOpen(app));
        // The branch is still unknown: the next opening asks again.
        app.raise("HesabimClose");
        app.raise("AccountStart");
        // The log was not cleared, so the first opening's request is counted too and the second
        // one makes 2.
        QVERIFY(fx->waitForRequests("get-account", 2));
    }

    void phoneDialogTakesDigitsOnly()
    {
        AppHarness app;
        bootHome(app);
        openAccount(app);
        scrollToEnd(app);
        QVERIFY(app.stage().tapNamed("telefon_mc"));
        DialogInputText *dialog = inputDialog(app);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->field()->text(), "05321112233");
        QCOMPARE(dialog->field()->softKeyboardType(), platform::TextInput::KEYBOARD_NUMBER);
        QVERIFY(!dialog->isNumberPadMode());
        // The dialog opens with the stored number; without emptying it the typed digits would be
        // added to that number.
        dialog->field()->setText(QString());
        // Typed key by key into the widget, so that the field's filter sees each character. Of
        // "05ab 3-2x1" the letters, the space and the hyphen are dropped and 0, 5, 3, 2, 1 remain.
        QTest::keyClicks(dialog->field()->widget(), "05ab 3-2x1");
        QCOMPARE(dialog->field()->text(), "05321");
    }

    void editDialogs_data()
    {
        QTest::addColumn<QString>("tap");       // what is tapped to open the dialog
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");       // "ok", "r=s", "r=x", or a fault
        QTest::addColumn<bool>("taken");
        const QString phone = "05559998877";
        const QString mail = "yeni.adres@example.org";
        QTest::newRow("phone: ok") << "telefon_mc" << "get-phone-update" << "phone" << phone << "ok" << true;
        QTest::newRow("phone: r=s, through the pencil") << "telefon_kalem" << "get-phone-update" << "phone" << phone
                                                        << "r=s" << true;
        QTest::newRow("phone: r=x") << "telefon_mc" << "get-phone-update" << "phone" << phone << "r=x" << false;
        QTest::newRow("phone: empty answer") << "telefon_mc" << "get-phone-update" << "phone" << phone << "empty" << false;
        QTest::newRow("phone: connection closed") << "telefon_mc" << "get-phone-update" << "phone" << phone << "close"
                                                  << false;
        QTest::newRow("e-mail: ok") << "posta_mc" << "get-mail-update" << "mail" << mail << "ok" << true;
        QTest::newRow("e-mail: r=x, through the pencil") << "posta_kalem" << "get-mail-update" << "mail" << mail << "r=x"
                                                         << false;
        QTest::newRow("e-mail: HTTP 500") << "posta_mc" << "get-mail-update" << "mail" << mail << "http500" << false;
    }
    void editDialogs()
    {
        QFETCH(QString, tap);
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(bool, taken);
        const bool isPhone = key == "phone";
        // Three ways to answer: "ok" and "r=x" are prepared as the text of the answer, "r=s" sets
        // nothing and leaves the service to answer by itself, and the rest ("empty", "close",
        // "http500") are fault modes.
        if (how == "ok" || how == "r=x")
            answerWith(action, how);
        else if (how != "r=s")
            fx->setFault(action, how);
        AppHarness app;
        bootHome(app);
        openAccount(app);
        // Read after the account has opened, because the record is filled by the answer to
        // get-account. The refused rows need this value to compare with.
        const QString before = isPhone ? User_db::TELEFON : User_db::E_POSTA;
        const QString box = isPhone ? "telefon_txt" : "posta_txt";

        scrollToEnd(app);
        QVERIFY(app.stage().tapNamed(tap));
        DialogInputText *dialog = inputDialog(app);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->field()->text(), before);
        dialog->field()->setText(QString());
        QTest::keyClicks(dialog->field()->widget(), typed);
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests(action));
        QCOMPARE(fx->lastRequest(action).value("usr-id"), kDemo.id);
        QCOMPARE(fx->lastRequest(action).value(key), typed);
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));

        QCOMPARE(Alert::title, taken ? "Bilgi" : "Hata");
        QCOMPARE(Alert::msg, isPhone ? (taken ? "Telefon numarası başarıyla değiştirildi."
                                              : "Telefon numarası değiştirilemedi. Daha sonra tekrar deneyin.")
                                     : (taken ? "E-posta adresi başarıyla değiştirildi."
                                              : "E-posta adresi değiştirilemedi. Daha sonra tekrar deneyin."));
        // With "r=x" for the phone, the record and the box both stay at 05321112233 although
        // 05559998877 was sent. With "ok" both change to the typed number, without a second
        // get-account.
        QCOMPARE(isPhone ? User_db::TELEFON : User_db::E_POSTA, taken ? typed : before);
        QCOMPARE(labelText(app, box), taken ? typed : before);
        // The alert's button has the same name as the dialog's save button. This tap closes the
        // alert and relies on the wait above having seen it open.
        QVERIFY(app.stage().tapNamed("yes_btn"));

        // What the service did not take is not lost: the next dialog opens with it.
        scrollToEnd(app);
        QVERIFY(app.stage().tapNamed(isPhone ? "telefon_mc" : "posta_mc"));
        // The pointer taken at the first opening is used again, so the dialog must be one object
        // that is kept between openings. After a success the typed text is also the stored one;
        // the rows that were refused are the ones that show the draft being kept.
        QCOMPARE(dialog->field()->text(), typed);
    }

    // The service acted, then the connection dropped before its answer: the change must not be
    // sent again behind the staff member's back, who sees the failure and decides to retry.
    void droppedUpdateGoesOutOnce()
    {
        // The last argument limits the fault to one request, so the retry meets the service's
        // normal answer.
        fx->setFault("get-mail-update", "close", 1);
        AppHarness app;
        bootHome(app);
        openAccount(app);
        const QString typed = "yeni.adres@example.org";
        // The first pass is the dropped update and ends in "Hata"; the second is the staff
        // member's own retry and ends in "Bilgi".
        for (const bool retry : {false, true}) {
            scrollToEnd(app);
            QVERIFY(app.stage().tapNamed("posta_mc"));
            inputDialog(app)->field()->setText(typed);
            QVERIFY(app.stage().tapNamed("yes_btn"));
            QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
            QCOMPARE(Alert::title, retry ? "Bilgi" : "Hata");
            // Leaves time for a repeat sent without being asked. The log is kept across both
            // passes, so the count must be 1 after the first and 2 after the second.
            QTest::qWait(150);
            const auto sent = fx->requests("get-mail-update");
            QCOMPARE(int(sent.size()), retry ? 2 : 1);
            QCOMPARE(sent.constLast().value("mail"), typed);
            QVERIFY(app.stage().tapNamed("yes_btn"));
        }
    }

    void dialogDeclinedSendsNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("Vazgeç") << "no_btn" << false;
        // Saving an emptied field closes the dialog just as declining does: no request goes out
        // and the stored number stays.
        QTest::newRow("Kaydet with no text") << "yes_btn" << true;
    }
    void dialogDeclinedSendsNothing()
    {
        QFETCH(QString, button);
        QFETCH(bool, emptied);
        AppHarness app;
        bootHome(app);
        openAccount(app);
        scrollToEnd(app);
        QVERIFY(app.stage().tapNamed("telefon_mc"));
        if (emptied)
            inputDialog(app)->field()->setText(QString());
        QVERIFY(app.stage().tapNamed(button));
        // A closed dialog still exists as an object, so the test asks for its visibility and not
        // for a null pointer.
        QVERIFY(!inputDialog(app)->isVisible());
        QTest::qWait(150);
        QVERIFY(fx->requests("get-phone-update").isEmpty());
        QCOMPARE(User_db::TELEFON, "05321112233");
    }

    void aDragIsNoTap()
    {
        AppHarness app;
        bootHome(app);
        openAccount(app);
        platform::Node *row = app.stage().findVisible("giris_btn");
        QVERIFY(row);
        const QPointF middle = row->mapToScene(row->contentRect().center());
        app.stage().press(middle);
        // Twelve moves of 10 carry the finger 120 upwards, and the next move takes it back to
        // where it began. Press and release then share one point, so a tap judged by those two
        // alone would wrongly open the password screen.
        for (int dy = 10; dy <= 120; dy += 10)
            app.stage().move(middle + QPointF(0, -dy));
        app.stage().move(middle);
        app.stage().release(middle);
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});

        QTest::qWait(1100);  // the throw comes to rest
        // The same row does open its screen on a plain tap, which shows that the drag was the
        // reason for nothing happening before.
        QVERIFY(app.stage().tapNamed("giris_btn"));
        QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "PasswordChange"}));
    }

    void entries_data()
    {
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("answer");   // the alert's button, "" for none
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("IP registration") << "ip_btn" << "" << QStringList{"Hesabim", "IpChange"};
        QTest::newRow("sign-out confirmed") << "cikis_btn" << "yes_btn" << QStringList{"Login"};
        QTest::newRow("sign-out declined") << "cikis_btn" << "no_btn" << QStringList{"Hesabim"};
    }
    void entries()
    {
        QFETCH(QString, tap);
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        AppHarness app;
        bootHome(app);
        openAccount(app);
        // The sign-out row is tapped where the list stands on opening; the IP row needs the list
        // at its end.
        if (tap == "ip_btn")
            scrollToEnd(app);
        QVERIFY(app.stage().tapNamed(tap));
        if (tap == "cikis_btn") {
            QCOMPARE(Alert::msg, "Oturumu kapatmak istediğinizden emin misiniz?");
            QCOMPARE(Alert::yesBtnName, "Oturumu Kapat");
            QCOMPARE(Alert::noBtnName, "Vazgeç");
            QVERIFY(app.stage().tapNamed(answer));
        }
        QCOMPARE(app.shownScreens(), shown);
        if (shown == QStringList{"Login"}) {
            // Nothing of the account stays for the next staff member.
            QVERIFY(User_db::SUBE.isEmpty() && User_db::TELEFON.isEmpty());
        }
    }

    void photoSheet_data()
    {
        QTest::addColumn<int>("entry");      // row of the sheet, from 0
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("Kütüphaneden seç") << 1 << true;
        QTest::newRow("Vazgeç") << 2 << false;
        // Without a camera, row 0 leads through an alert to the library, so it ends in an upload
        // just as row 1 does.
        QTest::newRow("Yeni fotoğraf çek without a camera: a picture instead") << 0 << true;
    }
    void photoSheet()
    {
        QFETCH(int, entry);
        QFETCH(bool, uploaded);
        auto library = std::make_unique<OnePhotoLibrary>();
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        library->photo = JpegFixture::jpeg(picture);
        // Ownership passes to PhotoLibrary in the next statement. This plain pointer is kept to
        // read the counter and is good until cleanup takes the library away.
        OnePhotoLibrary *lib = library.get();
        platform::PhotoLibrary::setInstance(std::move(library));
        platform::Camera::setInstance(std::make_unique<NoCamera>());
        AppHarness app;
        bootHome(app);
        openAccount(app);
        // Pictures may have been asked for before this point, so the later wait is for one more
        // than this count and not for a fixed number.
        const int picturesBefore = int(fx->requests("picture").size());
        QVERIFY(app.stage().tapNamed("profilePhoto_btn"));
        QCOMPARE(app.shownScreens(), (QStringList{"Hesabim", "PickerList"}));
        QVERIFY(app.stage().tapNamed(PickerListClip::PREFIX + QString::number(entry)));
        // Tapping a row only chooses it; the sheet acts on the choice with this button.
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        if (entry == 0) {
            QVERIFY(alertOpen(app));
            QCOMPARE(Alert::msg, "Bu cihazda kamera bulunamadı.");
            QCOMPARE(Alert::yesBtnName, "Resim Seç");
            QVERIFY(app.stage().tapNamed("yes_btn"));
        }
        QCOMPARE(app.shownScreens(), QStringList{"Hesabim"});
        if (uploaded) {
            QVERIFY(fx->waitForRequests("upload"));
            QCOMPARE(fx->lastRequest("upload").value("dosya"), kDemo.id + ".jpg");
            // The band is built anew and asks for the new picture.
            QVERIFY(fx->waitForRequests("picture", picturesBefore + 1));
        } else {
            QTest::qWait(150);
            QCOMPARE(lib->opened, 0);
            QVERIFY(fx->requests("upload").isEmpty());
        }
    }

    void interactionPageIsKept()
    {
        // Declared before the app, and so destroyed after it: the web views write into this list
        // through the pointer given to install.
        QStringList log;
        RecordingWebView::install(&log);
        AppHarness app;
        bootHome(app);
        app.raise("MenuEtkilesimStart");
        QCOMPARE(app.shownScreens(), QStringList{"Etkilesim"});
        // The screen is up at once; its view is made after that frame.
        QVERIFY(log.isEmpty());
        QVERIFY(AppHarness::waitFor([&] { return !RecordingWebView::live().isEmpty(); }));
        const QString page = App::main_domain + "rerudaze.api/interaction.php?id=" + kDemo.sicilNo;
        // The view is placed before its page is loaded. It starts below the navigation bar and
        // fills the rest: with a bar of 100 the second entry would read "rect 0,100 540x860".
        QCOMPARE(log, (QStringList{"create", QString("rect 0,%1 540x%2").arg(int(App::navigation_height)).arg(960 - int(App::navigation_height)),
                                   "load " + page}));
        // Moves the view away from its start page. Without this a view that was kept and one that
        // had loaded the start page again would look the same below.
        RecordingWebView::live().constLast()->followLink(QUrl(App::main_domain + "rerudaze.api/elsewhere"));

        // The back key does not reach the page; its back arrow closes it.
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"Etkilesim"});
        QVERIFY(app.stage().tapNamed("back_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
        log.clear();
        app.raise("MenuEtkilesimStart");
        // Neither "create" nor "load" appears: the hidden view is shown again, within the call, on
        // the page it was left at.
        QCOMPARE(log, QStringList{"show"});
        QCOMPARE(RecordingWebView::live().constLast()->page(), QUrl(App::main_domain + "rerudaze.api/elsewhere"));

        // Another staff member gets a page of their own; the last one's page is gone with the session.
        app.raise("OturumuKapat");
        QVERIFY(RecordingWebView::live().isEmpty());
        const ServiceFixture::Account sef = ServiceFixture::supervisor();
        // The second member is signed in by writing the record and raising the success event,
        // without going through the login form.
        User_db::ID = sef.id;
        User_db::SICIL_NO = sef.sicilNo;
        app.raise("LoginSuccess");
        QVERIFY(AppHarness::waitFor([&] { return app.shownScreens() == QStringList{"AnaSayfa"}; }));
        log.clear();
        app.raise("MenuEtkilesimStart");
        QVERIFY(AppHarness::waitFor([&] { return !RecordingWebView::live().isEmpty(); }));
        // Entry 1 is the rect, already checked above. value() gives an empty string for a missing
        // entry, so a short log fails the comparison instead of stopping the program.
        QCOMPARE(log.value(0), "create");
        QCOMPARE(log.value(2), "load " + App::main_domain + "rerudaze.api/interaction.php?id=" + sef.sicilNo);
    }
};

// Supplies main for this one class. The moc file has to be included after it, since a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(TestAccount)
#include "tst_account.moc"
