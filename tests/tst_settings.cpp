// The screen metrics fixed at start and the settings file reader.

#include "settings/App.h"
#include "settings/Domain.h"
#include "settings/SettingsFile.h"

#include <QFile>
#include <QtTest>

class TestSettings : public QObject {
    Q_OBJECT

private:
    static QString validText()
    {
        // The path is fixed at build time by the macro. If the file cannot be opened the text is
        // empty, and badFiles then stops at its check that the text contains the part to replace.
        QFile f(QStringLiteral(STAFFAPP_CONFIG_FILE));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }

private slots:
    // The metrics and addresses are static and outlive a row. Without the reset, the check in
    // metrics() that the scale starts at 0 would fail from the second row on.
    void cleanup() { App::reset(); }

    void metrics_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("landscape");
        // The scale is the smaller of short side / 640 and long side / 1136. Here 540 / 640 =
        // 0.84375 and 960 / 1136 = 0.845, so the short side decides.
        QTest::newRow("540x960 portrait: short side governs") << 540.0 << 960.0 << 0.84375 << false;
        // Here 480 / 640 = 0.75 but 800 / 1136 = 0.704, so the long side decides and the design
        // still fits.
        QTest::newRow("480x800: long side governs") << 480.0 << 800.0 << 800.0 / 1136.0 << false;
        QTest::newRow("960x540 landscape") << 960.0 << 540.0 << 0.84375 << true;
        QTest::newRow("640x1136 design size") << 640.0 << 1136.0 << 1.0 << false;
        QTest::newRow("1080x1920") << 1080.0 << 1920.0 << 1080.0 / 640.0 << false;
        // Equal sides count as portrait: landscape needs a width greater than the height.
        QTest::newRow("square 800x800") << 800.0 << 800.0 << 800.0 / 1136.0 << false;
    }
    void metrics()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, scale);
        QFETCH(bool, landscape);
        QCOMPARE(App::scale, 0.0);
        App::setMetrics(w, h);
        QCOMPARE(App::scale, scale);
        QCOMPARE(App::width, w);
        QCOMPARE(App::height, h);
        QCOMPARE(App::isLandscape(), landscape);
    }

    void platformFlags_data()
    {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<bool>("android");
        QTest::addColumn<QString>("platform");
        QTest::newRow("android") << "Android Linux" << true << "android";
        QTest::newRow("desktop") << "Debian GNU/Linux 12" << false << "ios";
        QTest::newRow("apple") << "iOS 17" << false << "ios";
    }
    void platformFlags()
    {
        QFETCH(QString, manufacturer);
        QFETCH(bool, android);
        QFETCH(QString, platform);
        App::setPlatform(manufacturer);
        QCOMPARE(App::android, android);
        // The ios flag is expected true in all three rows, Android included, so it cannot tell the
        // platforms apart; the android flag and the platform text can.
        QVERIFY(App::ios);
        QCOMPARE(App::platform, platform);
    }

    void shippedFileIsValid()
    {
        QString error;
        const auto s = SettingsFile::fromText(validText(), QStringLiteral("staffapp.ini"), &error);
        QVERIFY2(s, qPrintable(error));
        QCOMPARE(s->timeoutMs, 30000);
        QCOMPARE(s->tokenSalt.size(), 9);
        App::configure(*s);
        // Paths are joined to the host without a slash between them, which is why the reader
        // refuses a host that does not end in one.
        QCOMPARE(App::domain, s->host + "rerudaze.api/service/index.php");
        QCOMPARE(Domain::app, s->host + "rerudaze.api/taskman/index.php");
        QCOMPARE(App::rerudaze_upload_image, s->host + "images/rerudaze/addprofile.php");
        QCOMPARE(Domain::rerudazeImagePath("7"), s->pictureHost + "images/rerudaze/7.jpg");
        QCOMPARE(App::backoffice_host, "ofis.example.org");
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("named");
        QTest::newRow("missing key") << "timeout_ms = 30000" << "" << "service/timeout_ms";
        QTest::newRow("timeout not a number") << "timeout_ms = 30000" << "timeout_ms = soon" << "service/timeout_ms";
        // Swapping B for M keeps the length and leaves M twice, so this row fails on the repeat
        // alone; the next one drops a letter and fails on the length.
        QTest::newRow("alphabet with a repeat")
            << "base_code = MBl7" << "base_code = MMl7" << "protocol/base_code";
        QTest::newRow("alphabet too short")
            << "enigma_chain_a = Rd" << "enigma_chain_a = d" << "protocol/enigma_chain_a";
        QTest::newRow("salt of 8") << "token_salt = UHoGBZIQT" << "token_salt = UHoGBZIQ" << "protocol/token_salt";
        // The text to replace is also the tail of the picture_host line, so this row changes both
        // addresses. The error must still name service/host.
        QTest::newRow("plain http to a remote host")
            << "host = http://127.0.0.1:8780/" << "host = http://example.org/" << "service/host";
        QTest::newRow("host without the closing slash")
            << "picture_host = http://127.0.0.1:8780/" << "picture_host = http://127.0.0.1:8780" << "service/picture_host";
        QTest::newRow("line outside the form") << "[push]" << "[push]\nthis line has no equals sign" << "line";
        // The shipped file leaves the latitude empty and is valid, so an empty position is
        // accepted while a word is not.
        QTest::newRow("latitude not a number") << "latitude =" << "latitude = north" << "device/latitude";
        QTest::newRow("back office missing")
            << "backoffice_host = ofis.example.org" << "" << "service/backoffice_host";
        QTest::newRow("back office with a scheme and path")
            << "backoffice_host = ofis.example.org" << "backoffice_host = https://ofis.example.org/kwz" << "service/backoffice_host";
        QTest::newRow("member page salt of 9")
            << "member_page_salt = Kw7pZ2qM" << "member_page_salt = Kw7pZ2qMx" << "visits/member_page_salt";
        QTest::newRow("maps app missing") << "maps_app = https://maps.example.org/" << "" << "visits/maps_app";
        QTest::newRow("maps app not a web address")
            << "maps_app = https://maps.example.org/" << "maps_app = javascript:alert(1)" << "visits/maps_app";
    }
    void badFiles()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, named);
        QString text = validText();
        // Guards the row itself: if the shipped file no longer held this text, the replacement
        // would do nothing and a valid file would be tested.
        QVERIFY(text.contains(from));
        text.replace(from, to);
        QString error;
        // The file name is only a label for the message here, as fromText() gets the text itself;
        // no my.ini has to exist.
        QVERIFY(!SettingsFile::fromText(text, QStringLiteral("my.ini"), &error));
        QVERIFY2(error.startsWith("my.ini: "), qPrintable(error));
        QVERIFY2(error.contains(named), qPrintable(error));
    }

    void missingFile()
    {
        QString error;
        QVERIFY(!SettingsFile::load(QStringLiteral("/nonexistent/staffapp.ini"), &error));
        QVERIFY(error.contains("/nonexistent/staffapp.ini"));
    }

    void hosts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        QTest::newRow("https remote") << "https://service.example.org/" << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8780/" << true;
        QTest::newRow("http localhost") << "http://localhost:1/" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8780/" << true;
        // A private network address is still remote: plain http is accepted for the loopback
        // addresses and localhost, not for a whole local network.
        QTest::newRow("http remote") << "http://10.0.0.1/" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/" << false;
        QTest::newRow("no host") << "https:///" << false;
    }
    void hosts()
    {
        QFETCH(QString, url);
        QFETCH(bool, ok);
        QCOMPARE(SettingsFile::isAcceptableHost(url), ok);
    }

    void pictureAddressesDiffer()
    {
        Domain::pictureRoot = QStringLiteral("https://p.example/");
        const QString a = Domain::rerudazeImageTcNoPath("123");
        // The same number gives a new v= part on the next call, so two addresses of one picture
        // must not be compared to tell whether it is the same picture.
        const QString b = Domain::rerudazeImageTcNoPath("123");
        QVERIFY(a.startsWith("https://p.example/images/profile/123.jpg?v="));
        QVERIFY(a != b);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
