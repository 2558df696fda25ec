// The stand-in service's own behaviour, through the app's request client where the app would
// use it: stored changes, the caller check, pictures, upload, QR images and the control path.

#include "support/ServiceFixture.h"
#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "platform/Network.h"
#include "settings/App.h"
#include "settings/Domain.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QtTest>

namespace {

// The unscrambled answer of one request, or "ERROR" for a failure.
QString call(const RequestPairs &pairs, const QString &sicilNo = QString())
{
    // The session's staff number is static state, so it is set before the request goes out. It
    // stays in place after the call returns, until the next call or init() overwrites it.
    User_db::SICIL_NO = sicilNo;
    QString result;
    bool done = false;
    auto *request = new PhpData;
    // The handlers are connected after sending. That holds because the answer is delivered from
    // the event loop, which first runs inside qWaitFor below; an answer emitted during sendData
    // itself would be missed and end as "TIMEOUT".
    request->sendData(App::domain, pairs);
    QObject::connect(request, &PhpData::dataLoaded, request, [&](const DataReturnEvent &e) {
        result = e.item;
        done = true;
    });
    QObject::connect(request, &PhpData::dataError, request, [&](const DataReturnEvent &) {
        result = QStringLiteral("ERROR");
        done = true;
    });
    // Ten seconds without either signal gives "TIMEOUT", kept apart from "ERROR" so a failed
    // comparison shows whether the request failed or never came back.
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("TIMEOUT");
    return result;
}

// Leaves the caller's number empty, since a login comes before the session knows who is signed in.
QString login(const QString &user, const QString &password)
{
    return call({{"do", "login"}, {"usr", user}, {"pwd", password}});
}

// Filled by position in http(), so the order status, body, type has to match the braces there.
struct HttpResult {
    int status = 0;
    QByteArray body;
    QByteArray type;
};

// Goes straight to the network manager instead of through PhpData, so a test can see the HTTP
// status, the raw bytes and the content type. A method other than "POST" is sent as a GET and its
// body is dropped.
HttpResult http(const QString &method, const QString &url, const QByteArray &body = {})
{
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    QNetworkReply *reply = method == QLatin1String("POST") ? platform::Network::manager()->post(req, body)
                                                           : platform::Network::manager()->get(req);
    (void)QTest::qWaitFor([&] { return reply->isFinished(); }, 10000);
    // Without an HTTP response the status attribute is an invalid QVariant and toInt() gives 0, so
    // a connection that failed shows up as a wrong status in the caller's comparison.
    HttpResult r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                 reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    reply->deleteLater();
    return r;
}

// Encodes a 64 by 48 single-colour JPEG in memory, a real picture for the upload tests that needs
// no file on disk.
QByteArray jpegOf(QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace

// Tests the service from outside, over HTTP on the loopback address, and then looks into its
// database and request log where the answer alone proves too little. Each test starts a
// ServiceFixture of its own, and a test with a _data method does so again for each row, so changes
// made by one row are not carried along in the fixture object. The static fields of User_db are
// what the tests share. Most requests go through call(), which speaks as the app does; http() and
// plain sockets serve where the status, the headers or the framing matter.
class TestService : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each data row, so the caller set by an
    // earlier call() does not leak into the next test.
    void init() { User_db::SICIL_NO.clear(); }

    // Answers are fields joined by "~": the address, a string of 15 digits, two flags and then a
    // zone, with a further field for some accounts. An empty address (10105) and the address "0"
    // (10104) are different answers, and a last field of "0" is still sent.
    void startUpCheckAnswers_data()
    {
        QTest::addColumn<QString>("sicilNo");
        QTest::addColumn<QString>("answer");
        QTest::newRow("every tile") << "10101" << "10.0.0.21~111111111111111~0~0~34";
        QTest::newRow("supervisor") << "10102" << "10.0.0.22~111111111111111~1~1~34";
        QTest::newRow("ballot-box only") << "10103" << "10.0.0.23~000000000000010~0~0~06~5";
        QTest::newRow("IP 0") << "10104" << "0~111111111111111~0~0~34";
        QTest::newRow("sixth field 0") << "10105" << "~001110011010200~0~0~35~0";
        // An account that does not exist still gets a well-formed answer: "0", an empty digit
        // string and two zeros, with no zone.
        QTest::newRow("unknown account") << "99999" << "0~~0~0";
    }
    void startUpCheckAnswers()
    {
        QFETCH(QString, sicilNo);
        QFETCH(QString, answer);
        ServiceFixture fx;
        QVERIFY(fx.start());
        // The id asked about and the caller are the same, so the caller check passes and the row
        // tests the account's own data, even for 99999.
        QCOMPARE(call({{"do", "get-ip"}, {"id", sicilNo}}, sicilNo), answer);
    }

    void loginAnswers()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        for (const auto &a : {ServiceFixture::demo(), ServiceFixture::supervisor(), ServiceFixture::ballotOnly(),
                              ServiceFixture::ipZero(), ServiceFixture::personel()})
            QCOMPARE(login(a.username, a.password), a.loginAnswer());
        // The password differs from the right one only in the case of its first letter, so the
        // comparison has to be case-sensitive.
        QCOMPARE(login(QStringLiteral("demo"), QStringLiteral("deneme123")), QStringLiteral("r=x"));
        // The name is not trimmed: a trailing space makes it another, unknown user.
        QCOMPARE(login(QStringLiteral("demo "), QStringLiteral("Deneme123")), QStringLiteral("r=x"));
        // Empty credentials get the ordinary refusal "r=x", not a failed request.
        QCOMPARE(login(QString(), QString()), QStringLiteral("r=x"));
    }

    void passwordChangeAndIpAreStored()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        const auto a = ServiceFixture::demo();
        // The new password holds a "+" and a space, two characters that form encoding treats
        // specially, so the login further down must still match what was stored here.
        QCOMPARE(call({{"do", "ch-pwd"}, {"reg-id", a.sicilNo}, {"pwd", "Yeni+Sifre 9"}}, a.sicilNo), QStringLiteral("r=s"));
        // The old password has to stop working at once; otherwise the change would merely have
        // added a second one.
        QCOMPARE(login(a.username, a.password), QStringLiteral("r=x"));
        QCOMPARE(login(a.username, QStringLiteral("Yeni+Sifre 9")), a.loginAnswer());

        QCOMPARE(call({{"do", "set-ip"}, {"reg-id", a.sicilNo}, {"ip", "192.168.1.40"}}, a.sicilNo), QStringLiteral("r=s"));
        QVERIFY(call({{"do", "get-ip"}, {"id", a.sicilNo}}, a.sicilNo).startsWith(QStringLiteral("192.168.1.40~")));
        // Text that is no address is refused and must leave the stored one alone; the query after
        // the restart still expects 192.168.1.40.
        QCOMPARE(call({{"do", "set-ip"}, {"reg-id", a.sicilNo}, {"ip", "abc"}}, a.sicilNo), QStringLiteral("r=x"));

        // The database file keeps the changes across a restart, and the seed is not run again.
        const QString db = fx.databasePath();
        // Counted before the second service opens the file, so that a repeated seed would show as
        // a different number afterwards.
        const int staff = fx.service().database().row(QStringLiteral("SELECT COUNT(*) FROM staff"))->at(0).toInt();
        QVERIFY(staff >= 5);
        StandInService again;
        // The second service opens the same database file while the fixture's own is still in
        // scope, so the changes must already have reached the file and not just the first
        // service's memory.
        QVERIFY(again.start(fx.settings(), db, 0));
        QCOMPARE(again.database().row(QStringLiteral("SELECT COUNT(*) FROM staff"))->at(0).toInt(), staff);
        QCOMPARE(again.database().row(QStringLiteral("SELECT ip_no FROM staff WHERE sicil_no = '10101'"))->at(0).toString(),
                 QStringLiteral("192.168.1.40"));
        const auto stored = again.database().rows(QStringLiteral("SELECT pw_hash, pw_salt FROM staff"));
        // Checks each staff row, not just the changed one: a 64-character value in which no part
        // of the new password can be read.
        for (const auto &row : stored)
            QVERIFY(!row[0].toString().contains(QStringLiteral("Yeni")) && row[0].toString().size() == 64);
    }

    void accountDetailsAndUpdates()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        const auto a = ServiceFixture::demo();
        // Staff have two numbers: the record is named by the short id, while the caller is known
        // by the staff number. The service has to match one to the other before it answers.
        QCOMPARE(call({{"do", "get-account"}, {"usr-id", a.id}}, a.sicilNo),
                 QStringLiteral("ayse.yilmaz@example.org~05321112233~2015-03-02~Uzman~Üye İlişkileri~İstanbul Şubesi"));
        QCOMPARE(call({{"do", "get-phone-update"}, {"usr-id", a.id}, {"phone", "05550000000"}}, a.sicilNo), QStringLiteral("r=s"));
        // "~" separates the fields of an answer. Stored as it is, "a~b@x" would read back from
        // get-account as the two fields "a" and "b@x" and push the phone one place along.
        QCOMPARE(call({{"do", "get-mail-update"}, {"usr-id", a.id}, {"mail", "a~b@x"}}, a.sicilNo), QStringLiteral("r=x"));
        // The separators on both sides show that the phone is a whole field in the middle of the
        // answer, not a part of another.
        QVERIFY(call({{"do", "get-account"}, {"usr-id", a.id}}, a.sicilNo).contains(QStringLiteral("~05550000000~")));
        // Counting "|" checks how many records came back without tying the test to their texts.
        QCOMPARE(call({{"do", "notification"}, {"id", a.sicilNo}}, a.sicilNo).count(QLatin1Char('|')), 3);
        QCOMPARE(call({{"do", "pdks-getexcuse"}, {"reg-id", a.sicilNo}, {"st", "2"}}, a.sicilNo).count(QLatin1Char('|')), 2);
        QCOMPARE(call({{"do", "update-info"}, {"id", a.id}, {"lat", "41.0082"}, {"long", "28.9784"}}, a.sicilNo),
                 QStringLiteral("r=s"));
        // Registration is sent without a caller. The values of posta and pwd agree here; in the
        // next request they differ in the last letter and the answer turns to "r=x".
        QCOMPARE(call({{"do", "register"}, {"usr", "yeni@example.org"}, {"posta", "abcd"}, {"pwd", "abcd"}}),
                 QStringLiteral("r=s"));
        QCOMPARE(call({{"do", "register"}, {"usr", "yeni@example.org"}, {"posta", "abcd"}, {"pwd", "abce"}}),
                 QStringLiteral("r=x"));
    }

    // Actions name their target under different keys, so each row carries the key along with the
    // target. The refusal also differs by action: mostly "r=x", but an empty list for
    // notifications.
    void anotherStaffMembersRecordsAreRefused_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("answer");
        QTest::newRow("password change") << "ch-pwd" << "reg-id" << "10102" << "r=x";
        QTest::newRow("IP registration") << "set-ip" << "reg-id" << "10102" << "r=x";
        QTest::newRow("account details") << "get-account" << "usr-id" << "102" << "r=x";
        QTest::newRow("notifications") << "notification" << "id" << "10102" << "";
        // The refusal reads the same as the answer for an unknown account in startUpCheckAnswers,
        // so it does not tell the caller whether 10102 exists.
        QTest::newRow("start-up check") << "get-ip" << "id" << "10102" << "0~~0~0";
        QTest::newRow("visit list") << "get-visit-list" << "id" << "10102" << "r=x";
        QTest::newRow("attendance log") << "pdks-log" << "reg-id" << "10102" << "r=x";
        QTest::newRow("excuse") << "pdks-setexcuse" << "reg-id" << "10102" << "r=x";
        QTest::newRow("inventory list") << "inventory-list" << "reg-id" << "10102" << "r=x";
        QTest::newRow("history of an item never held") << "inventory-logs" << "i-id" << "5" << "r=x";
    }
    // The pwd and ip pairs go out with each action, needed or not, so the password and IP rows are
    // not refused merely because a value is absent.
    void anotherStaffMembersRecordsAreRefused()
    {
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, target);
        QFETCH(QString, answer);
        ServiceFixture fx;
        QVERIFY(fx.start());
        // Signed in as the demo account, asking about the supervisor's records.
        QCOMPARE(call({{"do", action}, {key, target}, {"pwd", "Ele9eçir"}, {"ip", "1.2.3.4"}}, QStringLiteral("10101")),
                 answer);
        // The supervisor's old password must still work, which shows that the refused change did
        // not touch the record behind the "r=x".
        QCOMPARE(login(QStringLiteral("sef"), QStringLiteral("Sef12345")), ServiceFixture::supervisor().loginAnswer());
    }

    // add-appointment takes only a known member, a visitor of the caller's own office and zone,
    // days written "yyyy-MM-dd HH:mm:ss" and an outcome 0 to 2; the visit then lies in the
    // visitor's month. get-persons answers the caller's own office only.
    void appointmentActions_data()
    {
        // Each row swaps one value of an otherwise good request, so a refusal can be put down to
        // that value. The empty key of the first row matches no pair and leaves the request as it
        // is.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("answer");
        QTest::newRow("as the form sends it") << "" << "" << "r=s";
        QTest::newRow("a visitor of another office") << "visitor" << "105" << "r=x";
        QTest::newRow("no visitor") << "visitor" << "" << "r=x";
        QTest::newRow("an unknown member") << "reg-id" << "99999" << "r=x";
        QTest::newRow("a day without its time") << "appointment-date" << "2030-01-05" << "r=x";
        // Well formed but not in the calendar, so checking the pattern alone is not enough; the
        // row above is the reverse, a real day in the wrong form.
        QTest::newRow("no such day") << "appointment-date" << "2030-02-30 10:00:00" << "r=x";
        QTest::newRow("an outcome past the three") << "status" << "3" << "r=x";
        QTest::newRow("get-persons for another office") << "agent" << "4" << "r=x";
    }
    void appointmentActions()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, answer);
        ServiceFixture fx;
        QVERIFY(fx.start());
        const QString demo = QStringLiteral("10101");
        // Three days ahead can fall in the next month, so the list below is asked for by this
        // day's month, not today's. On 30 January the day is 2 February and the term is 2.
        const QDate day = QDate::currentDate().addDays(3);
        // The get-persons row shares the table but sends another action, so it is settled here
        // before an appointment is built.
        if (key == "agent") {
            QCOMPARE(call({{"do", "get-persons"}, {"agent", value}, {"kw", "a"}}, demo), answer);
            return;
        }
        RequestPairs pairs{{"do", "add-appointment"}, {"reg-id", "52013"}, {"long-name", "İsmail Kurt"},
                           {"phone", "05331234513"}, {"county", "Fatih"}, {"company", "Kurt Harita"},
                           {"address", "Millet Cad. No:90"}, {"latitude", "0"}, {"longtitude", "0"},
                           {"call-date", QDate::currentDate().toString("yyyy-MM-dd") + " 09:00:00"},
                           {"appointment-date", day.toString("yyyy-MM-dd") + " 14:30:00"}, {"note", ""},
                           {"visitor", "101"}, {"logon_longname", "Ayşe Yılmaz"}, {"status", "1"}};
        for (auto &pair : pairs) {
            if (pair.first == key)
                pair.second = value;
        }
        QCOMPARE(call(pairs, demo), answer);
        // Asked after refusals too: an "r=x" must also mean that no visit was written.
        const QString month = call({{"do", "get-visit-list"}, {"term", QString::number(day.month())}, {"id", demo}}, demo);
        // Comparing two booleans covers both outcomes: the member is listed exactly when the
        // answer was "r=s".
        QCOMPARE(month.contains("~52013~İsmail Kurt~"), answer == "r=s");
        if (answer == "r=s") {
            // In a visit record the outcome follows the day directly, so this checks that the time
            // and the status "1" were both kept.
            QVERIFY(month.contains(day.toString("yyyy-MM-dd") + " 14:30:00~1~"));
            // The member is found by name, with the day of that appointment.
            const QString found = call({{"do", "get-persons"}, {"agent", "3"}, {"kw", "ismail"}}, demo);
            QVERIFY2(found.contains("~52013~İsmail Kurt~") && found.contains(day.toString("yyyy-MM-dd")), qPrintable(found));
        }
    }

    // The ballot-box search finds names typed in any case, the four i's alike.
    void ballotBoxSearchFoldsTurkishCase_data()
    {
        // Each row pairs what is typed with the spelling in the stored name, so the search has to
        // fold both sides: "yildiz" must meet "Yıldız".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("surname");
        QTest::newRow("upper case with dotted İ") << "ŞAHİN" << "Şahin";
        QTest::newRow("lower case") << "şahin" << "Şahin";
        QTest::newRow("dotless ı typed as i") << "yildiz" << "Yıldız";
        QTest::newRow("I for ı") << "IŞIK" << "Işık";
    }
    void ballotBoxSearchFoldsTurkishCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, surname);
        ServiceFixture fx;
        QVERIFY(fx.start());
        const QString answer = call({{"do", "search-box"}, {"reg-id", typed}}, QStringLiteral("10101"));
        // Empty parts are skipped so that a closing "|" does not count as a row.
        const QStringList rows = answer.split('|', Qt::SkipEmptyParts);
        // With no rows the loop below would check nothing and pass, so an empty answer has to fail
        // here.
        QVERIFY2(!rows.isEmpty(), qPrintable(answer));
        // The name is the third field. An answer such as "r=x" or "ERROR" is a single row without
        // a third field, so it fails here as well.
        for (const QString &row : rows)
            QVERIFY2(row.section('~', 2, 2).contains(surname), qPrintable(row));
    }

    // Coordinates are stored only for a member of the caller's own visit, as numbers with "."; the
    // people are the caller's own office; the visits come by month number or period name.
    void visitActions()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        const QString demo = QStringLiteral("10101");
        // Visit 17 is the supervisor's, visit 4 the demo account's with member 52001.
        QCOMPARE(call({{"do", "set-geo-location"}, {"id", "17"}, {"reg-id", "52007"}, {"lat", "41"}, {"lon", "29"}}, demo), "r=x");
        // The visit is the caller's own, but 52002 is not its member, so owning the visit is not
        // enough.
        QCOMPARE(call({{"do", "set-geo-location"}, {"id", "4"}, {"reg-id", "52002"}, {"lat", "41"}, {"lon", "29"}}, demo), "r=x");
        // A decimal comma is refused, not cut to 41 or read as 41.5.
        QCOMPARE(call({{"do", "set-geo-location"}, {"id", "4"}, {"reg-id", "52001"}, {"lat", "41,5"}, {"lon", "29"}}, demo), "r=x");
        // The accepted request comes after the refused ones, so the list below must show these
        // values and not one of theirs.
        QCOMPARE(call({{"do", "set-geo-location"}, {"id", "4"}, {"reg-id", "52001"}, {"lat", "41.5"}, {"lon", "29.25"}}, demo), "r=s");
        const QString month = call({{"do", "get-visit-list"}, {"term", QString::number(QDate::currentDate().month())}, {"id", demo}}, demo);
        // The coordinates are the last two fields of a record, closed by "|", and come back as
        // they were sent, with no digits added.
        QVERIFY2(month.contains("~52001~Ahmet Kara~") && month.contains("~Kadıköy~41.5~29.25|"), qPrintable(month));
        QVERIFY(call({{"do", "get-visit-list"}, {"term", "today"}, {"id", demo}}, demo)
                    .contains(QDate::currentDate().toString("yyyy-MM-dd") + " 11:00:00"));
        // An unknown period name is an error, not an empty list, so a caller can tell it from a
        // period without visits.
        QCOMPARE(call({{"do", "get-visit-list"}, {"term", "yesterweek"}, {"id", demo}}, demo), "r=x");

        // The request client sends the session's zone in place of the caller's.
        User_db::ZONE = QStringLiteral("34");
        QCOMPARE(call({{"do", "get-resp-list"}, {"zone", "34"}, {"agent", "3"}}, demo), "101~Ayşe Yılmaz|102~Mehmet Demir|104~Can Öztürk|");
        // The session's zone has to change along with the pair below; changing the pair alone
        // would still send 34.
        User_db::ZONE = QStringLiteral("35");
        QCOMPARE(call({{"do", "get-resp-list"}, {"zone", "35"}, {"agent", "4"}}, demo), "r=x");
        // init() clears the staff number but not the zone, so it is emptied here to keep later
        // tests from sending 35.
        User_db::ZONE.clear();
    }

    void uploadReplacesTheStaffPicture()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        const QString picture = Domain::rerudazeImagePath(QStringLiteral("101"));
        // A staff member has a picture before one is uploaded, so the comparison after the upload
        // shows a replacement and not a first picture.
        const HttpResult before = http(QStringLiteral("GET"), picture);
        QCOMPARE(before.status, 200);
        QVERIFY(!QImage::fromData(before.body).isNull());

        const QByteArray photo = jpegOf(Qt::red);
        const HttpResult up = http(QStringLiteral("POST"), App::rerudaze_upload_image + QStringLiteral("?dosya=101.jpg"), photo);
        QCOMPARE(up.status, 200);
        // Compared byte for byte: the service has to hand back the upload as received, since
        // decoding and saving a JPEG again would change the bytes.
        QCOMPARE(http(QStringLiteral("GET"), picture).body, photo);
        QCOMPARE(fx.lastRequest(QStringLiteral("upload")).bodySize, photo.size());
    }

    // A name that is not of the accepted form gets 400; a well-formed name for a staff id that
    // does not exist gets 404.
    void uploadRefusesOtherNames_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<int>("status");
        QTest::newRow("folder") << "../101.jpg" << 400;
        // %2F decodes to "/", so this is the row above once the query is decoded. The name has to
        // be checked in its decoded form.
        QTest::newRow("encoded folder") << "..%2F101.jpg" << 400;
        QTest::newRow("absolute") << "/etc/passwd" << 400;
        QTest::newRow("other extension") << "101.php" << 400;
        // In many regular expression engines "$" also matches before a final line break, so a
        // pattern ending in it would let this name through.
        QTest::newRow("a line break after the name") << "101.jpg%0A" << 400;
        QTest::newRow("no name") << "" << 400;
        QTest::newRow("unknown staff id") << "999.jpg" << 404;
    }
    void uploadRefusesOtherNames()
    {
        QFETCH(QString, dosya);
        QFETCH(int, status);
        ServiceFixture fx;
        QVERIFY(fx.start());
        // The name is appended as it stands, so the escapes in the table reach the service as
        // written.
        const HttpResult up =
            http(QStringLiteral("POST"), App::rerudaze_upload_image + QStringLiteral("?dosya=") + dosya, jpegOf(Qt::blue));
        QCOMPARE(up.status, status);
        // The table must stay empty, so a refusal comes before anything is stored.
        QVERIFY(fx.service().database().rows(QStringLiteral("SELECT user_id FROM photos")).isEmpty());
    }

    // A head that announces a body over the limit is answered before a byte of the body is
    // sent; one within it is read as before.
    void announcedBodyOverTheLimit_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<int>("status"); // 0: still waiting for the body
        // The limit is 8 MiB, 8388608 bytes; this announces 8388609, the first length past it.
        QTest::newRow("over the limit") << qint64(8 * 1024 * 1024 + 1) << 413;
        // More than 32 bits can hold, so a length cut to an int could slip under the limit.
        QTest::newRow("far over it") << qint64(1'000'000'000'000) << 413;
        QTest::newRow("within it") << qint64(1000) << 0;
    }
    void announcedBodyOverTheLimit()
    {
        QFETCH(qint64, announced);
        QFETCH(int, status);
        ServiceFixture fx;
        QVERIFY(fx.start());
        // A plain socket is used because the head has to announce a body that is never sent, and
        // QNetworkAccessManager sets the length from the data it is given.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, fx.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("POST /images/rerudaze/addprofile.php?dosya=101.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/octet-stream\r\nContent-Length: " +
                     QByteArray::number(announced) + "\r\n\r\n");
        QByteArray answer;
        (void)QTest::qWaitFor([&] {
            // The answer may arrive in pieces, so it is collected until the blank line that ends
            // its head. An expected answer gets 5 seconds; expected silence has to be waited out
            // in full, so it gets only 300 ms.
            answer += socket.readAll();
            return answer.contains("\r\n\r\n");
        }, status ? 5000 : 300);
        if (!status) {
            // Within the limit the service has to stay silent, since it is still waiting for the
            // 1000 bytes.
            QVERIFY(answer.isEmpty());
            return;
        }
        QVERIFY2(answer.startsWith("HTTP/1.1 413 "), answer.constData());
        QCOMPARE(fx.lastRequest(QStringLiteral("upload")).status, 413);
        QVERIFY(fx.service().database().rows(QStringLiteral("SELECT user_id FROM photos")).isEmpty());
    }

    // A body without a length (chunked) is counted as it comes: past the limit it is answered
    // 413 while the sender is still sending, so the service never holds more than the limit;
    // one within it is taken as any other.
    void chunkedBodyCountedAsItComes_data()
    {
        QTest::addColumn<qint64>("bytes"); // 0: a picture, in chunks of 1000 bytes
        QTest::addColumn<int>("status");
        // Far more than the limit and the buffers on the way can hold together, so the sender
        // cannot be done before the refusal is due.
        QTest::newRow("200 MB in chunks") << qint64(200'000'000) << 413;
        QTest::newRow("a picture in chunks") << qint64(0) << 200;
    }
    void chunkedBodyCountedAsItComes()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, status);
        ServiceFixture fx;
        QVERIFY(fx.start());
        const QByteArray picture = jpegOf(Qt::blue);
        const qint64 total = bytes ? bytes : picture.size();
        const QByteArray block(64 * 1024, 'x');
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, fx.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("POST /images/rerudaze/addprofile.php?dosya=101.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n\r\n");
        qint64 sent = 0;
        QByteArray answer;
        // Sent as the socket drains, and no more once an answer has come.
        auto more = [&] {
            answer += socket.readAll();
            // At most about 256 KiB wait in the socket at a time. Without this bound the loop
            // would queue the whole body at once, and sent would no longer tell how far the
            // service had let it come.
            while (answer.isEmpty() && sent < total && socket.bytesToWrite() < 256 * 1024) {
                // The last piece is cut to what is left: 200000000 bytes are 3051 blocks of 65536
                // and one of 49664. A piece is never empty, which matters because a chunk of size
                // 0 would end the body early.
                const QByteArray piece = bytes ? block.left(int(std::min<qint64>(block.size(), total - sent)))
                                               : picture.mid(sent, 1000);
                // A chunk is its size in hexadecimal, a line break, the data and another line
                // break: 65536 goes out as "10000", 1000 as "3e8".
                socket.write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
                sent += piece.size();
                if (sent == total)
                    socket.write("0\r\n\r\n");
            }
        };
        // Each time the socket has written something, the next pieces are queued, so sending goes
        // on inside the event loop that qWaitFor runs.
        connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
        more();
        QVERIFY2(QTest::qWaitFor([&] {
            // The answer is read here as well as in the sending function; both append to the same
            // buffer in one thread, so its order is kept. A closed connection ends the wait too,
            // and the status check then reports it without waiting out the minute.
            answer += socket.readAll();
            return answer.contains("\r\n\r\n") || socket.state() != QAbstractSocket::ConnectedState;
        }, 60000), qPrintable(QStringLiteral("no answer after %1 bytes").arg(sent)));
        QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status) + ' '), answer.left(200).constData());
        // The bound adds up to 25 MiB, 26214400 bytes, about an eighth of the 200000000 on offer,
        // so passing it means the refusal came in the middle of the sending.
        if (status == 413) {
            // The limit, the lines of its chunks, and what the sockets buffer on the way.
            QVERIFY2(sent < 8 * 1024 * 1024 + 1024 * 1024 + 16 * 1024 * 1024, qPrintable(QString::number(sent)));
            QCOMPARE(fx.lastRequest(QStringLiteral("upload")).status, 413);
            QVERIFY(fx.service().database().rows(QStringLiteral("SELECT user_id FROM photos")).isEmpty());
        } else {
            // Exactly one stored picture shows that the chunks were joined into a single upload.
            QCOMPARE(fx.service().database().rows(QStringLiteral("SELECT user_id FROM photos")).size(), 1);
        }
    }

    void picturesAndPages()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        // The zone picture is asked for with a doubled slash.
        const HttpResult zone = http(QStringLiteral("GET"), App::main_domain + QStringLiteral("/images/zone/34.jpg"));
        QCOMPARE(zone.status, 200);
        QCOMPARE(QImage::fromData(zone.body).size(), QSize(640, 480));
        const HttpResult member = http(QStringLiteral("GET"), Domain::rerudazeImageTcNoPath(QStringLiteral("12345678901")));
        QCOMPARE(member.status, 200);
        QVERIFY(!QImage::fromData(member.body).isNull());

        const HttpResult qr = http(QStringLiteral("GET"), App::main_domain + QStringLiteral("qr/uret.php?data=10101"));
        QCOMPARE(qr.type, QByteArrayLiteral("image/png"));
        const QImage code = QImage::fromData(qr.body);
        // A QR code is square, so unequal sides would mean a stretched or cropped image.
        QVERIFY(!code.isNull() && code.width() == code.height());
        // Scanners need a light margin around the code. Without it the dark corner of a finder
        // pattern would lie at pixel (0, 0).
        QCOMPARE(qGray(code.pixel(0, 0)), 255); // the quiet zone

        // Page texts from the address come back escaped.
        const HttpResult page = http(QStringLiteral("GET"), App::main_domain +
                                                                QStringLiteral("rerudaze.api/qrreader/?op=pdks~id=%3Cb%3E~reg-id=10101"));
        QCOMPARE(page.status, 200);
        // %3Cb%3E decodes to a b tag. The escaped form must be there, which shows the value
        // reached the page, and the raw form must not.
        QVERIFY(page.body.contains("&lt;b&gt;"));
        QVERIFY(!page.body.contains("<b>"));
    }

    void controlPath()
    {
        ServiceFixture fx;
        QVERIFY(fx.start());
        // The fault is armed for a single login: the next one gets an empty body and the one after
        // it the normal answer.
        QCOMPARE(http(QStringLiteral("POST"), fx.host() + QStringLiteral("__control/fault?action=login&mode=empty&times=1")).status,
                 200);
        // An empty body still arrives as loaded data, so the result is an empty string and not
        // "ERROR".
        QCOMPARE(login(QStringLiteral("demo"), QStringLiteral("Deneme123")), QString());
        QCOMPARE(login(QStringLiteral("demo"), QStringLiteral("Deneme123")), ServiceFixture::demo().loginAnswer());
        QCOMPARE(http(QStringLiteral("POST"), fx.host() + QStringLiteral("__control/fault?action=login&mode=bogus")).status, 400);

        const HttpResult log = http(QStringLiteral("GET"), fx.host() + QStringLiteral("__control/log?action=login"));
        const QJsonArray entries = QJsonDocument::fromJson(log.body).array();
        // The login that met the fault is logged like the other, and the two control requests do
        // not count as logins.
        QCOMPARE(entries.size(), 2);
        // The values are logged as pairs in the order sent. Index 1 is the pair "usr", "demo", and
        // index 1 within it is the value.
        QCOMPARE(entries[0].toObject().value("values").toArray()[1].toArray()[1].toString(), QStringLiteral("demo"));
        // Searched in the raw text, so the password may not turn up in any field of the log.
        QVERIFY(!log.body.contains("Deneme123"));
    }
};

// Supplies main() with the application object that the event loop and the network classes need.
// The class is declared in a source file, so its moc output has to be included below it.
QTEST_MAIN(TestService)
#include "tst_service.moc"
