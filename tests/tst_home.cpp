// The home screen end to end against the stand-in service: the grid of the account's tiles, the
// attendance-warning badge, taps on tiles and tabs, sign-out, the photo and zone picture, and the
// location reports from a source the test drives on the app clock.

#include "support/AppHarness.h"
#include "support/ServiceTest.h"
#include "support/FakeLocation.h"
#include "StartProject.h"
#include "component/FlatLayers.h"
#include "component/ScrollList.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/Location.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/AnaSayfa.h"
#include "screens/Login.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/list/MenuList.h"
#include "screens/listClip/MenuListClip.h"
#include "settings/App.h"
#include "utils/AppSharedObject.h"
#include "utils/ImageUpload.h"

#include <QtTest>

namespace {

const QString kEveryTile = QStringLiteral("111111111111111");

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

} // namespace

class TestHome : public DeviceTest {
    Q_OBJECT

    AnaSayfa *home() const { return qobject_cast<AnaSayfa *>(app->screen("AnaSayfa")); }
    MenuList *grid() const { return home()->menuList(); }
    AlertDialog *alertDialog() const { return qobject_cast<AlertDialog *>(app->screen("AlertDialog")); }

    MenuListClip *tile(int id) const
    {
        for (MenuListClip *t : grid()->tiles()) {
            if (t->tileId() == id)
                return t;
        }
        return nullptr;
    }

    // Boots with the demo account stored; flags, when given, are the rights the check grants.
    void bootHome(QSize size = QSize(540, 960), const QString &flags = QString())
    {
        if (!flags.isNull())
            answerWith("get-ip", QStringLiteral("10.0.0.21~%1~0~0").arg(flags));
        app = std::make_unique<AppHarness>(size);
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY2(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }),
                 qPrintable(app->shownScreens().join(',')));
    }

    // A module opened and closed: the home screen is shown once more.
    void showAgain()
    {
        app->raise("MenuTakvimStart");
        app->raise("TakvimClose");
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
    }

    void signInThroughLogin(const ServiceFixture::Account &account)
    {
        auto *login = qobject_cast<Login *>(app->screen("Login"));
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        QTest::keyClicks(login->userField()->widget(), account.username);
        QTest::keyClicks(login->passwordField()->widget(), account.password);
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
    }

    QPointF centreOf(MenuListClip *t) const
    {
        const double cell = App::width / grid()->columns();
        return t->mapToScene(QPointF(cell / 2, cell / 2));
    }

    // What the zone layer shows now, kept or not, on whole pixels as the stage shows it.
    QImage zoneShown() const
    {
        FlatLayers *layer = home()->zoneLayer();
        const QRect area = layer->boundingRect().toAlignedRect();
        QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::black);
        QPainter p(&out);
        p.translate(-area.topLeft());
        layer->paint(&p, nullptr, nullptr);
        p.end();
        return out;
    }
    // True when the kept picture is what drawing the layers as they are now gives.
    bool zoneUpToDate() const
    {
        const QImage kept = zoneShown();
        home()->zoneLayer()->layersChanged();
        return kept == zoneShown();
    }

    void saveShot(const QString &name)
    {
        QVERIFY(QDir().mkpath(QStringLiteral(TESTS_OUTPUT_DIR)));
        QVERIFY(app->stage().grabImage().save(QStringLiteral(TESTS_OUTPUT_DIR "/") + name + QStringLiteral(".png")));
    }

private slots:
    void init() { QVERIFY(startService(800)); }
    void cleanup()
    {
        stopService();
        platform::FrameTicker::instance().setManual(false);
        QLocale::setDefault(QLocale::c());
    }

    void gridLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<double>("height"); // design pixels
        QTest::newRow("640x1136, nine tiles in three rows") << QSize(640, 1136) << "001111111110000" << range(2, 10) << 3
                                                            << false << 766.0;
        QTest::newRow("640x1136, ten tiles scroll") << QSize(640, 1136) << "001111111110010" << (range(2, 10) << 13) << 3
                                                    << true << 4 * 640.0 / 3 + 20;
        QTest::newRow("landscape, eight tiles in two rows of four") << QSize(1136, 640) << "001111111100000" << range(2, 9)
                                                                    << 4 << true << 2 * 1136.0 / 4 + 20;
        QTest::newRow("no enabled tile") << QSize(640, 1136) << "000000000000000" << QList<int>{} << 3 << false << 766.0;
    }
    void gridLayout()
    {
        QFETCH(QSize, size);
        QFETCH(QString, flags);
        QFETCH(QList<int>, ids);
        QFETCH(int, columns);
        QFETCH(bool, scrolls);
        QFETCH(double, height);
        bootHome(size, flags);
        QCOMPARE(grid()->tileIds(), ids);
        QCOMPARE(grid()->columns(), columns);
        QCOMPARE(grid()->scroller() != nullptr, scrolls);
        QVERIFY2(qAbs(grid()->gridHeight() / App::scale - height) < 0.5, qPrintable(QString::number(grid()->gridHeight())));
        QCOMPARE(grid()->y(), 350 * App::scale);
        // Cells are filled left to right, a disabled tile leaving no gap.
        const double cell = App::width / columns;
        const QList<MenuListClip *> tiles = grid()->tiles();
        for (int i = 0; i < tiles.size(); ++i) {
            QCOMPARE(tiles.at(i)->pos(), QPointF((i % columns) * cell, (i / columns) * cell));
            QCOMPARE(tiles.at(i)->name(), QStringLiteral("menu%1").arg(tiles.at(i)->index()));
        }
    }

    void badge_data()
    {
        QTest::addColumn<QString>("answer"); // null: the demo branch answers
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown"); // "" = no badge
        QTest::newRow("demo data: two open warnings") << QString() << kEveryTile << 2 << "2";
        QTest::newRow("three rows") << "7~Geç Giriş~a|8~Eksik Çıkış~b|9~Geç Giriş~c|" << kEveryTile << 3 << "3";
        QTest::newRow("empty answer hides the badge") << "" << kEveryTile << 0 << "";
        QTest::newRow("last row without its bar counts one fewer") << "7~a~b|8~c~d" << kEveryTile << 1 << "1";
        QTest::newRow("120 rows, unshortened") << QString("1~a~b|").repeated(120) << kEveryTile << 120 << "120";
        QTest::newRow("attendance tile off: count kept, no badge")
            << "7~a~b|8~c~d|" << "001111110110000" << 2 << "";
    }
    void badge()
    {
        QFETCH(QString, answer);
        QFETCH(QString, flags);
        QFETCH(int, count);
        QFETCH(QString, shown);
        if (!answer.isNull())
            answerWith("pdks-getexcuse", answer);
        bootHome(QSize(540, 960), flags);
        QVERIFY(fx->waitForRequests("pdks-getexcuse"));
        QCOMPARE(fx->lastRequest("pdks-getexcuse").value("reg-id"), "10101");
        QCOMPARE(fx->lastRequest("pdks-getexcuse").value("st"), "2");
        QVERIFY(AppHarness::waitFor([&] { return Menu_db::tile(Menu_db::PDKS_TILE)->count == count; }));
        QTest::qWait(50);
        QCOMPARE(Menu_db::tile(Menu_db::PDKS_TILE)->count, count);
        QCOMPARE(Menu_db::tile(9)->count, 0);
        if (!answer.isNull())
            QCOMPARE(User_db::pdks_2_log, answer);
        MenuListClip *pdks = tile(Menu_db::PDKS_TILE);
        QCOMPARE(pdks != nullptr, flags.at(Menu_db::PDKS_TILE) == QLatin1Char('1'));
        if (pdks) {
            QCOMPARE(pdks->badgeShown(), !shown.isEmpty());
            if (!shown.isEmpty())
                QCOMPARE(pdks->badgeText(), shown);
        }
        if (MenuListClip *expenses = tile(9))
            QVERIFY(!expenses->badgeShown());
    }

    void badgeFailureKeepsTheCount_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("answer");
        QTest::newRow("connection closed") << "close" << QString();
        QTest::newRow("HTTP 500") << "http500" << QString();
        QTest::newRow("refused: r=x") << "" << "r=x";
    }
    void badgeFailureKeepsTheCount()
    {
        QFETCH(QString, fault);
        QFETCH(QString, answer);
        answerWith("pdks-getexcuse", "1~a~b|2~c~d|3~e~f|");
        bootHome();
        QVERIFY(AppHarness::waitFor([&] { return tile(Menu_db::PDKS_TILE)->badgeText() == "3"; }));
        if (!fault.isEmpty())
            fx->setFault("pdks-getexcuse", fault);
        else
            answerWith("pdks-getexcuse", answer);
        showAgain();
        QVERIFY(fx->waitForRequests("pdks-getexcuse", 2));
        QTest::qWait(150);
        QCOMPARE(Menu_db::tile(Menu_db::PDKS_TILE)->count, 3);
        QVERIFY(tile(Menu_db::PDKS_TILE)->badgeShown());
        QVERIFY(!alertDialog()->isOpen());
    }

    void taps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("visits tile") << "menu2" << QStringList{"Takvim"};
        QTest::newRow("attendance tile") << "menu8" << QStringList{"GirisCikis"};
        QTest::newRow("expenses tile") << "menu9" << QStringList{"Harcamalar"};
        QTest::newRow("reference tile in election mode") << "menu10" << QStringList{"Secim"};
        QTest::newRow("agenda tab") << "ajanda_btn" << QStringList{"Ajanda"};
        QTest::newRow("notifications tab") << "bildirim_btn" << QStringList{"Uyari"};
        QTest::newRow("own photo") << "profil_btn" << QStringList{"Hesabim"};
    }
    void taps()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, shown);
        bootHome();
        QVERIFY(app->stage().tapNamed(name));
        QCOMPARE(app->shownScreens(), shown);
    }

    void tileNavigationIds()
    {
        const QStringList expected{"AccountStart",        "MenuAjandaStart",      "MenuTakvimStart",    "MenuRaporStart",
                                   "MenuGorevStart",      "MenuEtkilesimStart",   "MenuEnvanterStart",  "MenuIzinStart",
                                   "MenuGirisStart",      "MenuHarcamalarStart",  "MenuReferanslarStart", "MenuUyariStart",
                                   "MenuAnahtarUyeStart", "MenuSandikStart",      "MenuZimmetStart"};
        for (int id = 0; id < expected.size(); ++id)
            QCOMPARE(AnaSayfa::menuNavigationId(id), expected.at(id));
        QCOMPARE(AnaSayfa::menuNavigationId(15), "");
        QCOMPARE(AnaSayfa::menuNavigationId(-1), "");
    }

    void signOutQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("storedId");
        QTest::newRow("Vazgeç only closes it") << "no_btn" << QStringList{"AnaSayfa"} << "101";
        QTest::newRow("Oturumu Kapat signs out") << "yes_btn" << QStringList{"Login"} << "";
    }
    void signOutQuestion()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        QFETCH(QString, storedId);
        bootHome();
        QVERIFY(app->stage().tapNamed("oturumuKapat_btn"));
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Oturumu kapatmak istediğinizden emin misiniz?");
        QCOMPARE(Alert::yesBtnName, "Oturumu Kapat");
        QCOMPARE(Alert::noBtnName, "Vazgeç");
        QVERIFY(app->stage().tapNamed(button));
        QCOMPARE(app->shownScreens(), shown);
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), storedId);
    }

    void dragsAndThrowsRaiseNothing()
    {
        platform::FrameTicker::instance().setManual(true);
        bootHome(QSize(640, 1136), "001111111110010");
        ScrollList *scroll = grid()->scroller();
        QVERIFY(scroll);
        auto &stage = app->stage();

        // A drag that starts and ends on a tile.
        const QPointF start = centreOf(tile(5));
        stage.press(start);
        for (int step = 1; step <= 6; ++step) {
            now += 16;
            stage.move(start - QPointF(0, 20 * step));
        }
        now += 16;
        stage.release(start - QPointF(0, 120));
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        QVERIFY(scroll->isMoving);

        // The throw is under way: a tap stops it and opens nothing.
        now += 16;
        platform::FrameTicker::instance().advance();
        stage.tap(centreOf(tile(2)));
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});

        // With the grid at rest a tap opens the tile.
        now += 50;
        stage.tap(centreOf(tile(2)));
        QCOMPARE(app->shownScreens(), QStringList{"Takvim"});
    }

    void gridRebuiltOnlyForOtherRights()
    {
        bootHome();
        const QList<MenuListClip *> first = grid()->tiles();
        QVERIFY(AppHarness::waitFor([&] { return tile(Menu_db::PDKS_TILE)->badgeText() == "2"; }));
        showAgain();
        QCOMPARE(grid()->tiles(), first);

        app->raise("OturumuKapat");
        QVERIFY2(!tile(Menu_db::PDKS_TILE)->badgeShown(), "the badge outlives the session it was counted for");
        signInThroughLogin(ServiceFixture::personel());
        QCOMPARE(grid()->tileIds(), (QList<int>{2, 3, 4, 7, 8, 10}));
        const QList<MenuListClip *> personel = grid()->tiles();

        app->raise("OturumuKapat");
        signInThroughLogin(ServiceFixture::personel());
        QCOMPARE(grid()->tiles(), personel);
    }

    void photoAndZonePicture()
    {
        bootHome();
        QVERIFY(fx->waitForRequests("zone"));
        QCOMPARE(fx->lastRequest("zone").path, "images/zone/34.jpg");
        QVERIFY(fx->waitForRequests("picture"));
        QCOMPARE(fx->lastRequest("picture").path, "images/rerudaze/101.jpg");
        const auto loaded = [](ImageUpload *p) {
            return p && p->pictureHolder() && p->pictureHolder()->width() > 0 && p->pictureHolder()->alpha() > 0;
        };
        ImageUpload *zone = home()->zonePicture();
        QVERIFY(AppHarness::waitFor([&] { return loaded(zone); }));
        QCOMPARE(zone->pictureHolder()->width(), App::width);
        QCOMPARE(zone->pictureHolder()->y(), App::height - 480 * App::scale);

        // Each show fetches the photo again; the zone picture is made once for the zone.
        QVERIFY(AppHarness::waitFor([&] { return loaded(home()->photos().last()); }));
        ImageUpload *firstPhoto = home()->photos().last();
        fx->setFault("picture", "close");
        showAgain();
        QVERIFY(fx->waitForRequests("picture", 2));
        QTest::qWait(100);
        QVERIFY2(home()->photos().contains(firstPhoto), "a photo that failed to load took the earlier one away");
        fx->clearFaults();
        showAgain();
        QVERIFY(fx->waitForRequests("picture", 3));
        QVERIFY(AppHarness::waitFor([&] { return loaded(home()->photos().last()) && home()->photos().size() == 2; }));
        showAgain();
        QVERIFY(home()->photos().size() <= 2);
        QCOMPARE(fx->requests("zone").size(), 1);
        QCOMPARE(home()->zonePicture(), zone);

        // Sign-out leaves no photo behind; another zone gets its own picture.
        app->raise("OturumuKapat");
        QVERIFY(home()->photos().isEmpty());
        signInThroughLogin(ServiceFixture::personel());
        QCOMPARE(home()->zonePictureZone(), "35");
        QVERIFY(fx->waitForRequests("zone", 2));
        QCOMPARE(fx->lastRequest("zone").path, "images/zone/35.jpg");
        QCOMPARE(fx->lastRequest("picture").path, "images/rerudaze/105.jpg");
    }

    void zoneLayerFollowsItsPicture()
    {
        const auto loaded = [](ImageUpload *p) {
            return p && p->pictureHolder() && p->pictureHolder()->width() > 0 && p->pictureHolder()->alpha() > 0;
        };
        const auto white = [](const QImage &image) {
            if (image.isNull())
                return false;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    // The fade's blending rounds a little below white.
                    if (qRed(p) < 248 || qGreen(p) < 248 || qBlue(p) < 248)
                        return false;
                }
            }
            return true;
        };
        // No picture yet: the veil and the fade over white.
        fx->setFault("zone", "close");
        bootHome();
        QVERIFY(fx->waitForRequests("zone"));
        QVERIFY(white(zoneShown()));
        QVERIFY(zoneUpToDate());

        // Another zone: its picture, once it comes, and nothing of the one before.
        fx->clearFaults();
        app->raise("OturumuKapat");
        signInThroughLogin(ServiceFixture::personel());
        QVERIFY(AppHarness::waitFor([&] { return loaded(home()->zonePicture()); }));
        QVERIFY(zoneUpToDate());
        const QImage izmir = zoneShown();
        QVERIFY(!white(izmir));

        app->raise("OturumuKapat");
        signInThroughLogin(ServiceFixture::demo());
        QCOMPARE(home()->zonePictureZone(), "34");
        QVERIFY(AppHarness::waitFor([&] { return loaded(home()->zonePicture()); }));
        QVERIFY(zoneUpToDate());
        QVERIFY(zoneShown() != izmir);

        // Back to the first zone: its picture again, now from the run's cache.
        app->raise("OturumuKapat");
        signInThroughLogin(ServiceFixture::personel());
        QVERIFY(AppHarness::waitFor([&] { return loaded(home()->zonePicture()); }));
        QVERIFY(zoneUpToDate());
        QCOMPARE(zoneShown(), izmir);
    }

    void locationReports()
    {
        // A comma-decimal locale must not leak into what is sent.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        location->latitude = 39.925533;
        location->longitude = 32.866287;
        bootHome();
        QVERIFY(AppHarness::waitFor([&] { return location->interval() == 500; }));
        QCOMPARE(location->permissionRequests, 1);
        QVERIFY(fx->requests("update-info").isEmpty());

        now += 499;
        QCOMPARE(location->tick(), 0);
        now += 1;
        QCOMPARE(location->tick(), 1);
        QVERIFY(fx->waitForRequests("update-info"));
        const LoggedRequest first = fx->lastRequest("update-info");
        QCOMPARE(first.value("id"), "101");
        QCOMPARE(first.value("lat"), "39.925533");
        QCOMPARE(first.value("long"), "32.866287");
        QCOMPARE(User_db::LATITUDE, "39.925533");
        QCOMPARE(User_db::LONGITUDE, "32.866287");

        QCOMPARE(location->interval(), 120000);
        now += 119999;
        QCOMPARE(location->tick(), 0);
        now += 1;
        QCOMPARE(location->tick(), 1);
        QVERIFY(fx->waitForRequests("update-info", 2));

        // Later shows start nothing new.
        showAgain();
        QTest::qWait(50);
        QCOMPARE(location->permissionRequests, 1);
        QCOMPARE(location->sourcesMade, 1);

        app->raise("OturumuKapat");
        QCOMPARE(location->runningSources(), 0);
        now += 240000;
        QCOMPARE(location->tick(), 0);
        QTest::qWait(150);
        QCOMPARE(fx->requests("update-info").size(), 2);

        // The next staff member's first show starts them again, with the new id.
        signInThroughLogin(ServiceFixture::supervisor());
        QVERIFY(AppHarness::waitFor([&] { return location->interval() == 500; }));
        QCOMPARE(location->permissionRequests, 2);
        now += 500;
        QCOMPARE(location->tick(), 1);
        QVERIFY(fx->waitForRequests("update-info", 3));
        QCOMPARE(fx->lastRequest("update-info").value("id"), "102");
    }

    void locationPermission_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QList<platform::Permission>>("answers");
        QTest::addColumn<int>("startsAtShow"); // 0: never
        QTest::addColumn<int>("asked");        // permission requests after three shows
        using P = platform::Permission;
        QTest::newRow("no location service") << false << QList<P>{} << 0 << 0;
        QTest::newRow("granted at once") << true << QList<P>{} << 1 << 1;
        QTest::newRow("refused twice, granted at the third show") << true << QList<P>{P::Denied, P::Denied} << 3 << 3;
        QTest::newRow("another request under way") << true << QList<P>{P::AlreadyAsking} << 2 << 2;
    }
    void locationPermission()
    {
        QFETCH(bool, supported);
        QFETCH(QList<platform::Permission>, answers);
        QFETCH(int, startsAtShow);
        QFETCH(int, asked);
        location->supported = supported;
        location->answers = answers;
        bootHome();
        for (int show = 1; show <= 3; ++show) {
            if (show > 1)
                showAgain();
            QTest::qWait(30);
            const bool running = startsAtShow != 0 && show >= startsAtShow;
            QCOMPARE(location->runningSources() > 0, running);
            QCOMPARE(home()->locationStarted(), running || !supported);
        }
        QCOMPARE(location->permissionRequests, asked);
        if (startsAtShow == 0) {
            QCOMPARE(location->sourcesMade, 0);
            return;
        }
        now += 500;
        QCOMPARE(location->tick(), 1);
        QVERIFY(fx->waitForRequests("update-info"));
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
        bootHome(size);
        const auto loaded = [](ImageUpload *p) {
            return p && p->pictureHolder() && p->pictureHolder()->width() > 0 && p->pictureHolder()->alpha() > 0;
        };
        QVERIFY(AppHarness::waitFor([&] {
            return loaded(home()->zonePicture()) && !home()->photos().isEmpty() && loaded(home()->photos().last()) &&
                   tile(Menu_db::PDKS_TILE)->badgeShown();
        }));
        saveShot(QStringLiteral("home-%1x%2").arg(size.width()).arg(size.height()));
    }
};

QTEST_MAIN(TestHome)
#include "tst_home.moc"
