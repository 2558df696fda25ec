// The scrambler and the request client against the stand-in service: what goes on the wire,
// what the service reads back, and what the caller gets.

#include "support/ServiceFixture.h"
#include "crypto/Crypto.h"
#include "crypto/PhpCrypto.h"
#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "platform/Clock.h"
#include "settings/App.h"
#include "settings/Config.h"
#include "settings/SettingsFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// These 62 characters decide what referenceScramble maps, open the pool of randomText, and serve
// as the input that shows the mapping is a reordering.
const QString kAlnum = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// The scrambling steps exactly as the protocol states them, with plain searches.
QString referenceScramble(const QString &text, const SettingsValues &s)
{
    // Two lookups make one mapping. If a letter sits at index 4 of enigmaChainA and baseCode[4] is
    // Q, and Q sits at index 10 of enigmaChainA, the output is enigmaChainB[10].
    QString out;
    for (const QChar c : text) {
        const int i = s.enigmaChainA.indexOf(c);
        // The test on i also guards baseCode[i] below: a letter or digit that is absent from
        // enigmaChainA is copied like any other character.
        if (!kAlnum.contains(c) || i < 0) {
            out += c;
            continue;
        }
        // j is used without a check, so the caller's settings must have every baseCode character
        // somewhere in enigmaChainA.
        const int j = s.enigmaChainA.indexOf(s.baseCode[i]);
        out += s.enigmaChainB[j];
    }
    return out;
}

QString randomText(QRandomGenerator &random, int length)
{
    // Beside letters and digits: units just above 7 bits and wide ones whose low byte is a letter,
    // which a scrambler working on bytes could mistake for ASCII.
    static const QString pool = kAlnum + QStringLiteral("çÇğĞıİöÖşŞüÜ ~|=-&+%#?/.,:;!\"'()*@€\t\u007f\u0080\u00ff\u0141\u0161\uff21");
    // bounded(n) excludes n, so the index stays inside the pool, and length 0 gives an empty text.
    // U+0141 shows why the wide units are there: its low byte is 0x41, the code of A, yet it has
    // to come through unchanged.
    QString t;
    for (int i = 0; i < length; ++i)
        t += pool[random.bounded(static_cast<int>(pool.size()))];
    return t;
}

SettingsValues shippedSettings()
{
    // A file that cannot be opened or parsed is not reported here: default-constructed settings
    // come back and the error text is dropped. scramblerRoundTrip therefore checks baseCode before
    // it relies on the result.
    QFile f(QStringLiteral(STAFFAPP_CONFIG_FILE));
    f.open(QIODevice::ReadOnly);
    QString error;
    const auto s = SettingsFile::fromText(QString::fromUtf8(f.readAll()), f.fileName(), &error);
    return s.value_or(SettingsValues{});
}

// What one request ended with, recorded as it arrives.
struct Outcome {
    QString type;
    QString item;
    int count = 0;
    // Stays true once an outcome has arrived while the sending call was still running. It is
    // recorded only when listen() gets a returned flag.
    bool beforeReturn = false;
};

// The request is also the context object, so both connections end with it. The lambdas keep bare
// pointers, so out and returned have to outlive any signal the request may still emit. Pass
// nullptr for returned when the moment of arrival does not matter.
void listen(PhpData *request, Outcome *out, const bool *returned)
{
    QObject::connect(request, &PhpData::dataLoaded, request, [out, returned](const DataReturnEvent &e) {
        out->type = e.type;
        out->item = e.item;
        ++out->count;
        // The flag is read when the signal arrives, not when the connection is made. With
        // *returned still false the outcome came from inside the call; the leading "or" keeps that
        // finding if a second outcome follows.
        out->beforeReturn = out->beforeReturn || (returned && !*returned);
    });
    QObject::connect(request, &PhpData::dataError, request, [out, returned](const DataReturnEvent &e) {
        out->type = e.type;
        out->item = e.item;
        ++out->count;
        out->beforeReturn = out->beforeReturn || (returned && !*returned);
    });
}

Outcome send(const QString &url, const RequestPairs &pairs)
{
    Outcome out;
    auto *request = new PhpData;
    // Listening after sendData() loses nothing as long as outcomes are delivered later from the
    // event loop, which refusedAddressesFailLater and dataSentDuringTheCall check. If no outcome
    // comes within 10 seconds, the returned Outcome has count 0 and an empty type, so the callers'
    // comparison of the type fails.
    request->sendData(url, pairs);
    listen(request, &out, nullptr);
    (void)QTest::qWaitFor([&] { return out.count > 0; }, 10000);
    return out;
}

// A Qt message handler is a plain function pointer and cannot capture a local list, so the lines
// are gathered here. debugLinesKeepSecrets clears the list before it installs the handler.
QStringList g_messages;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

} // namespace

// Qt Test runs the private slots as tests and calls init() before each data row as well, so no row
// starts with the session of the one before.
class TestProtocol : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Session, switch and clock are static state shared by the tests. They are reset up front
        // because a failed QCOMPARE leaves a test at once, and a reset at its end would then be
        // skipped.
        User_db::SICIL_NO.clear();
        User_db::ZONE.clear();
        Config::encrypto = true;
        platform::Clock::setSource({});
    }

    // --- the scrambler, with the shipped alphabets ---

    void scramblerRoundTrip()
    {
        const SettingsValues s = shippedSettings();
        // Stops here if shippedSettings() fell back to defaults without a usable baseCode, before
        // the comparisons below give a confusing result.
        QVERIFY(SettingsFile::isAlphabet(s.baseCode));
        SettingsFile::setCurrent(s);
        // A fixed seed gives the same texts on each run, so a failure can be repeated. bounded(0,
        // 300) yields 0 to 299, which includes the empty text.
        QRandomGenerator random(7);
        for (int n = 0; n < 500; ++n) {
            // Long enough for the wide steps and every tail length after them.
            const QString text = randomText(random, random.bounded(0, 300));
            const QString scrambled = PhpCrypto::encrypto(text);
            // The length is compared first because the loop below indexes scrambled with positions
            // taken from text.
            QCOMPARE(scrambled.size(), text.size());
            QCOMPARE(scrambled, referenceScramble(text, s));
            QCOMPARE(PhpCrypto::decrypt(scrambled), text);
            for (qsizetype i = 0; i < text.size(); ++i) {
                // Letters and digits stay letters and digits; everything else is copied.
                if (kAlnum.contains(text[i]))
                    QVERIFY(kAlnum.contains(scrambled[i]));
                else
                    QCOMPARE(scrambled[i], text[i]);
            }
        }
        // A real substitution: all 62 come out as a reordering of the 62, not as themselves.
        const QString all = PhpCrypto::encrypto(kAlnum);
        // A mapping that returned its input would pass a round trip too, so the difference is
        // checked on its own.
        QVERIFY(all != kAlnum);
        QVERIFY(SettingsFile::isAlphabet(all));
    }

    // A text moved in is mapped in its own units, the wide steps included; a shared one is
    // copied, and what shares it is left as it was.
    void scramblerInPlaceAndShared()
    {
        const SettingsValues s = shippedSettings();
        SettingsFile::setCurrent(s);
        QRandomGenerator random(11);
        for (int n = 0; n < 200; ++n) {
            const QString text = randomText(random, random.bounded(0, 300));
            // Building from pointer and size makes a deep copy. Writing own = text would merely
            // share the buffer with text, and the in-place case could not be reached. The next
            // line then shares own on purpose, while alone stays the sole holder of its units.
            QString own(text.constData(), text.size()); // a copy no one else holds
            const QString shared = own;
            QString alone(text.constData(), text.size());
            // The buffer's address is noted before the move. Finding it again in the result proves
            // that the units were overwritten where they lay; equal text would not show that.
            const void *units = alone.constData();
            const QString scrambled = PhpCrypto::encrypto(std::move(alone));
            QCOMPARE(scrambled, referenceScramble(text, s));
            if (!text.isEmpty())
                QCOMPARE(static_cast<const void *>(scrambled.constData()), units);
            // Moving own hands over one of two references, since shared still holds the other.
            // Writing in place here would change shared as well, which the next line would reveal.
            QCOMPARE(PhpCrypto::encrypto(std::move(own)), scrambled);
            QCOMPARE(shared, text);
        }
    }

    void scramblerLeavesNonAlphabetText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("answer separators") << QStringLiteral("=~|~~|");
        QTest::newRow("Turkish letters and blanks") << QStringLiteral("çğıİöşü ÇĞÖŞÜ");
        // A null QString equals an empty one in the comparison, so this row accepts either as the
        // result.
        QTest::newRow("empty") << QString();
        QTest::newRow("other scripts") << QStringLiteral("Ωж€漢");
    }
    void scramblerLeavesNonAlphabetText()
    {
        QFETCH(QString, text);
        SettingsFile::setCurrent(shippedSettings());
        QCOMPARE(PhpCrypto::encrypto(text), text);
        QCOMPARE(PhpCrypto::decrypt(text), text);
    }

    void scramblerSwitchAndPassThrough()
    {
        SettingsFile::setCurrent(shippedSettings());
        Config::encrypto = false;
        QCOMPARE(PhpCrypto::encrypto(QStringLiteral("abc123")), QStringLiteral("abc123"));
        QCOMPARE(PhpCrypto::decrypt(QStringLiteral("abc123")), QStringLiteral("abc123"));
        // The switch goes back on first, so that Crypto's unchanged text cannot be put down to
        // scrambling being off.
        Config::encrypto = true;
        QCOMPARE(Crypto::encrypt(QStringLiteral("abc~1")), QStringLiteral("abc~1"));
        QCOMPARE(Crypto::decrypt(QStringLiteral("abc~1")), QStringLiteral("abc~1"));
    }

    // --- against the stand-in service ---

    void valuesArriveIntact_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("query characters") << QStringLiteral("a&b=c+d %~|ş");
        QTest::newRow("empty") << QString();
        // If the ampersand were sent unencoded, the tail would reach the service as a second "do"
        // parameter.
        QTest::newRow("fragment and question mark") << QStringLiteral("#x?y=1&do=ch-pwd");
        // Catches decoding twice: a second pass would turn %2B into + and %41 into A.
        QTest::newRow("percent sequences") << QStringLiteral("%2B%41%%");
        QTest::newRow("Turkish and blanks") << QStringLiteral("  İstanbul Şubesi  ");
        QTest::newRow("plain ascii") << QStringLiteral("demo");
    }
    void valuesArriveIntact()
    {
        QFETCH(QString, value);
        ServiceFixture fx;
        QVERIFY(fx.start());
        // A wrong password still counts as a loaded answer: the service replies "r=x" and
        // dataLoaded carries it. dataError is for requests that fail, as in wrongTokenIsRefused.
        const Outcome out = send(App::domain, {{"do", "login"}, {"usr", value}, {"pwd", "x"}});
        QCOMPARE(out.type, DataReturnEvent::DATA_LOADED);
        QCOMPARE(out.item, QStringLiteral("r=x"));
        const LoggedRequest r = fx.lastRequest(QStringLiteral("login"));
        QCOMPARE(r.endpoint, StandInService::SERVICE_ENDPOINT);
        QVERIFY(r.tokenOk);
        QCOMPARE(r.rawValue("do"), QStringLiteral("login")); // plain on the wire
        QCOMPARE(r.value("usr"), value);
        QCOMPARE(r.rawValue("usr"), PhpCrypto::encrypto(value)); // scrambled on the wire
        // The caller passed neither zone, udid, tokenMD nor version; the client adds them to the
        // request.
        QVERIFY(r.has("usr") && r.has("zone") && r.has("udid") && r.has("tokenMD") && r.has("version"));
    }

    void answerIsUnscrambled()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        const auto a = ServiceFixture::demo();
        const Outcome out = send(App::domain, {{"do", "login"}, {"usr", a.username}, {"pwd", a.password}});
        QCOMPARE(out.type, DataReturnEvent::DATA_LOADED);
        QCOMPARE(out.item, a.loginAnswer());
    }

    void sessionVariables_data()
    {
        QTest::addColumn<QString>("sicilNo");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("udid");
        // Without a staff number the udid is "0"; after sign-in it is the number itself.
        QTest::newRow("before sign-in") << QString() << QString() << QStringLiteral("0");
        QTest::newRow("signed in") << QStringLiteral("10101") << QStringLiteral("34") << QStringLiteral("10101");
    }
    void sessionVariables()
    {
        QFETCH(QString, sicilNo);
        QFETCH(QString, zone);
        QFETCH(QString, udid);
        ServiceFixture fx;
        QVERIFY(fx.start());
        User_db::SICIL_NO = sicilNo;
        User_db::ZONE = zone;
        // With a fixed clock the test can work out the same version and token as the client.
        const qint64 now = 1715670000123;
        platform::Clock::setSource([now] { return now; });
        // A caller's own zone (the task module sends one) gives way to the session's.
        const Outcome out = send(App::domain, {{"do", "get-ip"}, {"id", sicilNo}, {"zone", "99"}});
        QCOMPARE(out.type, DataReturnEvent::DATA_LOADED);

        const LoggedRequest r = fx.lastRequest(QStringLiteral("get-ip"));
        QCOMPARE(r.value("udid"), udid);
        QCOMPARE(r.rawValue("udid"), PhpCrypto::encrypto(udid));
        QCOMPARE(r.value("zone"), zone);
        // Counting the raw pairs shows that the caller's "99" was replaced. A lookup by name could
        // hide a second zone behind the first.
        QCOMPARE(std::count_if(r.raw.begin(), r.raw.end(), [](const auto &p) { return p.first == "zone"; }), 1);
        QCOMPARE(r.rawValue("version"), QString::number(now));
        // The hash covers the plain udid, the salt and the time in one string: "10101", then the
        // salt, then "1715670000123" when signed in. The hex digest is compared with the raw
        // value, so it travels unscrambled.
        const QByteArray token = QCryptographicHash::hash((udid + fx.settings().tokenSalt + QString::number(now)).toUtf8(),
                                                          QCryptographicHash::Md5)
                                     .toHex();
        QCOMPARE(r.rawValue("tokenMD"), QString::fromLatin1(token));
        QVERIFY(r.tokenOk);
    }

    void wrongTokenIsRefused()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        // A client with another salt: the service answers 403, the caller gets dataError.
        SettingsValues other = fx.settings();
        // Nothing but the salt differs, so the refusal can come from the token alone. The request
        // is still logged, with its status.
        other.tokenSalt = QStringLiteral("000000000");
        SettingsFile::setCurrent(other);
        const Outcome out = send(App::domain, {{"do", "get-ip"}, {"id", "10101"}});
        QCOMPARE(out.type, DataReturnEvent::DATA_ERROR);
        QCOMPARE(out.item, QString());
        const LoggedRequest r = fx.lastRequest(QStringLiteral("get-ip"));
        QVERIFY(!r.tokenOk);
        QCOMPARE(r.status, 403);
    }

    void getDataAddsNoCache_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("values");
        // The number is the count of parameters expected to arrive. With a query already present,
        // noCache has to be joined by an ampersand; a second question mark would leave one
        // parameter instead of two.
        QTest::newRow("no query yet") << QStringLiteral("rerudaze.api/interaction.php") << 1;
        QTest::newRow("with a query") << QStringLiteral("rerudaze.api/interaction.php?id=10101") << 2;
    }
    void getDataAddsNoCache()
    {
        QFETCH(QString, path);
        QFETCH(int, values);
        ServiceFixture fx;
        QVERIFY(fx.start());
        const qint64 now = 1715670000999;
        platform::Clock::setSource([now] { return now; });
        Outcome out;
        auto *request = new PhpData;
        request->getData(fx.host() + path);
        listen(request, &out, nullptr);
        QVERIFY(QTest::qWaitFor([&] { return out.count > 0; }, 5000));
        QCOMPARE(out.type, DataReturnEvent::DATA_LOADED);
        QVERIFY(out.item.startsWith(QStringLiteral("<!DOCTYPE html>"))); // handed over as received
        const LoggedRequest r = fx.lastRequest(QStringLiteral("interaction"));
        QCOMPARE(r.values.size(), values);
        QCOMPARE(r.values.last(), std::make_pair(QStringLiteral("noCache"), QString::number(now)));
        if (values == 2)
            QVERIFY(out.item.contains(QStringLiteral("Ayşe Yılmaz")));
    }

    void refusedAddressesFailLater_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("plain http to another host") << QStringLiteral("http://example.com/rerudaze.api/service/index.php");
        QTest::newRow("no address") << QString();
        QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/x");
    }
    void refusedAddressesFailLater()
    {
        QFETCH(QString, url);
        ServiceFixture fx;
        QVERIFY(fx.start());
        bool returned = false;
        Outcome out;
        auto *request = new PhpData;
        // Connected before the call, unlike in send(), because an outcome emitted during
        // sendData() has to be noticed here.
        listen(request, &out, &returned);
        request->sendData(url, {{"do", "login"}, {"usr", "demo"}});
        returned = true;
        QVERIFY(QTest::qWaitFor([&] { return out.count > 0; }, 2000));
        QCOMPARE(out.type, DataReturnEvent::DATA_ERROR);
        QVERIFY(!out.beforeReturn);
        QVERIFY(fx.requests().isEmpty());
    }

    void dataSentDuringTheCall()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        auto *request = new PhpData;
        int sent = 0;
        // The placeholder tells a signal with an empty item from no signal at all. The checks
        // right after sendData() run without the event loop, so dataSent must come from inside the
        // call and the answer after it.
        QString sentItem = QStringLiteral("unset");
        connect(request, &PhpData::dataSent, request, [&](const DataReturnEvent &e) {
            ++sent;
            sentItem = e.item;
        });
        Outcome out;
        listen(request, &out, nullptr);
        request->sendData(App::domain, {{"do", "notification"}, {"id", "10101"}});
        QCOMPARE(sent, 1);
        QCOMPARE(sentItem, QString());
        QCOMPARE(out.count, 0);
        QVERIFY(QTest::qWaitFor([&] { return out.count > 0; }, 5000));
        QCOMPARE(out.type, DataReturnEvent::DATA_LOADED);
    }

    void twoRequestsTwoOutcomes()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        // The delay holds back the first answer so that both requests are open together. Mixed-up
        // replies would show as "r=x" in slow.
        fx.setFault(QStringLiteral("get-ip"), QStringLiteral("delay:150"));
        User_db::SICIL_NO = QStringLiteral("10101");
        Outcome slow, fast;
        auto *first = new PhpData;
        first->sendData(App::domain, {{"do", "get-ip"}, {"id", "10101"}});
        listen(first, &slow, nullptr);
        auto *second = new PhpData;
        second->sendData(App::domain, {{"do", "login"}, {"usr", "nobody"}, {"pwd", "x"}});
        listen(second, &fast, nullptr);
        QVERIFY(QTest::qWaitFor([&] { return slow.count && fast.count; }, 5000));
        QCOMPARE(fast.item, QStringLiteral("r=x"));
        QVERIFY(slow.item.startsWith(QStringLiteral("10.0.0.21~111111111111111~")));
        QCOMPARE(slow.count, 1);
        QCOMPARE(fast.count, 1);
    }

    void debugLinesKeepSecrets()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        const QString secret = QStringLiteral("Gizli+Parola42");
        g_messages.clear();
        const auto previous = qInstallMessageHandler(captureMessages);
        send(App::domain, {{"do", "login"}, {"usr", "demo"}, {"pwd", secret}});
        send(App::domain, {{"do", "register"}, {"usr", "yeni@example.org"}, {"posta", secret}, {"pwd", secret}});
        // The old handler returns before any check, since a failing check would leave the test
        // with the capture still installed.
        qInstallMessageHandler(previous);

        const QString scrambled = PhpCrypto::encrypto(secret);
        for (const QString &line : std::as_const(g_messages)) {
            // The plus sign may appear encoded as %2B, so a search for the whole password could
            // miss it. The five letters before it are enough, both plain and scrambled.
            QVERIFY2(!line.contains(QStringLiteral("Gizli")) && !line.contains(scrambled.left(5)), qPrintable(line));
            if (line.startsWith(QLatin1String("giden")))
                QVERIFY2(!line.contains(QStringLiteral("tokenMD")), qPrintable(line));
        }
        const auto has = [](const QString &start, const QString &part) {
            return std::any_of(g_messages.begin(), g_messages.end(),
                               [&](const QString &l) { return l.startsWith(start) && l.contains(part); });
        };
        // The loop above would pass on an empty list, so these checks prove that the expected
        // lines were written and that other fields stay readable.
        QVERIFY(has(QStringLiteral("giden data login"), QStringLiteral("usr=demo")));
        QVERIFY(has(QStringLiteral("giden data register"), QStringLiteral("posta=***")));
        QVERIFY(has(QStringLiteral("giden adres : ") + App::domain, QStringLiteral("login")));
        QVERIFY(has(QStringLiteral("gelen data login"), QStringLiteral("r=x")));
        // The service's request log masks them too.
        QCOMPARE(fx.lastRequest(QStringLiteral("login")).value("pwd"), QStringLiteral("***"));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it for Q_OBJECT
// to link.
QTEST_MAIN(TestProtocol)
#include "tst_protocol.moc"
