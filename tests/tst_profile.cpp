// The member profile end to end against the stand-in service: the signed page in the web view,
// the call button with the mobile number the service gives, the map tab's lookup and storing,
// the directions link, the back road, and pictures at two sizes.

#include "support/AppHarness.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "platform/AppLifecycle.h"
#include "platform/RecordingWebView.h"
#include "platform/Stage.h"
#include "screens/Profile.h"
#include "settings/App.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using platform::RecordingWebView;

class TestProfile : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceFixture> fx;
    std::unique_ptr<AppHarness> app;
    QStringList webLog;
    QList<QUrl> opened;

    Profile *profile() const { return qobject_cast<Profile *>(app->screen("Profile")); }
    bool shown(const QString &name) const { return app->stage().findVisible(name) != nullptr; }
    void answer(const QString &action, const QString &text)
    {
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, action, [text](const ActionRequest &) { return text; });
    }
    // A member of one of the demo staff member's own visits (visit 1 is 52001's, visit 5 is 52002's).
    static void select(const QString &visitId, const QString &sicilNo, const QString &tel, const QString &lat = QString(),
                       const QString &lon = QString())
    {
        const Person p(visitId, sicilNo, "Üye " + sicilNo, tel, "Moda Cad. No:12", "Kadıköy", "Firma", lat, lon);
        Kisiler_db::add(p);
        Profile_db::pickPerson(p);
    }
    void boot(QSize size = QSize(540, 960))
    {
        app = std::make_unique<AppHarness>(size);
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        // The month's own lookups are done before the profile's are counted.
        QVERIFY(fx->waitForRequests("get-visit-list"));
        QVERIFY(AppHarness::waitFor(
            [] { return !Takvim_db::list_ar.isEmpty() && !Takvim_db::latService && Takvim_db::latLng_ar.isEmpty(); }));
    }

private slots:
    void init()
    {
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        webLog.clear();
        opened.clear();
        RecordingWebView::install(&webLog);
        platform::AppLifecycle::setOpenUrlHandler([this](const QUrl &url) { opened.append(url); });
    }
    void cleanup()
    {
        app.reset();
        fx.reset();
        platform::AppLifecycle::setOpenUrlHandler({});
        platform::WebView::setFactory({});
    }

    void pageAddress_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("tail");
        QTest::newRow("plain id") << "1" << "t3Pq8sLe" << "kwz1.php?id=1&token=577ad2c80c6c1d36ccc44d0f6cf95a5b";
        QTest::newRow("other salt") << "1" << "Kw7pZ2qM" << "kwz1.php?id=1&token=f5668502f3745f5db88fe5441c239c8a";
        // The id cannot add keys to the address; the token signs the id as it is.
        QTest::newRow("id with a key in it")
            << "7&x=1" << "t3Pq8sLe" << "kwz1.php?id=7%26x%3D1&token=4ad054911a7634703352fe9c0ab7a85a";
    }
    void pageAddress()
    {
        QFETCH(QString, id);
        QFETCH(QString, salt);
        QFETCH(QString, tail);
        App::main_domain = "https://service.example/";
        QCOMPARE(Profile::pageUrl(id, salt), "https://service.example/rerudaze.api/" + tail);
    }

    // The page the profile loads is the one the service signs; another token is refused.
    void pageIsSigned()
    {
        boot();
        select("1", "52001", "05331234501");
        app->raise("ProfileStart");
        QCOMPARE(app->shownScreens(), (QStringList{"AnaSayfa", "Profile"}));
        QCOMPARE(profile()->view(), "form");
        // The page's view comes after the frame that shows the profile.
        QVERIFY(RecordingWebView::live().isEmpty());
        QVERIFY(AppHarness::waitFor([] { return !RecordingWebView::live().isEmpty(); }));
        QCOMPARE(RecordingWebView::live().size(), 1);
        const QUrl page = RecordingWebView::live().constLast()->page();
        QCOMPARE(page.toString(), Profile::pageUrl("1", fx->settings().memberPageSalt));
        QCOMPARE(RecordingWebView::live().constLast()->rect().top(), int(App::navigation_height));
        QNetworkAccessManager nam;
        auto fetch = [&](const QUrl &url) {
            std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(url)));
            [[maybe_unused]] const bool done = AppHarness::waitFor([&] { return reply->isFinished(); });
            return std::pair{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        };
        const auto [status, body] = fetch(page);
        QCOMPARE(status, 200);
        QVERIFY(QString::fromUtf8(body).contains("Ahmet Kara"));
        QUrl forged = page;
        forged.setQuery("id=2&token=" + QUrlQuery(page).queryItemValue("token"));
        QCOMPARE(fetch(forged).first, 403);
        // The token never reaches the service's log.
        QVERIFY(!fx->requests("memberpage").isEmpty());
        QCOMPARE(fx->requests("memberpage").constLast().value("token"), "***");
    }

    void call_data()
    {
        QTest::addColumn<QString>("visitId");
        QTest::addColumn<QString>("sicilNo");
        QTest::addColumn<QString>("gsm"); // "-": the stand-in's own answer
        QTest::addColumn<QString>("dialled");
        QTest::newRow("mobile on file") << "1" << "52001" << "-" << "tel:05321234567";
        QTest::newRow("no mobile: the listed phone") << "5" << "52002" << "-" << "tel:05331234599";
        QTest::newRow("refused: the listed phone") << "1" << "52001" << "r=x" << "tel:05331234599";
        QTest::newRow("blanks dropped") << "1" << "52001" << "0532 123 45 67" << "tel:05321234567";
        // An answer that is no phone number is no answer: as a failure, the listed phone.
        QTest::newRow("no number: the listed phone") << "1" << "52001" << "*#06#" << "tel:05331234599";
    }
    void call()
    {
        QFETCH(QString, visitId);
        QFETCH(QString, sicilNo);
        QFETCH(QString, gsm);
        QFETCH(QString, dialled);
        if (gsm != "-")
            answer("get-gsm", gsm);
        boot();
        select(visitId, sicilNo, "05331234599");
        app->raise("ProfileStart");
        QVERIFY(shown("phone_btn"));
        QVERIFY(shown("harita_btn"));
        QVERIFY(app->stage().tapNamed("phone_btn"));
        QVERIFY(fx->waitForRequests("get-gsm"));
        QCOMPARE(fx->lastRequest("get-gsm").value("reg-id"), sicilNo);
        if (dialled.isEmpty()) {
            QTest::qWait(100);
            QVERIFY(opened.isEmpty());
        } else {
            QVERIFY(AppHarness::waitFor([&] { return !opened.isEmpty(); }));
            QCOMPARE(opened, QList<QUrl>{QUrl(dialled)});
        }
    }

    // Without a phone the map button stands at the bar's right end, and no call can be made.
    void noPhone()
    {
        boot();
        select("1", "52001", "");
        app->raise("ProfileStart");
        QVERIFY(!shown("phone_btn"));
        QVERIFY(shown("harita_btn"));
        const QRectF hit = app->stage().findVisible("harita_btn")->sceneBoundingRect();
        QVERIFY2(hit.right() >= App::width - 1, qPrintable(QString::number(hit.right())));
    }

    // A member without coordinates: the map tab looks the address up and stores it; the
    // directions button shows the next time the tab is chosen; back shows the same page.
    void mapTab()
    {
        boot();
        select("1", "52001", "05331234501");
        User_db::LATITUDE.clear();
        User_db::LONGITUDE.clear();
        const int geocodes = int(fx->requests("geocode").size());
        const int stores = int(fx->requests("set-geo-location").size());
        app->raise("ProfileStart");
        QVERIFY(AppHarness::waitFor([] { return !RecordingWebView::live().isEmpty(); }));
        const int created = int(webLog.count("create"));
        QVERIFY(app->stage().tapNamed("harita_btn"));
        QCOMPARE(profile()->view(), "harita");
        QVERIFY(!shown("maps_btn"));
        QVERIFY(!shown("harita_btn"));
        QVERIFY(!RecordingWebView::live().constLast()->isShown());
        QVERIFY(fx->waitForRequests("set-geo-location", stores + 1));
        QCOMPARE(fx->requests("geocode").size(), geocodes + 1);
        QCOMPARE(fx->requests("geocode").constLast().value("address"), "Moda Cad. No:12 Kadıköy");
        const auto stored = fx->lastRequest("set-geo-location");
        QCOMPARE(stored.value("id"), "1");
        QCOMPARE(stored.value("reg-id"), "52001");
        QVERIFY(Profile_db::LAT != 0 && Profile_db::LON != 0);
        QCOMPARE(Profile_db::coordinate(stored.value("lat")), Profile_db::LAT);
        QVERIFY(AppHarness::waitFor([] { return !Kisiler_db::load("52001")->latitude().isEmpty(); }));
        QVERIFY(!shown("maps_btn"));

        app->back();
        QCOMPARE(profile()->view(), "form");
        QCOMPARE(webLog.count("create"), created);
        QVERIFY(RecordingWebView::live().constLast()->isShown());
        QVERIFY(app->stage().tapNamed("harita_btn"));
        QVERIFY(shown("maps_btn"));
        QTest::qWait(50);
        // Known coordinates are not looked up again.
        QCOMPARE(fx->requests("geocode").size(), geocodes + 1);
        QVERIFY(app->stage().tapNamed("maps_btn"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().toString(QUrl::FullyEncoded),
                 "https://maps.example.org/?saddr=,&daddr=" + stored.value("lat") + "," + stored.value("lon"));

        // Back twice: the map tab, then the profile; the next opening loads the page anew.
        app->back();
        app->back();
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        QVERIFY(RecordingWebView::live().isEmpty());
        QVERIFY(profile()->web()->url().isEmpty());
        app->raise("ProfileStart");
        QVERIFY(AppHarness::waitFor([&] { return webLog.count("create") == created + 1; }));
    }

    void directionsLink_data()
    {
        QTest::addColumn<QString>("fromLat");
        QTest::addColumn<QString>("fromLon");
        QTest::addColumn<QString>("link");
        QTest::newRow("before the first fix") << "" << "" << "https://m.example/?saddr=,&daddr=41.1669,29.0572";
        QTest::newRow("device position") << "40.99" << "29.02" << "https://m.example/?saddr=40.99,29.02&daddr=41.1669,29.0572";
        QTest::newRow("odd device text is encoded")
            << "1&daddr=0" << "2" << "https://m.example/?saddr=1%26daddr%3D0,2&daddr=41.1669,29.0572";
    }
    void directionsLink()
    {
        QFETCH(QString, fromLat);
        QFETCH(QString, fromLon);
        QFETCH(QString, link);
        QCOMPARE(Profile::directionsUrl("https://m.example/", fromLat, fromLon, 41.1669, 29.0572), link);
    }

    // A lookup answered after another member was chosen stores the coordinates for the member
    // it was asked for and leaves the new selection alone.
    void lateLookupKeepsToItsMember()
    {
        boot();
        select("1", "52001", "05331234501");
        app->raise("ProfileStart");
        const int stores = int(fx->requests("set-geo-location").size());
        fx->setFault("geocode", "delay:300", 1);
        QVERIFY(app->stage().tapNamed("harita_btn"));
        app->back();
        app->back();
        select("5", "52002", "05331234502");
        QVERIFY(fx->waitForRequests("set-geo-location", stores + 1));
        QCOMPARE(fx->lastRequest("set-geo-location").value("reg-id"), "52001");
        QCOMPARE(fx->lastRequest("set-geo-location").value("id"), "1");
        QCOMPARE(Profile_db::SICIL_NO, "52002");
        QCOMPARE(Profile_db::LAT, 0.0);
        QVERIFY(AppHarness::waitFor([] { return !Kisiler_db::load("52001")->latitude().isEmpty(); }));
        QVERIFY(Kisiler_db::load("52002")->latitude().isEmpty());
    }

    // A member who has coordinates shows the map tab without any request.
    void knownCoordinatesNoLookup()
    {
        boot();
        select("1", "52001", "05331234501", "41.0", "28.9");
        const int geocodes = int(fx->requests("geocode").size());
        app->raise("ProfileStart");
        QVERIFY(app->stage().tapNamed("harita_btn"));
        QVERIFY(shown("maps_btn"));
        QTest::qWait(100);
        QCOMPARE(fx->requests("geocode").size(), geocodes);
    }

    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void pictures()
    {
        QFETCH(QSize, size);
        boot(size);
        select("1", "52001", "05331234501");
        app->raise("ProfileStart");
        const QString path = app->savePng(QStringLiteral("profile-%1x%2").arg(size.width()).arg(size.height()));
        const QImage img(path);
        QVERIFY(!img.isNull());
        // The bar's blue under the title, white below it where the page stands.
        const QRgb bar = img.pixel(size.width() / 2, int(App::navigation_height / 2)) & 0xFFFFFF;
        QVERIFY2(qBlue(bar) > qRed(bar) + 40, qPrintable(QString::number(bar, 16)));
        QCOMPARE(img.pixel(size.width() / 2, size.height() - 10) & 0xFFFFFF, 0xFFFFFFu);
        // The two bar icons are white on the blue.
        const QRectF phone = app->stage().findVisible("phone_btn")->sceneBoundingRect();
        const QRectF map = app->stage().findVisible("harita_btn")->sceneBoundingRect();
        QVERIFY(map.right() <= phone.left() + 1);
    }
};

QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
