// The visit store against the stand-in service: the month's visits at each welcome, the
// geocoding of the members without coordinates one at a time, the chamber's events, the
// office's people for appointments, late answers and what sign-out forgets.

#include "support/AppHarness.h"
#include "support/FakeLocation.h"
#include "data/Date_db.h"
#include "data/Kisiler_db.h"
#include "data/Randevu_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "platform/Location.h"
#include "utils/AppSharedObject.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QStringList keys(const LoggedRequest &r)
{
    QStringList out;
    for (const auto &[k, v] : r.values)
        out << k;
    return out;
}

bool queueIdle()
{
    return Takvim_db::latLng_ar.isEmpty() && !Takvim_db::latService;
}

QStringList messages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages << text;
}

} // namespace

class TestVisitStore : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceFixture> fx;
    std::unique_ptr<AppHarness> app;

    // Requests of the address lookup and of the storing, in the order the service saw them.
    QStringList geocodingOrder() const
    {
        QStringList out;
        for (const LoggedRequest &r : fx->requests()) {
            if (r.action == "geocode" || r.action == "set-geo-location")
                out << r.action;
        }
        return out;
    }
    void answer(const QString &action, const QString &text)
    {
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, action, [text](const ActionRequest &) { return text; });
    }
    void bootSignedIn()
    {
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
    }

private slots:
    void init()
    {
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        auto fake = std::make_unique<FakeLocation>();
        fake->supported = false;
        platform::Location::setInstance(std::move(fake));
    }
    void cleanup()
    {
        app.reset();
        fx.reset();
        platform::Location::setInstance(nullptr);
    }

    // The demo month: visits loaded, every member without coordinates looked up and stored,
    // and the next load finds them stored.
    void welcomeFillsAndGeocodes()
    {
        bootSignedIn();
        QVERIFY(fx->waitForRequests("get-visit-list"));
        const LoggedRequest sent = fx->lastRequest("get-visit-list");
        QCOMPARE(keys(sent).mid(0, 3), (QStringList{"do", "term", "id"}));
        QCOMPARE(sent.value("term"), QString::number(Date_db::SELECT_MONTH + 1));
        QCOMPARE(sent.value("id"), "10101");
        QVERIFY(AppHarness::waitFor([] { return !Takvim_db::list_ar.isEmpty(); }));
        for (const VisitRecord &r : std::as_const(Takvim_db::list_ar))
            QVERIFY2(r.fallsOn(Date_db::SELECT_MONTH + 1, r.r_tarih.mid(8, 2).toInt()), qPrintable(r.r_tarih));
        QVERIFY(AppHarness::waitFor(queueIdle, 10000));

        const int lookedUp = int(fx->requests("geocode").size());
        QVERIFY(lookedUp > 0);
        QCOMPARE(fx->requests("set-geo-location").size(), lookedUp);
        static const QRegularExpression degrees(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        for (const VisitRecord &r : std::as_const(Takvim_db::list_ar)) {
            QVERIFY2(degrees.match(r.lat).hasMatch() && degrees.match(r.lon).hasMatch(), qPrintable(r.name));
            QCOMPARE(Kisiler_db::load(r.sicil_no)->latitude(), r.lat);
        }
        const LoggedRequest stored = fx->lastRequest("set-geo-location");
        QCOMPARE(keys(stored).mid(0, 5), (QStringList{"do", "id", "reg-id", "lat", "lon"}));

        // The service keeps them: the next month's load has nobody to look up.
        fx->clearRequests();
        Takvim_db::kisiListService();
        QVERIFY(fx->waitForRequests("get-visit-list"));
        QVERIFY(AppHarness::waitFor([] { return !Takvim_db::list_ar.isEmpty(); }));
        QVERIFY(AppHarness::waitFor(queueIdle));
        QCOMPARE(fx->requests("geocode").size(), 0);
    }

    // Three rows without coordinates, two of one member: three lookups, each after the one
    // before has been stored; a second answer while one is under way waits its turn.
    void oneAtATime()
    {
        // Visits 1 and 4 of the seed are member 52001's, 5 is 52002's.
        answer("get-visit-list", "4~52001~Ahmet Kara~0533~2024-05-01~2024-05-03 09:30:00~3~Moda Cad. No:12~F~Kadıköy~~|"
                                 "5~52002~Fatma Çelik~0533~2024-05-01~2024-05-05 10:00:00~3~Barbaros Bulvarı~F~Beşiktaş~~|"
                                 "1~52001~Ahmet Kara~0533~2024-05-01~2024-05-06 10:00:00~3~Moda Cad. No:12~F~Kadıköy~~|"
                                 "7~52005~İbrahim Öz~0533~2024-05-01~2024-05-09 11:30:00~0~İncirli~F~Bakırköy~41.0~28.87|");
        fx->setFault("geocode", "delay:60");
        bootSignedIn();
        QVERIFY(fx->waitForRequests("geocode"));
        QVERIFY(Takvim_db::latService);
        Takvim_db::kisiListService();
        QVERIFY(fx->waitForRequests("get-visit-list", 2));
        QVERIFY(AppHarness::waitFor(queueIdle, 10000));

        QStringList expected;
        for (int i = 0; i < 6; ++i)
            expected << "geocode" << "set-geo-location";
        QCOMPARE(geocodingOrder(), expected);
        const auto lookups = fx->requests("geocode");
        QCOMPARE(lookups.at(0).value("address"), "Moda Cad. No:12 Kadıköy");
        QCOMPARE(lookups.at(1).value("address"), "Barbaros Bulvarı Beşiktaş");
        // Both visits of the member show the stored place.
        const auto &list = Takvim_db::list_ar;
        QVERIFY(!list.at(0).lat.isEmpty());
        QCOMPARE(list.at(2).lat, list.at(0).lat);
        QCOMPARE(list.at(2).lon, list.at(0).lon);
        QCOMPARE(list.at(3).lat, "41.0");
        QCOMPARE(Kisiler_db::load("52001")->latitude(), list.at(0).lat);
        QCOMPARE(fx->lastRequest("set-geo-location").value("lat"), list.at(0).lat);
    }

    // What the lookup is sent: the address percent-encoded, the key never in a log line.
    void lookupRequest()
    {
        answer("get-visit-list", "4~52001~A~0533~2024-05-01~2024-05-03 09:30:00~3~Moda & Cad.+5 #3 %20~F~Kadıköy~~|");
        messages.clear();
        const auto previous = qInstallMessageHandler(keepMessage);
        bootSignedIn();
        QVERIFY(fx->waitForRequests("set-geo-location"));
        QVERIFY(AppHarness::waitFor(queueIdle));
        qInstallMessageHandler(previous);
        const LoggedRequest sent = fx->lastRequest("geocode");
        QCOMPARE(sent.value("address"), "Moda & Cad.+5 #3 %20 Kadıköy");
        QCOMPARE(sent.value("key"), "***");
        QVERIFY(sent.has("noCache"));
        QVERIFY(!Takvim_db::list_ar.first().lat.isEmpty());
        for (const QString &m : std::as_const(messages))
            QVERIFY2(!m.contains(fx->settings().geocodingKey), qPrintable(m));
    }

    // No host set: nothing is looked up, nothing stored, the queue still drains.
    void noGeocodingHost()
    {
        fx->setGeocodingHost(QString());
        bootSignedIn();
        QVERIFY(AppHarness::waitFor([] { return !Takvim_db::list_ar.isEmpty(); }));
        QVERIFY(AppHarness::waitFor(queueIdle));
        QCOMPARE(fx->requests("geocode").size(), 0);
        QCOMPARE(fx->requests("set-geo-location").size(), 0);
        QVERIFY(std::any_of(Takvim_db::list_ar.cbegin(), Takvim_db::list_ar.cend(),
                            [](const VisitRecord &r) { return r.lat.isEmpty(); }));
    }

    // A refused store and a lookup that finds nothing end their entries; the next one goes on.
    void entriesEndAsNotStored()
    {
        answer("get-visit-list", "4~52001~A~T~C~2024-05-03 09:30:00~3~Nowhere street~F~Yokköy~~|"
                                 "999~52002~B~T~C~2024-05-05 10:00:00~3~Barbaros~F~Beşiktaş~~|"
                                 "1~52001~A~T~C~2024-05-06 10:00:00~3~Moda~F~Kadıköy~~|");
        bootSignedIn();
        QVERIFY(fx->waitForRequests("geocode", 3));
        QVERIFY(AppHarness::waitFor(queueIdle));
        QCOMPARE(fx->requests("geocode").size(), 3);
        // The unknown address stores nothing; visit 999 is nobody's, so the service refuses it.
        QCOMPARE(fx->requests("set-geo-location").size(), 2);
        QVERIFY(Takvim_db::list_ar.at(1).lat.isEmpty());
        QVERIFY(!Takvim_db::list_ar.at(0).lat.isEmpty()); // stored by the third entry
    }

    // Only the answer to the latest request for the month still selected is applied.
    void lateMonthDropped()
    {
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, "get-visit-list", [](const ActionRequest &r) {
            return QStringLiteral("1~52001~ay %1~T~C~2024-%2-05 10:00:00~0~A~F~İ~0~0|")
                .arg(r.value("term"))
                .arg(r.value("term").toInt(), 2, 10, QLatin1Char('0'));
        });
        bootSignedIn();
        QVERIFY(AppHarness::waitFor([] { return !Takvim_db::list_ar.isEmpty(); }));
        const int month = Date_db::SELECT_MONTH;
        const int other = (month + 1) % 12;
        fx->setFault("get-visit-list", "delay:300", 1);
        Takvim_db::kisiListService();
        QVERIFY(fx->waitForRequests("get-visit-list", 2));
        Date_db::SELECT_MONTH = other;
        Takvim_db::kisiListService();
        const QString wanted = "ay " + QString::number(other + 1);
        QVERIFY(AppHarness::waitFor([&] { return Takvim_db::list_ar.first().name == wanted; }));
        QTest::qWait(500);
        QCOMPARE(Takvim_db::list_ar.first().name, wanted);

        // Selected again without a request of its own, the month's late answer is still not taken.
        fx->setFault("get-visit-list", "delay:300", 1);
        Takvim_db::kisiListService();
        Date_db::SELECT_MONTH = month;
        QTest::qWait(500);
        QCOMPARE(Takvim_db::list_ar.first().name, wanted);
    }

    void events()
    {
        bootSignedIn();
        QVERIFY(fx->waitForRequests("eventlist"));
        QCOMPARE(keys(fx->lastRequest("eventlist")).first(), "do");
        QVERIFY(AppHarness::waitFor([] { return Takvim_db::event_ar.size() >= 20; }));
        static const QRegularExpression day(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
        for (const auto &e : std::as_const(Takvim_db::event_ar)) {
            QVERIFY2(day.match(e.tarih).hasMatch(), qPrintable(e.tarih));
            QCOMPARE(e.title, Takvim_db::eventTitle(e.type));
        }
        // A second sign-in replaces them: each event once.
        const auto first = Takvim_db::event_ar;
        Takvim_db::eventsLoader();
        QVERIFY(fx->waitForRequests("eventlist", 2));
        QTest::qWait(200);
        QCOMPARE(Takvim_db::event_ar, first);
    }

    void officePeople()
    {
        bootSignedIn();
        Randevu_db::randevuyaGidilecekKisiListesi();
        QVERIFY(fx->waitForRequests("get-resp-list"));
        const LoggedRequest sent = fx->lastRequest("get-resp-list");
        QCOMPARE(keys(sent).mid(0, 3), (QStringList{"do", "zone", "agent"}));
        QCOMPARE(sent.value("zone"), "34");
        QCOMPARE(sent.value("agent"), "3");
        QVERIFY(AppHarness::waitFor([] { return !Randevu_db::user_ar.isEmpty(); }));
        QCOMPARE(Randevu_db::user_ar,
                 (QList<Randevu_db::User>{{"101", "Ayşe Yılmaz"}, {"102", "Mehmet Demir"}, {"104", "Can Öztürk"}}));
        Randevu_db::randevuyaGidilecekKisiListesi();
        QTest::qWait(100);
        QCOMPARE(fx->requests("get-resp-list").size(), 1);
    }

    // The notes of an earlier run come back at start-up, before anyone signs in.
    void notesRestoredAtStart()
    {
        app = std::make_unique<AppHarness>();
        Takvim_db::not_ar = {{4, "Şube toplantısı", "2024-5-5"}, {1, "", "2024-12-31"}};
        Takvim_db::notSave();
        const auto stored = Takvim_db::not_ar;
        Takvim_db::not_ar.clear();
        AppSharedObject::reset();
        app->boot();
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        QCOMPARE(Takvim_db::not_ar, stored);
        QCOMPARE(Takvim_db::notAdd("yeni"), 5);
    }

    // Sign-out forgets the session's visits, members, people and events and drops what is
    // still on its way; the notes stay.
    void signOutForgets_data()
    {
        QTest::addColumn<QString>("slow"); // the request still under way at sign-out
        QTest::newRow("visits loading") << "get-visit-list";
        QTest::newRow("address being looked up") << "geocode";
        QTest::newRow("coordinates being stored") << "set-geo-location";
        QTest::newRow("events loading") << "eventlist";
        QTest::newRow("people loading") << "get-resp-list";
    }
    void signOutForgets()
    {
        QFETCH(QString, slow);
        fx->setFault(slow, "delay:300");
        bootSignedIn();
        Randevu_db::randevuyaGidilecekKisiListesi();
        Takvim_db::notAdd("Kalır", "2024-5-5");
        QVERIFY(fx->waitForRequests(slow));
        app->raise("OturumuKapat");
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        QTest::qWait(700);
        QVERIFY(Takvim_db::list_ar.isEmpty());
        QVERIFY(Kisiler_db::dict.isEmpty());
        QVERIFY(Takvim_db::event_ar.isEmpty());
        QVERIFY(Randevu_db::user_ar.isEmpty());
        QVERIFY(queueIdle());
        if (slow == "geocode")
            QCOMPARE(fx->requests("set-geo-location").size(), 0);
        // The notes leave memory with the session and stay on the device under the member.
        QVERIFY(Takvim_db::not_ar.isEmpty());
        QCOMPARE(AppSharedObject::load(Takvim_db::notesKey(ServiceFixture::demo().sicilNo)).toList().size(), 1);
    }
};

QTEST_MAIN(TestVisitStore)
#include "tst_visitstore.moc"
