// How requests end when the service misbehaves, and how the facade's touch shield follows the
// requests in flight.

#include "support/CannedPeer.h"
#include "support/ServiceFixture.h"
#include "crypto/PhpCrypto.h"
#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "platform/Stage.h"
#include "settings/App.h"
#include "setup/Scn.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// What one request reported. A count still at 0 means that no event came within the wait, which
// the callers' check for exactly 1 turns into a failed test.
struct Outcome {
    QString type;
    QString item;
    int count = 0;
    // Set when an event arrived while sendData was still on the stack, so before the caller had
    // the chance to go on.
    bool beforeReturn = false;
};

// Sends a login of the demo account and waits for its one outcome.
Outcome login(const QString &url, int waitMs = 10000)
{
    const auto a = ServiceFixture::demo();
    Outcome out;
    bool returned = false;
    auto *request = new PhpData;
    auto record = [&](const DataReturnEvent &e) {
        out.type = e.type;
        out.item = e.item;
        ++out.count;
        out.beforeReturn = out.beforeReturn || !returned;
    };
    // Both signals feed one recorder, so a request that reports success and then an error shows as
    // a count of 2. They are connected before sendData, or an event sent from inside it would be
    // missed.
    QObject::connect(request, &PhpData::dataLoaded, request, record);
    QObject::connect(request, &PhpData::dataError, request, record);
    request->sendData(url, {{"do", "login"}, {"usr", a.username}, {"pwd", a.password}});
    // The recorder reads this flag by reference: up to here an event counts as early, afterwards
    // as one that came through the event loop.
    returned = true;
    (void)QTest::qWaitFor([&] { return out.count > 0; }, waitMs);
    QTest::qWait(50); // a second outcome would show up here
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH.
class TestFaults : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The values it resets are static, so what one test
    // leaves behind, such as the SICIL_NO set in the shield test, would otherwise reach the next.
    void init()
    {
        User_db::SICIL_NO.clear();
        User_db::ZONE.clear();
        Scn::reset();
    }

    void faultModes_data()
    {
        const QString answer = ServiceFixture::demo().loginAnswer();
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        // The exact text expected, except in the "truncate" and "plain" rows: there it is only a
        // label, and faultModes works out the expected text by itself.
        QTest::addColumn<QString>("item");
        QTest::newRow("no fault") << "none" << DataReturnEvent::DATA_LOADED << answer;
        QTest::newRow("refused") << "refused" << DataReturnEvent::DATA_ERROR << QString();
        QTest::newRow("failed secure connection") << "tls" << DataReturnEvent::DATA_ERROR << QString();
        QTest::newRow("hang past the time-out") << "hang" << DataReturnEvent::DATA_ERROR << QString();
        QTest::newRow("connection closed") << "close" << DataReturnEvent::DATA_ERROR << QString();
        QTest::newRow("HTTP 500 page") << "http500" << DataReturnEvent::DATA_ERROR << QString();
        QTest::newRow("delayed") << "delay:300" << DataReturnEvent::DATA_LOADED << answer;
        // An empty body with status 200 counts as a loaded answer, unlike the empty body of a
        // redirect or a 204, which is a failure.
        QTest::newRow("empty 200") << "empty" << DataReturnEvent::DATA_LOADED << QString();
        // The first part of the answer, cut on a character boundary.
        QTest::newRow("truncated") << "truncate" << DataReturnEvent::DATA_LOADED << QStringLiteral("prefix");
        // A plain answer is run through the unscrambler all the same: garbled, not lost.
        QTest::newRow("not scrambled") << "plain" << DataReturnEvent::DATA_LOADED << QStringLiteral("plain");
        // No answer of the service at all: a portal's page, bytes that are no text.
        QTest::newRow("web page with status 200") << "html200" << DataReturnEvent::DATA_ERROR << QString();
        QTest::newRow("a cut inside a letter") << "badutf8" << DataReturnEvent::DATA_ERROR << QString();
        // Each byte restarts the transfer time-out; the deadline from the start still ends it.
        QTest::newRow("a byte every 100 ms, past the time-out") << "trickle:100" << DataReturnEvent::DATA_ERROR << QString();
    }
    void faultModes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(QString, item);
        ServiceFixture fx;
        QVERIFY(fx.start());
        // The rows are built around this value: "delay:300" ends within 1200 ms and loads, while
        // "trickle:100" leaves gaps of only 100 ms, so a time-out that restarts with each byte
        // would not end it.
        fx.setTimeoutMs(1200);
        // Read after start(), and a copy: the scheme swapped in for the "tls" row does not change
        // the setting itself.
        QString url = App::domain;
        if (mode == QLatin1String("refused"))
            url = ServiceFixture::unusedHost() + QStringLiteral("rerudaze.api/service/index.php");
        else if (mode == QLatin1String("tls")) // the plain-HTTP port cannot complete a handshake
            url.replace(QStringLiteral("http://"), QStringLiteral("https://"));
        else
            fx.setFault(QStringLiteral("login"), mode);

        QElapsedTimer clock;
        clock.start();
        const Outcome out = login(url);
        QCOMPARE(out.count, 1);
        // Even a request that fails at once, like the refused one, must report through the event
        // loop and not from inside sendData.
        QVERIFY(!out.beforeReturn);
        QCOMPARE(out.type, type);
        if (mode == QLatin1String("plain")) {
            const QString answer = ServiceFixture::demo().loginAnswer();
            QCOMPARE(out.item, PhpCrypto::decrypt(answer));
            // Without this check the comparison above would also hold if unscrambling left the
            // text as it was, and the row would prove nothing.
            QVERIFY(out.item != answer);
        } else if (mode == QLatin1String("truncate")) {
            const QString answer = ServiceFixture::demo().loginAnswer();
            // The length of the cut is left open: the item must be a non-empty, strictly shorter
            // beginning of the full answer.
            QVERIFY(!out.item.isEmpty() && out.item.size() < answer.size());
            QVERIFY(answer.startsWith(out.item));
        } else {
            QCOMPARE(out.item, item);
        }
        // The elapsed time includes the 50 ms that login() waits for a second outcome, so about
        // 1250 ms is expected and 3000 leaves room for a slow machine.
        if (mode == QLatin1String("hang") || mode.startsWith(QLatin1String("trickle")))
            QVERIFY2(clock.elapsed() < 3000, "the transport time-out must end a hung request");
    }

    void hugeAnswerIsAFailure()
    {
        // A peer that announces an answer far beyond any list: the request gives up at once.
        QTcpServer peer;
        // No port is given, so the system picks a free one. It is read back for the address below.
        QVERIFY(peer.listen(QHostAddress::LocalHost));
        QObject::connect(&peer, &QTcpServer::newConnection, &peer, [&peer] {
            QTcpSocket *socket = peer.nextPendingConnection();
            // Whatever the request says, it gets the same reply: 500000000 bytes announced, four
            // sent, and the connection left open. The failure therefore cannot come from the peer
            // closing early.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 500000000\r\n\r\nr=s~");
            });
        });
        const Outcome out = login(QStringLiteral("http://127.0.0.1:%1/rerudaze.api/service/index.php").arg(peer.serverPort()));
        QCOMPARE(out.count, 1);
        QCOMPARE(out.type, DataReturnEvent::DATA_ERROR);
    }

    // Answers that announce no length (closed by the peer, or in chunks) are counted as they
    // come: past the cap the request fails, under it the rows arrive whole.
    void answersWithoutALength_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("cap"); // 0: the app's own
        QTest::addColumn<bool>("loaded");
        QTest::newRow("100 MB, closed by the peer") << "huge" << qint64(0) << false;
        QTest::newRow("100 MB in chunks") << "chunked" << qint64(0) << false;
        QTest::newRow("300 KB of rows, closed by the peer") << "huge:300000" << qint64(0) << true;
        QTest::newRow("300 KB of rows in chunks") << "chunked:300000" << qint64(0) << true;
        // The cap is inclusive: 1000 bytes at a cap of 1000 still load, and 1001 fail.
        QTest::newRow("at a cap of 1000 bytes") << "huge:1000" << qint64(1000) << true;
        QTest::newRow("one byte past a cap of 1000") << "huge:1001" << qint64(1000) << false;
        QTest::newRow("in chunks, one byte past the cap") << "chunked:1001" << qint64(1000) << false;
    }
    void answersWithoutALength()
    {
        QFETCH(QString, mode);
        QFETCH(qint64, cap);
        QFETCH(bool, loaded);
        ServiceFixture fx;
        QVERIFY(fx.start());
        PhpData::setAnswerCap(cap);
        // The cap is static and would outlive this row. The guard puts back 0, the app's own, even
        // when a failed check leaves the function early.
        auto restore = qScopeGuard([] { PhpData::setAnswerCap(0); });
        fx.setFault(QStringLiteral("login"), mode);
        const Outcome out = login(App::domain, 30000);
        QCOMPARE(out.count, 1);
        QCOMPARE(out.type, loaded ? DataReturnEvent::DATA_LOADED : DataReturnEvent::DATA_ERROR);
        if (!loaded) {
            // The part received before the cap was passed must not be handed on with the error.
            QVERIFY(out.item.isEmpty());
            return;
        }
        // The number after the colon is the body size in bytes: "huge:300000" gives 300000. It is
        // compared with the UTF-8 size, because letters such as ğ and ş take two bytes but count
        // as one in QString::size().
        const qint64 bytes = mode.section(QLatin1Char(':'), 1).toLongLong();
        QCOMPARE(out.item.toUtf8().size(), bytes);
        // Unscrambled, rows as the service wrote them.
        QVERIFY2(out.item.startsWith(QStringLiteral("2026-12-29 10:00~Bildirim 100000: toplantı salonu değişti~100000|")),
                 qPrintable(out.item.left(80)));
    }

    // A redirect goes only where the first address could: https, or http to a loopback host,
    // and for the service never to another scheme, host or port.
    void redirects_data()
    {
        QTest::addColumn<QString>("target"); // "service" / "service by name": the stand-in
        QTest::addColumn<bool>("loaded");
        QTest::newRow("to another port of the same host") << "service" << false;
        QTest::newRow("to another host on the loopback") << "service by name" << false;
        // This address range is reserved for documentation and .invalid never resolves, so these
        // two rows cannot reach a real server even if the redirect were followed.
        QTest::newRow("to plain http off the loopback") << "http://192.0.2.1:8080/" << false;
        QTest::newRow("to https on another host") << "https://service.invalid/" << false;
    }
    void redirects()
    {
        QFETCH(QString, target);
        QFETCH(bool, loaded);
        ServiceFixture fx;
        // The service runs without a fault and could answer the login, so a redirect wrongly
        // followed to it would show as a loaded answer and as a logged request.
        QVERIFY(fx.start());
        CannedPeer peer;
        QVERIFY(peer.start());
        if (target == QLatin1String("service"))
            target = fx.host();
        else if (target == QLatin1String("service by name"))
            target = QStringLiteral("http://localhost:%1/").arg(fx.port());
        peer.redirectTo(target);
        const Outcome out = login(peer.root() + QStringLiteral("rerudaze.api/service/index.php"));
        // The peer must be asked once, which shows that the redirect was really served; the last
        // check then shows that the service never saw the login.
        QCOMPARE(peer.requests(), 1);
        QCOMPARE(out.count, 1);
        QCOMPARE(out.type, loaded ? DataReturnEvent::DATA_LOADED : DataReturnEvent::DATA_ERROR);
        QCOMPARE(out.item, loaded ? ServiceFixture::demo().loginAnswer() : QString());
        QCOMPARE(fx.requests(QStringLiteral("login")).size(), loaded ? 1 : 0);
    }

    // A redirect on the same scheme, host and port is followed; one that is not followed, or
    // one of a chain that never ends, is a failure, never its empty body as the answer.
    void redirectsOnTheSameAddress_data()
    {
        QTest::addColumn<int>("redirects"); // -1: every request
        QTest::addColumn<bool>("loaded");
        QTest::newRow("once, then the answer") << 1 << true;
        QTest::newRow("again and again") << -1 << false;
    }
    void redirectsOnTheSameAddress()
    {
        QFETCH(int, redirects);
        QFETCH(bool, loaded);
        // The login goes to the peer, not to this service. The fixture is needed for the settings
        // that the scrambler reads.
        ServiceFixture fx;
        QVERIFY(fx.start());
        const QString answer = ServiceFixture::demo().loginAnswer();
        CannedPeer peer;
        QVERIFY(peer.start());
        // Scrambled as the service would send it, because the client unscrambles what it receives.
        peer.setAnswer(CannedPeer::ok(PhpCrypto::encrypto(answer).toUtf8()));
        peer.redirectTo(peer.root() + QStringLiteral("again/"), redirects);
        const Outcome out = login(peer.root() + QStringLiteral("rerudaze.api/service/index.php"));
        QCOMPARE(out.count, 1);
        QCOMPARE(out.type, loaded ? DataReturnEvent::DATA_LOADED : DataReturnEvent::DATA_ERROR);
        QCOMPARE(out.item, loaded ? answer : QString());
        // A second request proves that the redirect was followed in both rows. The exact number is
        // left open, since in the endless row it depends on where the client gives up.
        QCOMPARE(peer.requests() > 1, true);
    }

    // What is no answer of the service at all fails: a redirect without a target (not followed),
    // any status but 200 even with a body that would read, a web page in place of the answer.
    void noAnswerAtAll_data()
    {
        // The status line and any extra headers, without the closing line break: the test adds
        // that together with the length.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("body"); // "answer": the login's answer, scrambled
        QTest::newRow("302 without a Location") << QByteArray("HTTP/1.1 302 Found") << QByteArray();
        QTest::newRow("304 Not Modified") << QByteArray("HTTP/1.1 304 Not Modified") << QByteArray();
        QTest::newRow("204 No Content") << QByteArray("HTTP/1.1 204 No Content") << QByteArray();
        // The body would unscramble correctly, so only the status can make this row fail.
        QTest::newRow("203 with the answer") << QByteArray("HTTP/1.1 203 Non-Authoritative Information") << QByteArray("answer");
        // The type claims plain text, so the page has to be recognised by its content, past the
        // line break and space before the first tag.
        QTest::newRow("a page sent as plain text")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain") << QByteArray("\r\n <html><body>r=s</body></html>");
        // The reverse case: the body is a good answer and only the declared type gives it away.
        QTest::newRow("the answer sent as HTML") << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/html") << QByteArray("answer");
    }
    void noAnswerAtAll()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, body);
        ServiceFixture fx; // the settings the client and the scrambler read
        QVERIFY(fx.start());
        // Swapped here and not in the table, because scrambling needs the settings of the running
        // fixture. The length sent below is taken after the swap.
        if (body == "answer")
            body = PhpCrypto::encrypto(ServiceFixture::demo().loginAnswer()).toUtf8();
        CannedPeer peer;
        QVERIFY(peer.start());
        peer.setAnswer(head + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        const Outcome out = login(peer.root() + QStringLiteral("rerudaze.api/service/index.php"));
        QCOMPARE(out.count, 1);
        QCOMPARE(out.type, DataReturnEvent::DATA_ERROR);
        QCOMPARE(out.item, QString());
        QCOMPARE(peer.requests(), 1);
    }

    void debugLineShowsTheStartAndTheLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("short") << "r=s" << "r=s (3 bytes)";
        QTest::newRow("empty") << "" << " (0 bytes)";
        // At most 4096 bytes of text are shown. The ellipsis marks a cut, and the number is the
        // size of the whole text, not of the part shown.
        QTest::newRow("5000 letters") << QString(5000, u'a') << QString(4096, u'a') + QStringLiteral("… (5000 bytes)");
        // Two bytes a letter: 2048 fit, and the cut falls between letters.
        QTest::newRow("Turkish letters") << QString(3000, u'ğ') << QString(2048, u'ğ') + QStringLiteral("… (6000 bytes)");
        // The "a" shifts the letters by one byte: 1 + 2047 × 2 = 4095, and one more letter would
        // end at 4097, past the limit, so it is dropped whole. The full text has 1 + 3000 × 2 =
        // 6001 bytes.
        QTest::newRow("a cut inside a letter") << QStringLiteral("a") + QString(3000, u'ş')
                                               << QStringLiteral("a") + QString(2047, u'ş') + QStringLiteral("… (6001 bytes)");
    }
    void debugLineShowsTheStartAndTheLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QCOMPARE(PhpData::describeAnswer(text), line);
    }

    void facadeCallbacks()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        platform::Node root;
        auto *service = new Service;
        root.addChild(service);
        QCOMPARE(Scn::SERVICE, service);

        const auto a = ServiceFixture::demo();
        // A start value that differs from an empty answer, so the wait below ends on any call of
        // the callback.
        QString answer = QStringLiteral("unset");
        int failures = 0;
        service->sendData({{"do", "login"}, {"usr", a.username}, {"pwd", a.password}}, App::domain, false,
                          [&](const QString &t) { answer = t; }, [&] { ++failures; });
        QVERIFY(QTest::qWaitFor([&] { return answer != QLatin1String("unset"); }, 5000));
        QCOMPARE(answer, a.loginAnswer());

        fx.setFault(QStringLiteral("login"), QStringLiteral("http500"));
        bool succeeded = false;
        service->sendData({{"do", "login"}, {"usr", a.username}, {"pwd", a.password}}, App::domain, false,
                          [&](const QString &) { succeeded = true; }, [&] { ++failures; });
        QVERIFY(QTest::qWaitFor([&] { return failures > 0; }, 5000));
        QVERIFY(!succeeded);
        // Both requests share this counter, so 1 also proves that the first, successful one did
        // not call its failure callback.
        QCOMPARE(failures, 1);
    }

    void shieldStaysUpUntilTheLastRequestEnds()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        App::setMetrics(540, 960);
        platform::Node root;
        auto *service = new Service;
        root.addChild(service);
        auto *shield = new Preloader;
        root.addChild(shield);
        QCOMPARE(Scn::PRELOADER, shield);
        QVERIFY(!shield->isVisible());

        User_db::SICIL_NO = QStringLiteral("10101");
        // The two delays leave about 600 ms in which one request is done and the other still runs,
        // and the middle checks fall in that gap.
        fx.setFault(QStringLiteral("get-ip"), QStringLiteral("delay:100"));
        fx.setFault(QStringLiteral("notification"), QStringLiteral("delay:700"));
        bool firstDone = false, secondDone = false;
        service->sendData({{"do", "get-ip"}, {"id", "10101"}}, App::domain, true, [&](const QString &) { firstDone = true; });
        service->sendData({{"do", "notification"}, {"id", "10101"}}, App::domain, true,
                          [&](const QString &) { secondDone = true; });
        // No events have been processed since the two calls, so the shield must go up inside
        // sendData itself.
        QVERIFY(shield->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return firstDone; }, 5000));
        QVERIFY(!secondDone);
        QVERIFY2(shield->isVisible(), "the second request still runs");
        QVERIFY(QTest::qWaitFor([&] { return secondDone; }, 5000));
        QVERIFY(!shield->isVisible());
        QCOMPARE(shield->requestsInFlight(), 0);

        // A failure brings it down too; an unshielded request leaves it alone.
        fx.setFault(QStringLiteral("get-ip"), QStringLiteral("close"));
        bool failed = false;
        service->sendData({{"do", "get-ip"}, {"id", "10101"}}, App::domain, true, {}, [&] { failed = true; });
        // If this request were counted, the shield could still be up once the first one has
        // failed.
        service->sendData({{"do", "notification"}, {"id", "10101"}}, App::domain, false);
        QVERIFY(shield->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return failed; }, 5000));
        QVERIFY(!shield->isVisible());
    }

    void shieldTakesEveryTap()
    {
        App::setMetrics(540, 960);
        platform::Stage stage(QSize(540, 960));
        auto *button = new platform::Node(QStringLiteral("giris_btn"));
        QPainterPath area;
        area.addRect(0, 0, 540, 960);
        // Fully transparent: the button must take taps through its shape, not through anything
        // visible.
        button->addShape(area, QBrush(QColor(0, 0, 0, 0)));
        button->setTapsEnabled(true);
        stage.root()->addChild(button);
        // Added after the button, with no service involved: the test starts and ends the request
        // on the shield by hand.
        auto *shield = new Preloader;
        stage.root()->addChild(shield);
        int buttonTaps = 0, rootTaps = 0;
        button->addEventListener(platform::TouchEvent::BEGIN, [&](platform::Event &) { ++buttonTaps; });
        stage.root()->addEventListener(platform::TouchEvent::BEGIN, [&](platform::Event &) { ++rootTaps; });

        stage.tap(QPointF(270, 480));
        QCOMPARE(buttonTaps, 1);
        shield->requestStarted();
        stage.tap(QPointF(270, 480));
        // The far corner of the 540 by 960 stage, to show that the shield reaches the edges.
        stage.tap(QPointF(539, 959));
        QCOMPARE(buttonTaps, 1);
        // The 1 comes from the first tap, which bubbled from the button to the root before the
        // shield went up. The two taps on the shield add nothing.
        QCOMPARE(rootTaps, 1); // nothing bubbles past the shield
        shield->requestEnded();
        stage.tap(QPointF(270, 480));
        QCOMPARE(buttonTaps, 2);
    }
};

// Supplies main() with an application object and event loop. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
