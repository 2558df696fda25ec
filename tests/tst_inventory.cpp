// The inventory screen end to end against the stand-in service: the two tabs and their loads,
// an item's card with its QR code and history, the take-over of a scanned item through the
// service's page, the checks of a scanned text, and the back icon through every layer;
// screenshots.

#include "support/ServiceTest.h"
#include "component/ListLoader.h"
#include "component/SelfServiceTabBar.h"
#include "component/TabMenuLoader.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "platform/BusyDialog.h"
#include "platform/Label.h"
#include "platform/RecordingWebView.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/Envanter.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "settings/App.h"
#include "utils/ImageUpload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using platform::RecordingWebView;

namespace {

// The stand-in's answer to a page address, as the web view would load it.
QString fetch(const QUrl &url)
{
    // The test's web view only records addresses, so a test that needs the page's effect on the
    // service asks for it here.
    QNetworkAccessManager nam;
    QNetworkReply *reply = nam.get(QNetworkRequest(url));
    // On a timeout the request is aborted, so the caller gets a short or empty body and fails on
    // its content instead of hanging.
    if (!AppHarness::waitFor([&] { return reply->isFinished(); }))
        reply->abort();
    const QString body = QString::fromUtf8(reply->readAll());
    delete reply;
    return body;
}

} // namespace

// Each test starts its own service and app, so changes made by one take-over do not reach the next
// test. The number given to loaded() counts the list requests since the app started:
// openInventory() uses 1 and each later load one more.
class TestInventory : public AppTest {
    Q_OBJECT

    QStringList webLog;

    Envanter *screen() const { return qobject_cast<Envanter *>(app->screen("Envanter")); }
    DialogInputText *dialog() const { return qobject_cast<DialogInputText *>(app->screen("DialogInputText")); }
    // A flat list with two texts for each row, name then date, so row n starts at index 2n. A
    // hidden list counts as empty, whatever rows it still holds.
    QStringList rowTexts() const { return screen()->itemList()->isVisible() ? texts(screen()->itemList()) : QStringList(); }
    // Uses the screen's own function, so the scans handed over in the tests match what a real
    // card's QR code holds.
    QString card(const QString &id, const QString &name) const { return Envanter::itemPageAddress(id, name); }

    void openInventory(QSize size = QSize(540, 960))
    {
        // A failed QVERIFY in a helper returns from the helper alone: the test is marked as failed
        // but its next lines still run.
        QVERIFY(bootApp(size));
        QVERIFY(app->stage().tapNamed("menu6"));
        QCOMPARE(app->shownScreens(), QStringList{"Envanter"});
        QVERIFY(loaded("inventory-list", 1));
    }

    // A scan handed over by the scanner, as the router delivers it.
    void returnFromScanner(const QString &pending)
    {
        app->raise("KareKodStart", {{"msg", "envanter"}});
        // Must be set before KareKodClose, which brings the inventory screen back to look for a
        // waiting scan. An empty text is a return without a scan.
        User_db::envanter_send_data = pending;
        app->raise("KareKodClose");
    }

private slots:
    void init()
    {
        QVERIFY(startService(0));
        webLog.clear();
        // The views write into webLog through this pointer, so its entries appear in the order of
        // creation and placing, and an empty log means that no page was opened.
        RecordingWebView::install(&webLog);
    }
    void cleanup()
    {
        // The app goes first, while the web view factory and the service it uses are still in
        // place.
        app.reset();
        platform::WebView::setFactory({});
        stopService();
    }

    void tabs()
    {
        openInventory();
        // Only the first three values are compared, and in their order; whatever the request sends
        // after them is left open.
        QCOMPARE(fx->lastRequest("inventory-list").values.mid(0, 3),
                 (ServiceValues{{"do", "inventory-list"}, {"reg-id", "10101"}, {"filter", "0"}}));
        QCOMPARE(screen()->tabBar()->selected(), "devral");
        // The service dates this item by the current day, so the expected date is reckoned in the
        // same way and not written down.
        const QString since = QDate::currentDate().addDays(-40).toString(Qt::ISODate);
        QCOMPARE(rowTexts().mid(0, 2), (QStringList{"Dizüstü Bilgisayar", since}));
        QCOMPARE(rowTexts().value(2), "Cep Telefonu & Kılıf");
        QCOMPARE(texts(app->stage().findVisible("tab_mc")), (QStringList{"Zimmet Adı", "Zimmet Tarihi"}));

        // "Devir Edilen" sends filter "1", again when tapped again.
        QVERIFY(app->stage().tapNamed("devret_btn"));
        QVERIFY(loaded("inventory-list", 2));
        QCOMPARE(fx->lastRequest("inventory-list").value("filter"), "1");
        QCOMPARE(rowTexts().value(0), "Lazer Metre");
        // A tap on the tab already chosen is not ignored: it is the way to refresh the list.
        QVERIFY(app->stage().tapNamed("devret_btn"));
        QVERIFY(loaded("inventory-list", 3));
        QCOMPARE(fx->lastRequest("inventory-list").value("filter"), "1");
        QCOMPARE(screen()->menu_screen, "devret");
    }

    // In an answer ~ parts the fields and | ends each row, the last one too. The rows tell three
    // cases apart: an empty answer is a valid empty list, a damaged row may be skipped, and an
    // answer that is cut short or refused raises the alert.
    void listAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("status");  // "" when hidden
        QTest::addColumn<bool>("alert");
        QTest::newRow("empty answer") << "" << QStringList{} << "Kayıt bulunamadı." << false;
        // Cut short: no data, as a refusal.
        QTest::newRow("last row without its bar is cut short") << "1~A~Masa~2024-01-02|2~A~Dolap" << QStringList{}
                                                               << "Liste yükleniyor.\n\nLütfen bekleyiniz." << true;
        // Only the row with the wrong date format is dropped; "Masa" stays. In the next case the
        // date is missing altogether, and that row is kept with an empty date.
        QTest::newRow("a row whose date is no day is skipped") << "1~A~Masa~2024-01-02|2~A~Dolap~02.01.2024|"
                                                               << QStringList{"Masa", "2024-01-02"} << "" << false;
        QTest::newRow("short row") << "1~A~Masa|" << QStringList{"Masa", ""} << "" << false;
        QTest::newRow("refusal") << "r=x" << QStringList{} << "Liste yükleniyor.\n\nLütfen bekleyiniz." << true;
    }
    void listAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        QFETCH(QString, status);
        QFETCH(bool, alert);
        // Set before the screen opens, because opening it sends the first list request.
        answerWith("inventory-list", answer);
        openInventory();
        QCOMPARE(alertOpen(), alert);
        if (alert)
            QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
        QCOMPARE(rowTexts(), shown);
        // A hidden text reads as "", so leftover words in a label that nobody sees do not count.
        QCOMPARE(screen()->infoText()->isVisible() ? screen()->infoText()->text() : QString(), status);
        // The column header stays in every case.
        QVERIFY(app->stage().findVisible("tab_mc"));
    }

    void failedLoadAfterATabChange()
    {
        openInventory();
        const QStringList before = rowTexts();
        // Set after the first load, so there are rows on the screen to fall back to when the
        // second one fails.
        fx->setFault("inventory-list", "close");
        QVERIFY(app->stage().tapNamed("devret_btn"));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(); }));
        QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
        QVERIFY(!platform::BusyDialog::instance()->isShowing());
        // The rows are still "Devir Alınan"'s, and the tab bar says so again.
        QCOMPARE(rowTexts(), before);
        // The tab moved at the tap, before the load failed. Left there, the bar would name one
        // list while the rows show the other.
        QCOMPARE(screen()->tabBar()->selected(), "devral");
        QCOMPARE(screen()->menu_screen, "devral");
        // The fault is lifted and the alert closed before the second try; the same tap then has to
        // load as usual.
        fx->clearFaults();
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(app->stage().tapNamed("devret_btn"));
        QVERIFY(AppHarness::waitFor([&] { return rowTexts().value(0) == "Lazer Metre"; }));
    }

    void itemCard()
    {
        openInventory();
        // The button carries the row's index counted from 0, while the request carries the item's
        // id, so btn_1 asks for the history of id 2.
        QVERIFY(app->stage().tapNamed("btn_1"));
        QVERIFY(screen()->card() && screen()->card()->isVisible());
        // No take-over over an open card.
        QVERIFY(!app->stage().findVisible("karekod_btn"));
        QVERIFY(fx->waitForRequests("inventory-logs"));
        QCOMPARE(fx->lastRequest("inventory-logs").value("i-id"), "2");
        // The card's QR picture holds the item's page, its name encoded inside the op value.
        QVERIFY(fx->waitForRequests("qr"));
        // The name is encoded within the op value, since a bare & in "Cep Telefonu & Kılıf" would
        // end that parameter and cut the name. The ı takes two UTF-8 bytes, C4 and B1.
        const QString page = App::main_domain + "rerudaze.api/qrreader/?op=inventory~id=2~name=Cep%20Telefonu%20%26%20K%C4%B1l%C4%B1f";
        QCOMPARE(card("2", "Cep Telefonu & Kılıf"), page);
        QCOMPARE(fx->lastRequest("qr").rawValue("data"), page);
        QCOMPARE(texts(screen()->card()).mid(0, 1), QStringList{"Cep Telefonu & Kılıf"});
        // This item has no history.
        QTest::qWait(100);
        // Checked after a short wait, because a list that is still hidden before the answer
        // arrives would prove nothing.
        QVERIFY(!screen()->historyList()->isVisible());

        QVERIFY(app->stage().tapNamed("back_btn"));
        QVERIFY(!screen()->card());
        QVERIFY(app->stage().findVisible("karekod_btn"));

        // The first item's history: who handed it to whom, the date, the note.
        QVERIFY(app->stage().tapNamed("btn_0"));
        QVERIFY(AppHarness::waitFor([&] { return screen()->historyList()->isVisible(); }));
        const QString when = QDate::currentDate().addDays(-40).toString(Qt::ISODate);
        QCOMPARE(texts(screen()->historyList()),
                 (QStringList{"Mehmet Demir > Ayşe Yılmaz", when, "Şarj aleti ve çanta ile teslim edildi."}));
        // The device's back key changes nothing; the back icon closes the card, then the screen.
        app->back();
        // back() stands for the device's key and must leave the card open, unlike the icon, which
        // closes one layer at each tap.
        QVERIFY(screen()->card());
        QVERIFY(app->stage().tapNamed("back_btn"));
        QVERIFY(!screen()->historyList()->isVisible());
        QVERIFY(app->stage().tapNamed("back_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
    }

    void historyAfterTheCardClosed()
    {
        openInventory();
        // Holds the answer back for 300 ms so that the card is closed first. The 500 ms wait below
        // then covers its arrival, when it must be dropped without a list or an alert.
        fx->setFault("inventory-logs", "delay:300");
        QVERIFY(app->stage().tapNamed("btn_0"));
        QVERIFY(app->stage().tapNamed("back_btn"));
        QVERIFY(fx->waitForRequests("inventory-logs"));
        QTest::qWait(500);
        QVERIFY(!screen()->card());
        QVERIFY(!screen()->historyList()->isVisible());
        QVERIFY(!alertOpen());
    }

    // The %1 is filled with the port in the test itself, because Qt Test runs this function before
    // init() starts the service for a row.
    void takeOverAddress_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("address");  // "" for refused
        const QString main = "http://127.0.0.1:%1/";
        const QString page = "rerudaze.api/qrreader/?op=inventory~id=3~name=Projeksiyon%20Cihaz%C4%B1";
        QTest::newRow("an item card") << main + page + "~reg-id=10101" << main + page + "~reg-id=10101";
        // A label that names the back office is accepted but not opened as it stands: the result
        // points at the service's own page and keeps the op value.
        QTest::newRow("a back-office label")
            << "http://ofis.example.org/kwz/qrreader/?op=inventory~id=3~reg-id=10101"
            << main + "rerudaze.api/qrreader/?op=inventory~id=3~reg-id=10101";
        // The note may come only from the dialog, so a code that already carries one is refused
        // although its number is right.
        QTest::newRow("a note of its own") << main + page + "~not=zorla~reg-id=10101" << "";
        // Ending with the own number is not enough; any other reg-id before it refuses the code.
        // The next row shows the reverse: the own number must also be the last field.
        QTest::newRow("another staff member's number") << main + page + "~reg-id=99999~reg-id=10101" << "";
        QTest::newRow("not ended by the own number") << main + page + "~reg-id=10101~x=1" << "";
        QTest::newRow("another page of the service") << main + "rerudaze.api/qrreader/?op=pdks~id=3~reg-id=10101" << "";
        QTest::newRow("another host") << "https://evil.example/rerudaze.api/qrreader/?op=inventory~id=3~reg-id=10101" << "";
        QTest::newRow("a back-office page elsewhere")
            << "http://ofis.example.org/yonetim/qrreader/?op=inventory~id=3~reg-id=10101" << "";
        QTest::newRow("a plain code") << "INV-7~reg-id=10101" << "";
        QTest::newRow("nothing") << "" << "";
    }
    void takeOverAddress()
    {
        QFETCH(QString, pending);
        QFETCH(QString, address);
        // No app is started here, so nobody has signed in; the number that the scans are checked
        // against is set by hand.
        User_db::SICIL_NO = "10101";
        // arg() replaces the lowest numbered marker, here %1, so the %20 inside the page address
        // is left alone. Texts without %1 skip the call.
        const auto got = Envanter::takeOverAddress(pending.contains("%1") ? pending.arg(fx->port()) : pending);
        // A refused scan comes back without a value and is compared as an empty text.
        QCOMPARE(got.value_or(QString()), address.contains("%1") ? address.arg(fx->port()) : address);
    }

    void takeOver()
    {
        openInventory();
        // Leaves the other tab chosen, so the later return to "devral" must come from the
        // take-over and not from the opening state.
        QVERIFY(app->stage().tapNamed("devret_btn"));
        QVERIFY(loaded("inventory-list", 2));
        returnFromScanner(card("3", "Projeksiyon Cihazı") + "~reg-id=10101");
        QCOMPARE(app->shownScreens(), (QStringList{"Envanter", "DialogInputText"}));
        QCOMPARE(Dialog_db::title, "Envanter");
        QCOMPARE(Dialog_db::msg, "Zimmete geçirmeden önce bir not ekle");
        QCOMPARE(Dialog_db::yesBtnName, "Zimmete Geçir");
        QCOMPARE(Dialog_db::noBtnName, "İptal Et");
        QCOMPARE(dialog()->field()->text(), "");
        QTest::keyClicks(dialog()->field()->widget(), "Kutusu 1+1 tam");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // The scan is used up by the answer; otherwise the next return to the screen would ask for
        // a note again.
        QVERIFY(User_db::envanter_send_data.isEmpty());

        // The page opens under the bar with the own number and the note, encoded.
        QCOMPARE(webLog.value(0), "create");
        // The page fills the width and starts beneath the navigation bar, so the bar's back icon
        // stays within reach.
        QCOMPARE(webLog.value(1), QString("rect 0,%1 540x%2").arg(int(App::navigation_height)).arg(960 - int(App::navigation_height)));
        const QUrl page = RecordingWebView::live().constLast()->page();
        // FullyEncoded keeps the escapes visible for the comparison. The + of the note has to
        // travel as %2B, as a plain one is often read as a space in a query.
        QCOMPARE(page.toString(QUrl::FullyEncoded),
                 card("3", "Projeksiyon Cihazı") + "~reg-id=10101~not=Kutusu%201%2B1%20tam");
        QVERIFY(app->stage().findVisible("karekod_btn"));
        // The device's back key leaves the page open.
        app->back();
        QCOMPARE(RecordingWebView::live().size(), 1);

        // The page completes the take-over: the item is now the staff member's.
        const QString body = fetch(page);
        QVERIFY2(body.contains("Projeksiyon Cihazı zimmetinize geçirildi."), qPrintable(body));
        QVERIFY(body.contains("Kutusu 1+1 tam"));

        // The back icon closes the page and loads "Devir Alınan", whatever was chosen before.
        QVERIFY(app->stage().tapNamed("back_btn"));
        QVERIFY(RecordingWebView::live().isEmpty());
        QVERIFY(loaded("inventory-list", 3));
        QCOMPARE(fx->lastRequest("inventory-list").value("filter"), "0");
        QCOMPARE(screen()->tabBar()->selected(), "devral");
        // Waits for the row and not just for the request, since the list changes only after the
        // answer has been read.
        QVERIFY(AppHarness::waitFor([&] { return rowTexts().contains("Projeksiyon Cihazı"); }));
        // Its card now has the hand-over with the note.
        const int at = int(rowTexts().indexOf("Projeksiyon Cihazı")) / 2;
        QVERIFY(app->stage().tapNamed(QStringLiteral("btn_%1").arg(at)));
        QVERIFY(AppHarness::waitFor([&] { return screen()->historyList()->isVisible(); }));
        QCOMPARE(texts(screen()->historyList()).mid(0, 1), QStringList{"Mehmet Demir > Ayşe Yılmaz"});
        QVERIFY(texts(screen()->historyList()).contains("Kutusu 1+1 tam"));
    }

    // %1 stands for the card address of item 3. These scans go through the whole screen, where
    // takeOverAddress() checks the function alone.
    void refusedScans_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::newRow("a note of its own") << "%1~not=zorla~reg-id=10101";
        QTest::newRow("another staff member's number") << "%1~reg-id=99999~reg-id=10101";
        QTest::newRow("a plain code") << "INV-7~reg-id=10101";
    }
    void refusedScans()
    {
        QFETCH(QString, pending);
        openInventory();
        returnFromScanner(pending.contains("%1") ? pending.arg(card("3", "Projeksiyon Cihazı")) : pending);
        // Nothing opens; the scan is dropped and the tab loads again.
        QCOMPARE(app->shownScreens(), QStringList{"Envanter"});
        // A refused scan must be dropped too, or each return to the screen would meet it again.
        QVERIFY(User_db::envanter_send_data.isEmpty());
        QVERIFY(webLog.isEmpty());
        QVERIFY(loaded("inventory-list", 2));
        // The next return without a scan loads it once more and asks nothing.
        returnFromScanner(QString());
        QCOMPARE(app->shownScreens(), QStringList{"Envanter"});
        QVERIFY(loaded("inventory-list", 3));
    }

    void cancelledNote()
    {
        openInventory();
        returnFromScanner(card("3", "Projeksiyon Cihazı") + "~reg-id=10101");
        // Cancelling ends the take-over: the scan is forgotten and no web view is created.
        QVERIFY(app->stage().tapNamed("no_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"Envanter"});
        QVERIFY(webLog.isEmpty());
        QVERIFY(User_db::envanter_send_data.isEmpty());
        // The next cancelled scan reloads instead of asking for a note again.
        returnFromScanner(QString());
        QCOMPARE(app->shownScreens(), QStringList{"Envanter"});
        QVERIFY(loaded("inventory-list", 2));
        // The page of the service was never asked for.
        QVERIFY(fx->requests("qrreader").isEmpty());
    }

    void signOutForgetsTheRows()
    {
        openInventory();
        QVERIFY(app->stage().tapNamed("btn_0"));
        // Signs out with a card still open, so the card and the rows behind it have to go
        // together.
        app->raise("OturumuKapat");
        QVERIFY(!screen()->isVisible());
        QVERIFY(!screen()->card());
        QVERIFY(User_db::envanter_ar.isEmpty());
        // Shown directly instead of through the menu, so no new load hides what the sign-out left
        // behind in the screen.
        screen()->setVisible(true);
        QVERIFY(!app->stage().findVisible("btn_0"));
        QCOMPARE(screen()->infoText()->text(), "Liste yükleniyor.\n\nLütfen bekleyiniz.");
        screen()->setVisible(false);
    }

    void screenshots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void screenshots()
    {
        QFETCH(QSize, size);
        openInventory(size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QVERIFY(QFileInfo::exists(app->savePng("inventory-list-" + tag)));
        QImage img = app->stage().grabImage();
        // Four units above the lower edge, close to the left and right sides: one point in each
        // tab, clear of its label. The left tab is the chosen one after opening.
        QCOMPARE(pixelAt(img, px(10), App::height - px(4)), QRgb(SelfServiceTabBar::SELECTED_FILL));
        QCOMPARE(pixelAt(img, App::width - px(10), App::height - px(4)), QRgb(SelfServiceTabBar::REST_FILL));
        QCOMPARE(pixelAt(img, px(10), App::navigation_height + px(TabMenuLoader::HEIGHT / 2)), QRgb(0xF8F8F8));

        QVERIFY(app->stage().tapNamed("btn_0"));
        auto *qr = qobject_cast<ImageUpload *>(app->stage().findVisible("qr_picture"));
        QVERIFY(qr);
        // Placed, the picture shows at full alpha.
        QVERIFY(AppHarness::waitFor([&] { return qr->pictureHolder() && qr->pictureHolder()->alpha() > 0.99; }));
        QVERIFY(AppHarness::waitFor([&] { return screen()->historyList()->isVisible(); }));
        QVERIFY(QFileInfo::exists(app->savePng("inventory-card-" + tag)));
        // Taken again, since the earlier image shows the list without the card.
        img = app->stage().grabImage();
        // The card covers the tab bar; the QR code has dark modules and light ones.
        QCOMPARE(pixelAt(img, px(10), App::height - px(4)), QRgb(0xFFFFFF));
        const QRectF box = qr->mapRectToScene(qr->contentRect());
        int dark = 0;
        // Reads 39 points along the diagonal of the picture, leaving out both ends.
        for (int i = 1; i < 40; ++i) {
            const QRgb p = pixelAt(img, box.left() + box.width() * i / 40, box.top() + box.height() * i / 40);
            // The comparison counts as 1 or 0, so dark ends up as the number of points with a grey
            // value under 80.
            dark += qGray(p) < 80;
        }
        // Between 4 and 35 dark points of the 39 pass. A blank picture gives too few and a solid
        // dark one too many, without tying the test to one exact code.
        QVERIFY2(dark > 3 && dark < 36, qPrintable(QString::number(dark)));
    }
};

QTEST_MAIN(TestInventory)
#include "tst_inventory.moc"
