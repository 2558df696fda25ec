// The two small reports of the session record, as the stand-in service receives them.

#include "data/User_db.h"
#include "support/ServiceFixture.h"

#include <QtTest>

namespace {
// A message handler is a plain function with no object to keep state in, so the lines live in a
// function-local static that both the handler and logged() reach.
QStringList &captured()
{
    static QStringList lines;
    return lines;
}

void capture(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // Messages of other types are swallowed unprinted while the handler is installed, so the
    // expected "error update-info : " line too is found only if it is logged at debug level.
    if (type == QtDebugMsg)
        captured() << msg;
}

bool logged(const QString &prefix)
{
    for (const QString &line : captured()) {
        if (line.startsWith(prefix))
            return true;
    }
    return false;
}
} // namespace

class TestSession : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceFixture> m_fx;
    QtMessageHandler m_previous = nullptr;

private slots:
    void init()
    {
        User_db::reset();
        m_fx = std::make_unique<ServiceFixture>();
        QVERIFY(m_fx->start());
        // Runs before each data row; a line kept from the row before would satisfy logged() at
        // once.
        captured().clear();
        m_previous = qInstallMessageHandler(capture);
    }
    void cleanup()
    {
        qInstallMessageHandler(m_previous);
        m_fx.reset();
        User_db::reset();
    }

    void locationUpdate_data()
    {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("log");
        QTest::newRow("a fix") << "41.0082" << "28.9784" << "none" << "gelen data update-info : ";
        QTest::newRow("before any fix: empty position") << "" << "" << "none" << "gelen data update-info : ";
        QTest::newRow("connection closed: only logged") << "39.9" << "32.85" << "close" << "error update-info : ";
        QTest::newRow("HTTP 500: only logged") << "39.9" << "32.85" << "http500" << "error update-info : ";
    }
    void locationUpdate()
    {
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QString, fault);
        QFETCH(QString, log);
        m_fx->setFault("update-info", fault);
        User_db::ID = "7";
        // Unlike ID on purpose, so the comparison below shows which one is sent: the location
        // report goes by ID, the token report by SICIL_NO.
        User_db::SICIL_NO = "55012";
        User_db::LATITUDE = lat;
        User_db::LONGITUDE = lon;

        User_db::locationUpdate();

        QVERIFY(m_fx->waitForRequests("update-info"));
        const LoggedRequest sent = m_fx->lastRequest("update-info");
        QCOMPARE(sent.value("id"), "7");
        // With no position yet both fields must still be present. That is asked apart from their
        // values, since the values expected in that row are empty.
        QVERIFY(sent.has("lat") && sent.has("long"));
        QCOMPARE(sent.value("lat"), lat);
        QCOMPARE(sent.value("long"), lon);
        // The arrival of the request says nothing of its answer, which is handled later in the
        // event loop; hence the polling.
        QTRY_VERIFY(logged(log));
        QCOMPARE(User_db::LATITUDE, lat);
    }

    void tokenUpdate()
    {
        User_db::SICIL_NO = "55012";
        // In form encoding a bare + reads back as a blank, so this token arrives whole only if its
        // signs are escaped.
        User_db::TOKEN = "a1b2-c3d4+e5/f6=";
        User_db::TOKEN_SUCCESS = "2";

        User_db::tokenUpdate();

        QVERIFY(m_fx->waitForRequests("update-token"));
        const LoggedRequest sent = m_fx->lastRequest("update-token");
        QCOMPARE(sent.value("id"), "55012");
        QCOMPARE(sent.value("token"), "a1b2-c3d4+e5/f6=");
        // The answer is ignored: the hand-over state stays as it was.
        QTRY_VERIFY(logged("gelen data update-token"));
        QCOMPARE(User_db::TOKEN_SUCCESS, "2");
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
