// The QR scanner end to end: the camera permission by the platform's answers, the hand-off of an
// inventory code and the router's take-over, the attendance and reference pages with the code
// percent-encoded, refused codes, cancels; and real decodes of codes drawn with libqrencode,
// through the picture-file offer of a machine without a camera and through camera frames.

#include "support/ServiceTest.h"
#include "QrImage.h"
#include "StartProject.h"
#include "data/User_db.h"
#include "platform/CameraQrScanner.h"
#include "platform/QrDecoder.h"
#include "platform/QrScanner.h"
#include "platform/QrScannerPanel.h"
#include "platform/RecordingWebView.h"
#include "platform/Stage.h"
#include "data/Dialog_db.h"
#include "screens/Envanter.h"
#include "screens/KareKod.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "settings/App.h"

#include <QBuffer>
#include <QFileDialog>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

using platform::QrScanner;
using platform::RecordingWebView;
using Status = platform::QrScanner::Authorisation;

namespace {

// Its sicilNo is the number the app is expected to append as reg-id.
const ServiceFixture::Account kDemo = ServiceFixture::demo();

// A scanner whose permission, codes and cancels the test decides.
class FakeScanner : public QrScanner {
public:
    // Authorised by default, so opening the scanner starts a scan at once. The permission tests
    // change it before they open the scanner.
    Status status = Status::Authorised;
    // A request is only counted. The answer comes when the test calls answer(), which leaves room
    // to close the scanner in between.
    int permissionAsks = 0;
    // Keeps the options of each start, so its size also tells how often a scan began.
    QList<Options> scans;
    bool scanning = false;

    [[nodiscard]] Status permissionStatus() const override { return status; }
    void requestPermission() override { ++permissionAsks; }
    void startScan(const Options &options) override
    {
        scans.append(options);
        scanning = true;
    }
    void stopScan() override { scanning = false; }
    [[nodiscard]] bool isScanning() const override { return scanning; }

    void answer(Status s)
    {
        // The status changes before the signal, so a listener that asks permissionStatus() again
        // gets the new answer.
        status = s;
        emit permissionChanged(s);
    }
    void find(const QString &text)
    {
        // Scanning ends before the signal goes out, so a listener finds the scanner already
        // stopped. There is no check that a scan was running; a test may report a code at any
        // time.
        scanning = false;
        emit codeFound(text);
    }
    void cancel()
    {
        scanning = false;
        emit cancelled();
    }
};

// The note dialog of a take-over is open.
bool noteAsked(AppHarness &app)
{
    // The screen name alone would match any text input dialog, so the shared dialog title is
    // compared as well.
    return app.shownScreens().endsWith("DialogInputText") && Dialog_db::title == "Envanter";
}

QImage qrPicture(const QString &text, int moduleSize = 8)
{
    // moduleSize is the width of one QR module in pixels. Bytes that cannot be read as a picture
    // would give a null image.
    return QImage::fromData(QrImage::png(text, moduleSize));
}

} // namespace

// init() and cleanup() surround each data row, so service, scanner and web log are new for every
// one. The AppHarness is local to a test and is gone before cleanup() takes the scanner away.
class TestQrScanner : public ServiceTest {
    Q_OBJECT

    FakeScanner *scanner = nullptr;
    // RecordingWebView is given the address of this list, so cleanup() drops the factory before
    // the test object can go.
    QStringList webLog;

    // Home, then the module that opens the scanner ("MenuEnvanterStart", "MenuGirisStart").
    void openFrom(AppHarness &app, const QString &module)
    {
        bootHome(app, kDemo);
        if (!module.isEmpty())
            app.raise(module);
    }

    static QString screenOf(const QString &mode)
    {
        return mode == "envanter" ? "Envanter" : mode == "referans" ? "Referanslar" : "GirisCikis";
    }
    static QString moduleOf(const QString &mode)
    {
        // Any mode other than the two named ones leads to the attendance module, which is how
        // "pdks" gets there.
        return mode == "envanter" ? "MenuEnvanterStart" : mode == "referans" ? "MenuReferanslarStart" : "MenuGirisStart";
    }

private slots:
    void init()
    {
        QVERIFY(startService(0));
        auto fake = std::make_unique<FakeScanner>();
        // The bare pointer is taken before ownership moves to QrScanner. It is for tests that keep
        // this fake; those that install another scanner must not use it afterwards.
        scanner = fake.get();
        QrScanner::setInstance(std::move(fake));
        webLog.clear();
        RecordingWebView::install(&webLog);
    }
    void cleanup()
    {
        QrScanner::setInstance(nullptr);
        platform::WebView::setFactory({});
        scanner = nullptr;
        stopService();
    }

    void inventoryHandOff()
    {
        AppHarness app;
        openFrom(app, "MenuEnvanterStart");
        // The first load is awaited so that the request counted further down is known to be a new
        // one.
        QVERIFY(fx->waitForRequests("inventory-list"));
        app.raise("KareKodStart", {{"msg", "envanter"}});
        QCOMPARE(app.shownScreens(), (QStringList{"Envanter", "KareKod"}));
        QCOMPARE(scanner->scans.size(), 1);
        const QrScanner::Options &o = scanner->scans.first();
        QCOMPARE(o.heading, "Lütfen Karekodu Okutunuz");
        QCOMPARE(o.cancelLabel, "Kapat");
        // The colours are plain numbers with a zero alpha byte. qRgb() sets that byte to 255 and
        // would not compare equal.
        QCOMPARE(o.barColor, QRgb(0x01295A));
        QCOMPARE(o.textColor, QRgb(0xFFFFFF));
        QVERIFY(o.rearCamera && o.autoTorch);
        QCOMPARE(o.refocusIntervalMs, 0);

        // An item card's address is handed over; the inventory screen asks for the note.
        const QString card = Envanter::itemPageAddress("3", "Projeksiyon Cihazı");
        scanner->find(card);
        // Checked straight after find() without running the event loop, so the hand-off has to
        // happen inside the signal. The app adds the signed-in staff number itself, which is why a
        // code that brings its own reg-id is refused in refusedCodes.
        QCOMPARE(User_db::envanter_send_data, card + "~reg-id=" + kDemo.sicilNo);
        QVERIFY(noteAsked(app));
        QVERIFY(webLog.isEmpty());
        // Declining the note must also drop the waiting address, or a later visit to the inventory
        // screen could pick up an old code.
        QVERIFY(app.stage().tapNamed("no_btn"));
        QVERIFY(User_db::envanter_send_data.isEmpty());
        QCOMPARE(app.shownScreens(), QStringList{"Envanter"});

        // The next opening starts with nothing waiting; a cancel closes with nothing and the
        // list loads again.
        const int loads = int(fx->requests("inventory-list").size());
        app.raise("KareKodStart", {{"msg", "envanter"}});
        QVERIFY(User_db::envanter_send_data.isEmpty());
        scanner->cancel();
        QCOMPARE(app.shownScreens(), QStringList{"Envanter"});
        QVERIFY(fx->waitForRequests("inventory-list", loads + 1));
        QVERIFY(User_db::envanter_refresh);
    }

    void readerPages_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("encodedId");  // the id as it goes on the wire
        QTest::newRow("attendance") << "pdks" << "GIRIS-01" << "pdks" << "GIRIS-01";
        // The bytes are those of UTF-8: ı becomes C4 B1 and ü becomes C3 BC, while the blank turns
        // into %20 and the slash into %2F.
        QTest::newRow("attendance, blanks, slash and ü") << "pdks" << "Kapı 2/ü" << "pdks" << "Kap%C4%B1%202%2F%C3%BC";
        // The percent sign has to be encoded exactly once: 50% gives 50%25. Left bare, it could be
        // read as the start of an escape; encoded twice, it would arrive as 50%2525.
        QTest::newRow("attendance, percent and plus") << "pdks" << "50%+1=x" << "pdks" << "50%25%2B1%3Dx";
        QTest::newRow("reference") << "referans" << "REF-77" << "reference" << "REF-77";
    }
    void readerPages()
    {
        QFETCH(QString, mode);
        QFETCH(QString, code);
        QFETCH(QString, op);
        QFETCH(QString, encodedId);
        AppHarness app;
        openFrom(app, moduleOf(mode));
        // The reference module first shows its selection screen, and the scanner is opened from
        // there.
        if (mode == "referans")
            QCOMPARE(app.shownScreens(), QStringList{"Secim"});
        app.raise("KareKodStart", {{"msg", mode}});
        scanner->find(code);
        auto *kareKod = qobject_cast<KareKod *>(app.screen("KareKod"));
        const double bar = App::navigation_height;
        QCOMPARE(webLog.value(0), "create");
        // The page takes the 540 by 960 stage below the navigation bar. A bar of 60, for example,
        // would give "rect 0,60 540x900".
        QCOMPARE(webLog.value(1), QString("rect 0,%1 540x%2").arg(int(bar)).arg(960 - int(bar)));
        const QUrl page = RecordingWebView::live().constLast()->page();
        QCOMPARE(page.toString(QUrl::RemoveQuery), App::main_domain + "rerudaze.api/qrreader/");
        // The fields are joined by "~", not "&", so to a query parser the address has a single
        // item named op whose value runs to the end. The fully encoded form shows what is sent;
        // the next check decodes the same item back to the scanned text.
        QCOMPARE(page.query(QUrl::FullyEncoded), "op=" + op + "~id=" + encodedId + "~reg-id=" + kDemo.sicilNo);
        QCOMPARE(QUrlQuery(page).queryItemValue("op", QUrl::FullyDecoded), op + "~id=" + code + "~reg-id=" + kDemo.sicilNo);
        QCOMPARE(kareKod->send_url_data, page.toString(QUrl::FullyEncoded));
        // Reader modes open a page directly and must leave the inventory hand-off empty, or the
        // inventory screen would act on an attendance code.
        QVERIFY(User_db::envanter_send_data.isEmpty());
        QVERIFY(app.shownScreens().endsWith("KareKod"));

        // The page stays until the back arrow, which removes it.
        QVERIFY(app.stage().tapNamed("back_btn"));
        QVERIFY(!app.shownScreens().contains("KareKod"));
        QVERIFY(RecordingWebView::live().isEmpty());

        // A second opening has no page until its code comes, and then a fresh one.
        webLog.clear();
        // Reopening must not show the previous page, so the log stays empty until a code is found.
        // One live view afterwards shows that the first was not kept.
        app.raise("KareKodStart", {{"msg", mode}});
        QVERIFY(webLog.isEmpty());
        scanner->find("IKINCI");
        QCOMPARE(RecordingWebView::live().size(), 1);
        QVERIFY(RecordingWebView::live().constLast()->page().toString().contains("~id=IKINCI~"));
    }

    void refusedCodes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("code");
        // The app appends its own reg-id, so accepting this code would put two staff numbers into
        // one address.
        QTest::newRow("another staff member's number") << "envanter" << "INV-1~reg-id=99999";
        QTest::newRow("a registration key alone") << "pdks" << "reg-id=99999";
        // The key is refused in capitals and after a blank too, so a search for a lower-case
        // "~reg-id=" would not be enough.
        QTest::newRow("a registration key, other case") << "envanter" << "INV-1 REG-ID=9";
        QTest::newRow("field separator") << "pdks" << "A~B";
        QTest::newRow("row separator") << "envanter" << "A|B";
        // An unencoded ampersand would begin a second op parameter.
        QTest::newRow("ampersand") << "pdks" << "A&op=x";
        QTest::newRow("hash") << "pdks" << "A#B";
        QTest::newRow("question mark") << "referans" << "A?op=x";
        QTest::newRow("line break") << "envanter" << "A\nB";
        QTest::newRow("control character") << "pdks" << QString("A") + QChar(0x1B) + "B";
        // U+2028 breaks a line although it lies far above the control characters, so a range check
        // below the blank does not catch it.
        QTest::newRow("line separator") << "pdks" << QString("A") + QChar(0x2028) + "B";
        QTest::newRow("empty") << "envanter" << "";
        // Inventory mode takes a card's address with its "?" and "~", and nothing more.
        const QString card = "http://127.0.0.1/rerudaze.api/qrreader/?op=inventory~id=3";
        QTest::newRow("inventory: a card's address for attendance") << "pdks" << card;
        // From here on the base address is acceptable in inventory mode, so each refusal is caused
        // by what is appended to it.
        QTest::newRow("inventory: ampersand") << "envanter" << card + "&x=1";
        QTest::newRow("inventory: hash") << "envanter" << card + "#x";
        QTest::newRow("inventory: row separator") << "envanter" << card + "|2";
        QTest::newRow("inventory: registration key") << "envanter" << card + "~reg-id=99999";
        QTest::newRow("inventory: line break") << "envanter" << card + "\n~not=x";
        // 0x7F is a control character above the printable ASCII range, so testing for values under
        // 0x20 would let it through.
        QTest::newRow("inventory: control character") << "envanter" << card + QChar(0x7F);
        // A text that is no card of the service at all.
        QTest::newRow("inventory: plain text") << "envanter" << "merhaba dünya";
        // The path ending and the query look like a card's, but the address is not the service's
        // own.
        QTest::newRow("inventory: a page elsewhere") << "envanter" << "https://example.org/qrreader/?op=inventory~id=3";
    }
    void refusedCodes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, code);
        AppHarness app;
        openFrom(app, moduleOf(mode));
        // As the inventory list is loaded once before the scan, the second request awaited at the
        // end can only come from returning to the screen.
        if (mode == "envanter")
            QVERIFY(fx->waitForRequests("inventory-list"));
        app.raise("KareKodStart", {{"msg", mode}});
        scanner->find(code);
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Bu karekod geçerli değil.");
        QCOMPARE(Alert::yesBtnName, "Kapat");
        // A refused code may leave no trace: no waiting address, no web page, and the scanner
        // closed behind the alert.
        QVERIFY(User_db::envanter_send_data.isEmpty());
        QVERIFY(webLog.isEmpty());
        // The scanner has closed with nothing handed over.
        QVERIFY(!app.shownScreens().contains("KareKod"));
        // Back on the inventory screen, which loads its list again.
        if (mode == "envanter")
            QVERIFY(fx->waitForRequests("inventory-list", 2));
    }

    void acceptedCodes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("accepted");
        const QString card = "http://127.0.0.1:8780/rerudaze.api/qrreader/?op=inventory~id=3~name=Projeksiyon%20Cihaz%C4%B1";
        QTest::newRow("card address, inventory") << "envanter" << card << true;
        QTest::newRow("card address, attendance") << "pdks" << card << false;
        QTest::newRow("card address, references") << "referans" << card << false;
        // Accepted here although refusedCodes turns plain text away in the same mode.
        // isAcceptable() judges the text for a mode; that the code is one of the service's cards
        // is a further condition met when a scan is handled.
        QTest::newRow("plain code, inventory") << "envanter" << "INV 2024/0042 ü" << true;
        QTest::newRow("plain code, attendance") << "pdks" << "GIRIS-01" << true;
        QTest::newRow("tilde, attendance") << "pdks" << "A~B" << false;
        // The tilde separates fields in a card's address, so inventory mode has to allow it. In
        // attendance it would break up the page's own op~id~reg-id sequence.
        QTest::newRow("tilde, inventory") << "envanter" << "A~B" << true;
    }
    void acceptedCodes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, code);
        QFETCH(bool, accepted);
        QCOMPARE(KareKod::isAcceptable(code, mode), accepted);
    }

    void permission_data()
    {
        QTest::addColumn<int>("atOpening");
        // Both statuses travel as int so that -1 can stand for "no request"; the test casts them
        // back to Status.
        QTest::addColumn<int>("answer");     // -1: no request is made
        QTest::addColumn<bool>("scanned");
        QTest::addColumn<QString>("alert");  // "" for none
        QTest::addColumn<bool>("stays");     // the scanner is still shown
        // The two texts differ by one line break: this one is for a permission already missing at
        // opening, the other for a refusal given after asking.
        const QString twoBreaks = "Kameranıza erişemiyoruz.\n\nLütfen gerekli izinleri  Ayarlar > Dorsan Mobil > Kamera bölümünden veriniz.";
        const QString oneBreak = "Kameranıza erişemiyoruz.\nLütfen gerekli izinleri  Ayarlar > Dorsan Mobil > Kamera bölümünden veriniz.";
        const int none = -1;
        QTest::newRow("authorised") << int(Status::Authorised) << none << true << "" << true;
        QTest::newRow("denied at opening") << int(Status::Denied) << none << false << twoBreaks << false;
        QTest::newRow("restricted at opening") << int(Status::Restricted) << none << false << twoBreaks << false;
        QTest::newRow("unknown at opening") << int(Status::Unknown) << none << false << twoBreaks << false;
        QTest::newRow("asked, granted") << int(Status::NotDetermined) << int(Status::Authorised) << true << "" << true;
        QTest::newRow("asked, denied") << int(Status::NotDetermined) << int(Status::Denied) << false << oneBreak << false;
        QTest::newRow("asked, restricted") << int(Status::NotDetermined) << int(Status::Restricted) << false << oneBreak
                                           << false;
        // ShouldExplain at opening leads to a request just as NotDetermined does.
        QTest::newRow("explanation first, then granted") << int(Status::ShouldExplain) << int(Status::Authorised) << true
                                                         << "" << true;
        // As an answer, ShouldExplain is neither a grant nor a refusal: no scan starts, no alert
        // appears, and the scanner stays until the back arrow.
        QTest::newRow("asked, still to explain") << int(Status::NotDetermined) << int(Status::ShouldExplain) << false
                                                 << "" << true;
    }
    void permission()
    {
        QFETCH(int, atOpening);
        QFETCH(int, answer);
        QFETCH(bool, scanned);
        QFETCH(QString, alert);
        QFETCH(bool, stays);
        // Set before the scanner opens, because the status found at that moment decides whether to
        // scan, ask or refuse.
        scanner->status = Status(atOpening);
        AppHarness app;
        openFrom(app, "MenuGirisStart");
        app.raise("KareKodStart", {{"msg", "pdks"}});
        QCOMPARE(scanner->permissionAsks, answer < 0 ? 0 : 1);
        if (answer >= 0) {
            // While the question is open nothing may scan. The answer is then given twice; a
            // connection that outlived the first would start a second scan, and the count below
            // would be 2.
            QVERIFY(scanner->scans.isEmpty());
            scanner->answer(Status(answer));
            // The answer is heard once per request.
            scanner->answer(Status(answer));
        }
        QCOMPARE(scanner->scans.size(), scanned ? 1 : 0);
        QCOMPARE(alertOpen(app), !alert.isEmpty());
        if (!alert.isEmpty()) {
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, alert);
            QCOMPARE(Alert::yesBtnName, "Kapat");
        }
        QCOMPARE(app.shownScreens().contains("KareKod"), stays);
        QVERIFY(app.shownScreens().contains("GirisCikis"));
        if (stays) {
            // Leaving by the back arrow has to stop the scan too, not just hide the screen.
            QVERIFY(app.stage().tapNamed("back_btn"));
            QVERIFY(!app.shownScreens().contains("KareKod"));
            QVERIFY(!scanner->scanning);
        }
    }

    void answerAfterClosingOpensNothing()
    {
        scanner->status = Status::NotDetermined;
        AppHarness app;
        openFrom(app, "MenuGirisStart");
        app.raise("KareKodStart", {{"msg", "pdks"}});
        QVERIFY(app.stage().tapNamed("back_btn"));
        // The answer comes after the scanner was closed. If the screen were still listening, a
        // scan would start with no screen to receive its code.
        scanner->answer(Status::Authorised);
        QVERIFY(scanner->scans.isEmpty());
        QCOMPARE(app.shownScreens(), QStringList{"GirisCikis"});
    }

    void noModeDoesNothing()
    {
        AppHarness app;
        openFrom(app, "MenuGirisStart");
        // No msg is passed, so the scanner has no mode. The code found next is dropped without an
        // alert and the screen stays open until the back arrow.
        app.raise("KareKodStart");
        scanner->find("GIRIS-01");
        QVERIFY(webLog.isEmpty());
        QVERIFY(User_db::envanter_send_data.isEmpty());
        QVERIFY(!alertOpen(app));
        QCOMPARE(app.shownScreens(), (QStringList{"GirisCikis", "KareKod"}));
        QVERIFY(app.stage().tapNamed("back_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"GirisCikis"});
    }

    void pictureFileOnAMachineWithoutCamera()
    {
        // The real scanner replaces the fake from init(), built with false for a machine without a
        // camera. The scanner member is not used from here on.
        QrScanner::setInstance(std::make_unique<platform::CameraQrScanner>(false));
        auto *desktop = static_cast<platform::CameraQrScanner *>(QrScanner::instance());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString code = Envanter::itemPageAddress("3", "Projeksiyon Cihazı");
        const QString withCode = dir.filePath("karekod.png");
        QVERIFY(qrPicture(code).save(withCode));
        const QString withoutCode = dir.filePath("bos.png");
        // A new QImage holds undefined pixels, so it is filled before it is saved as the picture
        // without a code.
        QImage blank(300, 300, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(blank.save(withoutCode));

        AppHarness app;
        openFrom(app, "MenuEnvanterStart");
        app.raise("KareKodStart", {{"msg", "envanter"}});
        platform::QrScannerPanel *panel = desktop->panel();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(!panel->usesCamera());

        // A picture without a code leaves the offer open and says so.
        panel->choosePicture();
        QFileDialog *chooser = panel->chooser();
        QVERIFY(chooser && chooser->isVisible());
        chooser->selectFile(withoutCode);
        // accept() is protected in QFileDialog but public in QDialog, so the call goes through the
        // base class. It is virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(chooser)->accept();
        QCOMPARE(panel->notice(), "Seçilen resimde karekod bulunamadı.");
        QVERIFY(desktop->isScanning());

        panel->choosePicture();
        // The chooser is fetched again after each choosePicture() and not reused, since the
        // earlier one has already been accepted.
        chooser = panel->chooser();
        QVERIFY(chooser);
        chooser->selectFile(withCode);
        static_cast<QDialog *>(chooser)->accept();
        // The decoded picture ends in the same hand-off as in inventoryHandOff: the card's address
        // followed by the staff number.
        QCOMPARE(User_db::envanter_send_data, code + "~reg-id=" + kDemo.sicilNo);
        QVERIFY(noteAsked(app));
        QVERIFY(!desktop->isScanning());
        // Scanning ends at once, but the panel goes a little later, so its removal is awaited with
        // the event loop running.
        QVERIFY(AppHarness::waitFor([&] { return desktop->panel() == nullptr; }));
    }

    void cameraFramesAndCancel()
    {
        // No camera is opened here either; the test passes frames to the panel itself through
        // offerFrame().
        QrScanner::setInstance(std::make_unique<platform::CameraQrScanner>(false));
        auto *desktop = static_cast<platform::CameraQrScanner *>(QrScanner::instance());
        AppHarness app;
        openFrom(app, "MenuGirisStart");
        app.raise("KareKodStart", {{"msg", "pdks"}});
        QVERIFY(desktop->panel());
        // A frame without a code, then one with a code in a corner of a larger view.
        QImage frame(1280, 720, QImage::Format_RGB32);
        frame.fill(QColor(0x80, 0x80, 0x80));
        desktop->panel()->offerFrame(frame);
        QVERIFY(webLog.isEmpty());
        QTest::qWait(200);
        QPainter painter(&frame);
        painter.drawImage(700, 200, qrPicture("GIRIS-01", 6));
        // Painting has to be finished before the frame is read, so the painter is ended here and
        // not left to its destructor.
        painter.end();
        desktop->panel()->offerFrame(frame);
        QVERIFY(RecordingWebView::live().size() == 1);
        QVERIFY(RecordingWebView::live().constLast()->page().toString().contains("op=pdks~id=GIRIS-01~reg-id=10101"));
        QVERIFY(app.stage().tapNamed("back_btn"));

        // The panel's own cancel closes the scanner with nothing handed over.
        app.raise("KareKodStart", {{"msg", "pdks"}});
        // A QPointer turns null when the panel is deleted. That is what the last check of this
        // test waits for, and a bare pointer could not show it.
        QPointer<platform::QrScannerPanel> panel = desktop->panel();
        QVERIFY(panel);
        auto *cancel = panel->findChild<QPushButton *>("cancel");
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), "Kapat");
        cancel->click();
        QCOMPARE(app.shownScreens(), QStringList{"GirisCikis"});

        // Closing the scanner from the app closes the panel without a report.
        app.raise("KareKodStart", {{"msg", "pdks"}});
        panel = desktop->panel();
        QVERIFY(panel);
        // Closing from the app is the third way out, beside a found code and the panel's cancel
        // button. The scan stops within the call; the panel's deletion follows.
        app.raise("KareKodClose");
        QVERIFY(!desktop->isScanning());
        QVERIFY(AppHarness::waitFor([&] { return panel.isNull(); }));
    }

    void decoder_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("text");  // "" for no code
        QImage turned = qrPicture("DONUK-90").transformed(QTransform().rotate(90));
        QImage small = qrPicture("KUCUK", 2);
        QImage onAlpha(400, 400, QImage::Format_ARGB32);
        // Filled first because the pixels of a new image are undefined. The inner block then ends
        // the painter before the picture is copied into a data row.
        onAlpha.fill(Qt::transparent);
        {
            QPainter p(&onAlpha);
            const QImage code = qrPicture("SAYDAM", 6);
            QImage mask = code.convertToFormat(QImage::Format_ARGB32);
            // Grey values below 128 become opaque black and the rest fully transparent. The
            // transparent pixels have black colour values as well, so a decoder that ignored alpha
            // would see one black square without a code.
            for (int y = 0; y < mask.height(); ++y)
                for (int x = 0; x < mask.width(); ++x)
                    mask.setPixel(x, y, qGray(mask.pixel(x, y)) < 128 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0));
            p.drawImage(20, 20, mask);
        }
        // The code fills 3000 of 4000 pixels, so its modules are far wider than in the other rows.
        QImage huge(4000, 4000, QImage::Format_RGB32);
        huge.fill(Qt::white);
        {
            QPainter p(&huge);
            p.drawImage(QRect(500, 500, 3000, 3000), qrPicture("BUYUK"));
        }
        QImage plain(200, 200, QImage::Format_RGB32);
        plain.fill(Qt::white);
        QTest::newRow("plain") << qrPicture("INV-1") << "INV-1";
        QTest::newRow("Turkish letters") << qrPicture("Çalışma Masası ğüşiöç") << "Çalışma Masası ğüşiöç";
        QTest::newRow("turned a quarter") << turned << "DONUK-90";
        QTest::newRow("two-pixel modules") << small << "KUCUK";
        QTest::newRow("black on transparent") << onAlpha << "SAYDAM";
        QTest::newRow("large picture") << huge << "BUYUK";
        QTest::newRow("no code") << plain << "";
        // A null image has no pixels to read and has to give "no code" like the blank picture
        // does.
        QTest::newRow("null picture") << QImage() << "";
    }
    void decoder()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, text);
        const std::optional<QString> got = platform::QrDecoder::decode(picture);
        QCOMPARE(got.value_or(QString()), text);
        // The comparison above treats an empty result and a missing one alike. This one demands
        // that "no code" is a missing value and not an empty string.
        QCOMPARE(got.has_value(), !text.isEmpty());
    }

    void decoderRefusesWhatIsNoPicture()
    {
        QVERIFY(!platform::QrDecoder::decode(QByteArrayView("not a picture")).has_value());
        // The signature and header chunk of a PNG take 33 bytes, so 60 bytes still begin like a
        // picture but lack most of its data. The whole picture on the next line shows that such
        // bytes decode when nothing is cut off.
        QVERIFY(!platform::QrDecoder::decode(QrImage::png("KESIK").left(60)).has_value());
        QCOMPARE(platform::QrDecoder::decode(QrImage::png("TAM")).value_or(QString()), "TAM");
    }
};

// The scanner panel and file chooser are widgets, so the generated main() has to create a
// QApplication, which QTEST_MAIN does when Qt Widgets is in use.
QTEST_MAIN(TestQrScanner)
#include "tst_qrscanner.moc"
