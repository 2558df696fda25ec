// The attendance screen end to end against the stand-in service: the tab it opens on, the
// reload of every tab choice, the entry and exit rows with their "-", the excuses, and the
// answer to a warning with what was typed kept when it fails; screenshots.

#include "support/ServiceTest.h"
#include "component/SelfServiceTabBar.h"
#include "component/TabMenuLoader.h"
#include "data/Dialog_db.h"
#include "data/Menu_db.h"
#include "data/SelfServiceAnswers.h"
#include "data/User_db.h"
#include "platform/BusyDialog.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/GirisCikis.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/pdks/GirisListClip.h"
#include "screens/pdks/UyarilarListClip.h"
#include "settings/App.h"

#include <QtTest>

class TestAttendance : public AppTest {
    Q_OBJECT

    GirisCikis *screen() const { return qobject_cast<GirisCikis *>(app->screen("GirisCikis")); }
    DialogInputText *dialog() const { return qobject_cast<DialogInputText *>(app->screen("DialogInputText")); }
    // The rows' holder of the shown tab.
    platform::Node *rows() const { return app->stage().findVisible("rows_mc"); }
    platform::Label *info() const { return qobject_cast<platform::Label *>(app->stage().findVisible("info_txt")); }

    // The demo account on its home screen, its warnings counted.
    void bootHome(QSize size = QSize(540, 960), int warnings = 2)
    {
        QVERIFY(bootApp(size));
        QVERIFY(AppHarness::waitFor([&] { return Menu_db::tile(Menu_db::PDKS_TILE)->count == warnings; }));
    }

    void open(int warnings)
    {
        Menu_db::tile(Menu_db::PDKS_TILE)->count = warnings;
        QVERIFY(app->stage().tapNamed("menu8"));
        QCOMPARE(app->shownScreens(), QStringList{"GirisCikis"});
    }

    void typeExcuse(const QString &text)
    {
        QVERIFY(app->shownScreens().endsWith("DialogInputText"));
        dialog()->field()->setText(QString());
        QTest::keyClicks(dialog()->field()->widget(), text);
    }

private slots:
    void init() { QVERIFY(startService(0)); }
    void cleanup() { stopService(); }

    void opening()
    {
        bootHome();
        // First opening of the run without warnings: the entries and exits.
        open(0);
        QVERIFY(loaded("pdks-log"));
        QCOMPARE(screen()->menu_screen, "giris");
        QCOMPARE(screen()->tabBar()->selected(), "giris");
        const LoggedRequest log = fx->lastRequest("pdks-log");
        QCOMPARE(log.values.mid(0, 3), (ServiceValues{{"do", "pdks-log"}, {"reg-id", "10101"}, {"st", "0"}}));
        QVERIFY(app->stage().findVisible("tab_mc"));
        QVERIFY(!info());

        // With warnings counted on the attendance tile it opens on them, whatever was shown last,
        // and stays there while no other tab is chosen.
        QVERIFY(app->stage().tapNamed("back_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        open(2);
        QVERIFY(loaded("pdks-getexcuse", 3));  // two counts of the home screen, then the tab's
        QCOMPARE(fx->lastRequest("pdks-getexcuse").value("st"), "2");
        QCOMPARE(screen()->tabBar()->selected(), "uyari");
        QVERIFY(app->stage().tapNamed("back_btn"));
        open(0);
        QCOMPARE(screen()->menu_screen, "uyari");

        // The device's back key leaves the screen as it is.
        app->back();
        QCOMPARE(app->shownScreens(), QStringList{"GirisCikis"});
    }

    void tabChoicesReload()
    {
        bootHome();
        open(0);
        QVERIFY(loaded("pdks-log"));
        // The tab already selected loads again.
        QVERIFY(app->stage().tapNamed("giris_btn"));
        QVERIFY(loaded("pdks-log", 2));
        QVERIFY(app->stage().tapNamed("mazaret_btn"));
        QVERIFY(loaded("pdks-getexcuse", 2));
        QCOMPARE(fx->lastRequest("pdks-getexcuse").value("st"), "1");
        QCOMPARE(texts(rows()), (QStringList{"Hastane", "06.05.2024 - Onaylandı"}));
        QCOMPARE(screen()->menu_screen, "mazaret");
        // Only the chosen tab's list shows.
        QVERIFY(screen()->list("mazaret")->isVisible());
        QVERIFY(!screen()->list("giris")->isVisible() && !screen()->list("uyari")->isVisible());
    }

    void replacedListDropsItsAnswer()
    {
        auto calls = std::make_shared<int>(0);
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, "pdks-log", [calls](const ActionRequest &) {
            return ++*calls == 2 ? QStringLiteral("1~ESKI~ESKI~1~1|") : QStringLiteral("2~YENI~YENI~1~1|");
        });
        bootHome();
        open(0);
        QVERIFY(loaded("pdks-log"));
        // The older of two loads of the tab answers last.
        fx->setFault("pdks-log", "delay:300", 1);
        QVERIFY(app->stage().tapNamed("giris_btn"));
        QVERIFY(fx->waitForRequests("pdks-log", 2));
        QVERIFY(app->stage().tapNamed("giris_btn"));
        QVERIFY(loaded("pdks-log", 3));
        QTest::qWait(500);
        QCOMPARE(texts(rows()), (QStringList{"YENI", "YENI"}));
        QCOMPARE(User_db::pdks_0_log, "2~YENI~YENI~1~1|");
        QVERIFY(!platform::BusyDialog::instance()->isShowing());
    }

    void entryExit_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("exit");
        QTest::newRow("both read") << QStringList{"1", "08:41", "17:36", "1", "1"} << "08:41" << "17:36";
        QTest::newRow("same time, entry not read") << QStringList{"1", "12:10", "12:10", "0", "1"} << "-" << "12:10";
        QTest::newRow("same time, exit not read") << QStringList{"1", "08:29", "08:29", "1", "0"} << "08:29" << "-";
        QTest::newRow("same time, both flags on") << QStringList{"1", "09:00", "09:00", "1", "1"} << "09:00" << "09:00";
        QTest::newRow("different times, flags not read") << QStringList{"1", "08:00", "17:00", "0", "0"} << "08:00" << "17:00";
        QTest::newRow("short record") << QStringList{"1"} << "" << "";
    }
    void entryExit()
    {
        QFETCH(QStringList, record);
        QFETCH(QString, entry);
        QFETCH(QString, exit);
        const auto [in, out] = SelfServiceAnswers::entryExit(record);
        QCOMPARE(in, entry);
        QCOMPARE(out, exit);
    }

    void entryRowsFromTheService()
    {
        bootHome();
        open(0);
        QVERIFY(loaded("pdks-log"));
        // The demo's third day has its entry only, the fourth its exit only.
        const QString day3 = QDate::currentDate().addDays(-3).toString(Qt::ISODate) + " 08:29";
        const QString day4 = QDate::currentDate().addDays(-4).toString(Qt::ISODate) + " 12:10";
        const QStringList shown = texts(rows());
        QCOMPARE(shown.mid(4, 4), (QStringList{day3, "-", "-", day4}));
        QCOMPARE(texts(app->stage().findVisible("tab_mc")), (QStringList{"Giriş Tarihi", "Çıkış Tarihi"}));
    }

    void listAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shown");  // the rows' texts
        QTest::addColumn<QString>("status");     // the status text, "" when hidden
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("alert");
        const QString loading = "Liste yükleniyor.\n\nLütfen bekleyiniz.";
        QTest::newRow("empty answer") << "" << QStringList{} << "Kayıt bulunamadı." << false << false;
        // Cut short, or words with no list: no data, as a lost answer.
        QTest::newRow("last record without its bar is cut short")
            << "1~08:00~17:00~1~1|2~09:00~18:00~1~1" << QStringList{} << loading << false << true;
        QTest::newRow("a record whose flag is no flag is skipped")
            << "1~08:00~17:00~1~1|2~09:00~09:00~1~X|" << QStringList{"08:00", "17:00"} << "" << true << false;
        QTest::newRow("short record") << "1~08:00|" << QStringList{"08:00", ""} << "" << true << false;
        QTest::newRow("refusal") << "r=x" << QStringList{} << loading << false << true;
        QTest::newRow("a message, no list") << "Sistem bakımda" << QStringList{} << loading << false << true;
    }
    void listAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        QFETCH(QString, status);
        QFETCH(bool, header);
        QFETCH(bool, alert);
        answerWith("pdks-log", answer);
        bootHome();
        open(0);
        QVERIFY(loaded("pdks-log"));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen() == alert; }));
        if (alert && answer == "r=x") {
            // The service said no: a refusal, not a lost connection.
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, "Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
            QCOMPARE(Alert::yesBtnName, "Tamam");
        } else if (alert) {
            // An answer that does not read is as none.
            QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
        }
        if (alert)
            QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(texts(rows()), shown);
        QCOMPARE(info() ? info()->text() : QString(), status);
        QCOMPARE(app->stage().findVisible("tab_mc") != nullptr, header);
    }

    void excuse()
    {
        bootHome();
        open(2);
        QVERIFY(loaded("pdks-getexcuse", 2));
        QCOMPARE(texts(rows()), (QStringList{"Eksik Çıkış", "15.05.2024 Çarşamba - Çıkış kaydı yok", "BİLDİR", "Geç Giriş",
                                             "13.05.2024 Pazartesi - Giriş 09:47", "BİLDİR"}));
        const QString first = fx->requests("pdks-getexcuse").last().value("reg-id");
        QCOMPARE(first, "10101");
        // The newest warning (id 2) first; its button sends its whole id.
        QVERIFY(app->stage().tapNamed("btn_2_mc"));
        QCOMPARE(Dialog_db::title, "Bildir");
        QCOMPARE(Dialog_db::msg, "Lütfen mazaretinizi bildirin.");
        QCOMPARE(Dialog_db::yesBtnName, "Gönder");
        QCOMPARE(Dialog_db::noBtnName, "Vazgeç");
        typeExcuse("Servis gecikti");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(loaded("pdks-setexcuse"));
        QCOMPARE(fx->lastRequest("pdks-setexcuse").values.mid(0, 4),
                 (ServiceValues{{"do", "pdks-setexcuse"}, {"reg-id", "10101"}, {"id", "2"}, {"comment", "Servis gecikti"}}));
        // The answer is the list still open.
        QCOMPARE(texts(rows()), (QStringList{"Geç Giriş", "13.05.2024 Pazartesi - Giriş 09:47", "BİLDİR"}));

        // "Vazgeç" sends nothing; an empty excuse is sent as it is, and the last one leaves none:
        // the service's answer is then empty, which is the empty list and no failure.
        QVERIFY(app->stage().tapNamed("btn_1_mc"));
        QVERIFY(app->stage().tapNamed("no_btn"));
        QTest::qWait(50);
        QCOMPARE(fx->requests("pdks-setexcuse").size(), 1);
        QVERIFY(app->stage().tapNamed("btn_1_mc"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(loaded("pdks-setexcuse", 2));
        QCOMPARE(fx->lastRequest("pdks-setexcuse").value("comment"), "");
        QVERIFY(AppHarness::waitFor([&] { return info() && info()->text() == "Kayıt bulunamadı."; }));
        QVERIFY(texts(rows()).isEmpty());
        QVERIFY(!alertOpen());

        // Both excuses are now on the excuses tab.
        QVERIFY(app->stage().tapNamed("mazaret_btn"));
        QVERIFY(loaded("pdks-getexcuse", 3));
        QCOMPARE(texts(rows()).count("Onay bekliyor - Servis gecikti") + texts(rows()).count("Onay bekliyor"), 2);
    }

    void idsAreSentWhole()
    {
        answerWith("pdks-getexcuse", "12_3~15.05.2024 Çarşamba~Eksik Çıkış|");
        answerWith("pdks-setexcuse", "7~a~b|8~c~d|");
        bootHome(QSize(540, 960), 1);
        open(1);
        QVERIFY(loaded("pdks-getexcuse", 2));
        QVERIFY(app->stage().tapNamed("btn_12_3_mc"));
        typeExcuse("Rapor");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(loaded("pdks-setexcuse"));
        QCOMPARE(fx->lastRequest("pdks-setexcuse").value("id"), "12_3");
        // Two records replace the list.
        QCOMPARE(texts(rows()), (QStringList{"b", "a", "BİLDİR", "d", "c", "BİLDİR"}));
        auto *row = qobject_cast<UyarilarListClip *>(rows()->parentNode());
        QVERIFY(row);
        QCOMPARE(row->click_id, "12_3");
    }

    void failedExcuseIsOfferedAgain_data()
    {
        QTest::addColumn<QString>("fault");  // "" with the refusal as the answer
        QTest::addColumn<QString>("title");
        QTest::newRow("refused") << "" << "Uyarı";
        // Lost before the service acted: the warnings read back still hold it. (An answer lost after
        // the service acted is read back and found; see the lost-answer suite.)
        QTest::newRow("connection reset") << "drop" << "Bağlantı Sağlanamadı!";
    }
    // An empty answer is no failure: it is the list with no warning left (see excuse()).
    void failedExcuseIsOfferedAgain()
    {
        QFETCH(QString, fault);
        QFETCH(QString, title);
        bootHome();
        open(2);
        QVERIFY(loaded("pdks-getexcuse", 2));
        if (fault.isEmpty())
            answerWith("pdks-setexcuse", "r=x");
        else
            fx->setFault("pdks-setexcuse", fault);
        QVERIFY(app->stage().tapNamed("btn_1_mc"));
        typeExcuse("Trafik kazasi");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("pdks-setexcuse"));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(); }));
        QCOMPARE(Alert::title, title);
        QVERIFY(!platform::BusyDialog::instance()->isShowing());
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // The rows stay, and the same warning offers the typed text again; another one does not.
        QCOMPARE(texts(rows()).count("BİLDİR"), 2);
        QVERIFY(app->stage().tapNamed("btn_2_mc"));
        QCOMPARE(dialog()->field()->text(), "");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(app->stage().tapNamed("btn_1_mc"));
        QCOMPARE(dialog()->field()->text(), "Trafik kazasi");
        QCOMPARE(UyarilarListClip::draft("1"), "Trafik kazasi");
    }

    void signOutForgetsDrafts()
    {
        bootHome();
        open(2);
        QVERIFY(loaded("pdks-getexcuse", 2));
        answerWith("pdks-setexcuse", "r=x");
        QVERIFY(app->stage().tapNamed("btn_1_mc"));
        typeExcuse("Gizli not");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(); }));
        app->raise("OturumuKapat");
        QCOMPARE(UyarilarListClip::draft("1"), QString());
        QVERIFY(!screen()->isVisible());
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
        bootHome(size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        open(2);
        QVERIFY(loaded("pdks-getexcuse", 2));
        QVERIFY(QFileInfo::exists(app->savePng("attendance-warnings-" + tag)));
        QImage img = app->stage().grabImage();
        // The selected third tab is blue, the first pale; the bar is navy; a "BİLDİR" button is blue.
        QCOMPARE(pixelAt(img, App::width * 5 / 6, App::height - px(4)), QRgb(SelfServiceTabBar::SELECTED_FILL));
        QCOMPARE(pixelAt(img, px(10), App::height - px(4)), QRgb(SelfServiceTabBar::REST_FILL));
        QCOMPARE(pixelAt(img, px(10), px(10)), QRgb(0x01295A));
        platform::Node *button = app->stage().findVisible("btn_2_mc");
        QVERIFY(button);
        const QPointF inButton = button->mapToScene(QPointF(px(6), px(6)));
        QCOMPARE(pixelAt(img, inButton.x(), inButton.y()), QRgb(0x007DB7));

        QVERIFY(app->stage().tapNamed("giris_btn"));
        QVERIFY(loaded("pdks-log"));
        QVERIFY(QFileInfo::exists(app->savePng("attendance-entries-" + tag)));
        img = app->stage().grabImage();
        // The pale header under the bar, the white rows under it.
        QCOMPARE(pixelAt(img, px(20), App::navigation_height + px(TabMenuLoader::HEIGHT / 2)), QRgb(0xF8F8F8));
        QCOMPARE(pixelAt(img, px(20), App::navigation_height + px(TabMenuLoader::HEIGHT + 40)), QRgb(0xFFFFFF));
    }
};

QTEST_MAIN(TestAttendance)
#include "tst_attendance.moc"
