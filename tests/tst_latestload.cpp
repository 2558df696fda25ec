// The task screens' sender on its own, against the stand-in service: which outcomes still reach
// the screen after a later load, a drop, a sign-out or the screen's end.

#include "support/ServiceFixture.h"
#include "data/User_db.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "setup/Scn.h"

#include <QtTest>
#include <memory>
#include <optional>

// The members are shared by all rows of outcomes(), so a row may end only once nothing is in
// flight; a request left over would be counted in the next row.
class TestLatestLoad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fx.start());
        // The globals take the addresses of members of this test object, which keeps owning them.
        // They must be set before the first send.
        Scn::SERVICE = &m_service;
        Scn::PRELOADER = &m_preloader;
    }

    void cleanupTestCase() { Scn::reset(); }

    // Steps: "send" (a load), "session" (sent in the session), "drop", "forget" (sign-out), "end"
    // (the owner goes). A sent request is named by its number; what reaches the owner is listed.
    void outcomes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("reached");
        QTest::addColumn<bool>("sessionHolds");

        QTest::newRow("the load") << QStringList{"send"} << false << QStringList{"1 answer"} << true;
        QTest::newRow("its failure") << QStringList{"send"} << true << QStringList{"1 failure"} << true;
        QTest::newRow("a later load drops the earlier")
            << QStringList{"send", "send"} << false << QStringList{"2 answer"} << true;
        QTest::newRow("and its failure") << QStringList{"send", "send"} << true << QStringList{"2 failure"} << true;
        QTest::newRow("drop") << QStringList{"send", "drop"} << false << QStringList{} << true;
        QTest::newRow("a load after a drop") << QStringList{"send", "drop", "send"} << false << QStringList{"2 answer"}
                                             << true;
        // Numbers run across both kinds of sending: "session" is request 1 and "send" is request
        // 2. The drop between them takes neither away, so both answers are expected, in that
        // order.
        QTest::newRow("drop and a later load leave the session's request")
            << QStringList{"session", "drop", "send"} << false << QStringList{"1 answer", "2 answer"} << true;
        QTest::newRow("forget drops everything")
            << QStringList{"session", "send", "forget"} << true << QStringList{} << false;
        // Request 1 is lost to the forget and request 2 still answers, although the guard taken at
        // the start reports false by then.
        QTest::newRow("sent after the forget") << QStringList{"send", "forget", "session"} << false
                                               << QStringList{"2 answer"} << false;
        QTest::newRow("the owner gone") << QStringList{"session", "send", "end"} << false << QStringList{} << false;
    }

    void outcomes()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, fails);
        QFETCH(QStringList, reached);
        QFETCH(bool, sessionHolds);

        m_fx.setFault(kAction, fails ? QStringLiteral("http500") : QStringLiteral("none"));
        // An optional, so that the "end" step can destroy the owner halfway through a row while
        // its requests are still out.
        std::optional<LatestLoad> load(std::in_place);
        // Taken before any step and asked at the end, when the owner may be gone; the guard
        // therefore has to work without it.
        const LatestLoad::Guard session = load->session();
        // Shared: a late outcome must not find it gone.
        const auto got = std::make_shared<QStringList>();
        int sent = 0;
        for (const QString &step : steps) {
            if (step == QLatin1String("drop")) {
                load->drop();
            } else if (step == QLatin1String("forget")) {
                User_db::forgetSession();
            } else if (step == QLatin1String("end")) {
                load.reset();
            } else {
                // The name is captured by value, so an outcome keeps the number its request was
                // given, however many are sent after it.
                const QString name = QString::number(++sent);
                const auto answer = [got, name](const QString &) { got->append(name + QStringLiteral(" answer")); };
                const auto failure = [got, name] { got->append(name + QStringLiteral(" failure")); };
                const RequestPairs pairs{{QStringLiteral("do"), kAction}};
                if (step == QLatin1String("send"))
                    load->send(pairs, answer, failure);
                else
                    load->sendInSession(pairs, answer, failure);
            }
        }
        // Checked before the event loop runs again: a dropped request still counts as in flight.
        // "send", "drop", "send" gives 2 here, though one outcome is expected.
        QCOMPARE(m_preloader.requestsInFlight(), sent);
        // Every request has come back, dropped or not.
        QVERIFY(QTest::qWaitFor([this] { return m_preloader.requestsInFlight() == 0; }, 10000));
        // The lists are compared whole, so an extra outcome, a missing one or another order fails
        // the row.
        QCOMPARE(*got, reached);
        QCOMPARE(session(), sessionHolds);
        m_fx.clearFaults();
    }

private:
    // One name for the fault and for the "do" pair: were they to differ, the failing rows would be
    // answered normally.
    static inline const QString kAction = QStringLiteral("get-dashboard");
    ServiceFixture m_fx;
    Service m_service;
    Preloader m_preloader;
};

QTEST_MAIN(TestLatestLoad)
#include "tst_latestload.moc"
