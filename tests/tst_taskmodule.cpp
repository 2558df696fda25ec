// The task module against the stand-in service: the start-up loads at the first opening, the
// shell's moves between its screens on their messages and the bottom bar, the dashboard's
// counts and rings, the message line, sign-out, and how the module looks.

#include "support/AppHarness.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "support/TaskModuleTest.h"
#include "StartProject.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/AddUser.h"
#include "modules/task_manager/screen/Dashboard.h"
#include "modules/task_manager/screen/Group.h"
#include "modules/task_manager/screen/MessageInputClip.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/Project.h"
#include "modules/task_manager/screen/TaskCalendar.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/WorkingArea.h"
#include "net/service/Preloader.h"
#include "platform/BusyDialog.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/Login.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QDateTime>
#include <QtTest>

namespace {

// The five load steps of the module, used to check that each of them goes to the task endpoint.
// The order here is not the order of sending: the second and third steps may swap, and so may the
// last two.
const QStringList kChain{"get-persons", "get-dashboard", "get-group", "get-target", "get-project"};

// Returns the field names in the order the request holds them, so a test can pin the sent order
// and not just the presence of a field.
QStringList keys(const LoggedRequest &r)
{
    QStringList out;
    for (const auto &[k, v] : r.values)
        out << k;
    return out;
}

// Milliseconds since the epoch for a local day and hour, 10:00 unless told otherwise. Due dates
// are compared by day, so "now" has to be built in the machine's own time zone.
qint64 at(const QDate &day, int h = 10)
{
    return QDateTime(day, QTime(h, 0)).toMSecsSinceEpoch();
}

// Coordinates are cut down to whole pixels and the alpha byte is masked off, so the result
// compares directly with a plain 0xRRGGBB value.
QRgb pixelAt(const QImage &img, double x, double y)
{
    return img.pixel(QPoint(int(x), int(y))) & 0xFFFFFF;
}

} // namespace

// QtTest runs the private slots as tests and pairs a slot with its "_data" twin, one run per row.
// Most tests follow one path: bootHome() for a signed-in home screen, openModule() for a fully
// loaded module, then taps or messages, checked against the service's log, the Task_db store and
// the screens on view. Faults and prepared answers must be set before the step that sends the
// request they are meant for.
class TestTaskModule : public TaskModuleTest {
    Q_OBJECT

    // The task endpoint's requests in the order the service saw them.
    QStringList taskRequests() const
    {
        // The log holds the requests of the whole app, so it is filtered by endpoint; otherwise a
        // request of the home screen could upset the expected order.
        QStringList out;
        for (const LoggedRequest &r : fx->requests()) {
            if (r.endpoint == StandInService::TASK_ENDPOINT)
                out << r.action;
        }
        return out;
    }

    void bootHome(QSize size = QSize(540, 960))
    {
        // The order matters: the sign-in is stored before boot(), so the app comes up on the home
        // screen and not at the login. Waiting for "eventlist" keeps the home screen's own request
        // from landing in the log after a test has cleared it.
        app = std::make_unique<AppHarness>(size);
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        QVERIFY(fx->waitForRequests("eventlist"));
    }
    // Opens the module and waits for the whole chain.
    void openModule()
    {
        // The project and target requests end the chain but may go out in either order, so both
        // are awaited. Only after that does idle() make sense, since a quiet moment between two
        // steps could otherwise pass for the end.
        app->raise("MenuGorevStart");
        QVERIFY(fx->waitForRequests("get-project"));
        QVERIFY(fx->waitForRequests("get-target"));
        QVERIFY(idle());
        QVERIFY(module()->dashboard()->isVisible());
    }
    // The inner screens on view, bottom to top.
    QStringList innerShown() const
    {
        // Hidden screens stay in innerScreens(), so visibility decides. The order is kept, which
        // lets a test check what lies on top: the details screen, for example, comes after the
        // bottom bar.
        QStringList out;
        for (platform::Node *n : module()->innerScreens()) {
            if (n->isVisible())
                out << n->name();
        }
        return out;
    }

private slots:
    // QtTest calls init() and cleanup() around every test and every data row, so the service is
    // started and stopped once per row.
    void init()
    {
        QVERIFY(startService());
    }
    void cleanup()
    {
        stopAll();
    }

    void firstOpeningLoadsOnce()
    {
        bootHome();
        // From here the log must hold the module's requests alone, because their number is checked
        // below.
        fx->clearRequests();
        app->raise("MenuGorevStart");
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
        QVERIFY(fx->waitForRequests("get-project"));
        QVERIFY(fx->waitForRequests("get-target"));
        QVERIFY(idle());
        const QStringList order = taskRequests();
        QCOMPARE(order.size(), 5);
        QCOMPARE(order.first(), "get-persons");
        // The staff come first, then the dashboard and the groups together. They run in parallel,
        // so positions 1 and 2 are compared as a set; the end of the range, begin() + 3, is not
        // included.
        QCOMPARE(QSet<QString>(order.begin() + 1, order.begin() + 3), (QSet<QString>{"get-dashboard", "get-group"}));
        QCOMPARE(QSet<QString>(order.begin() + 3, order.end()), (QSet<QString>{"get-target", "get-project"}));
        QCOMPARE(keys(fx->lastRequest("get-persons")), (QStringList{"do", "zone", "tokenMD", "udid", "version"}));
        // Only the leading fields are compared here, as these are the ones that differ between the
        // actions.
        QCOMPARE(keys(fx->lastRequest("get-dashboard")).mid(0, 3), (QStringList{"do", "user-id", "zone"}));
        QCOMPARE(fx->lastRequest("get-dashboard").value("user-id"), "10101");
        QCOMPARE(keys(fx->lastRequest("get-project")).mid(0, 4), (QStringList{"do", "reg-id", "group-id", "zone"}));
        // The ids of the loaded groups, joined with commas. This is why the projects cannot be
        // asked for before the groups have arrived.
        QCOMPARE(fx->lastRequest("get-project").value("group-id"), "3,7");
        for (const QString &action : kChain)
            QCOMPARE(fx->lastRequest(action).endpoint, StandInService::TASK_ENDPOINT);

        // What the store holds now.
        QCOMPARE(Task_db::personObjName("10106"), "Burak Aydın");
        QVERIFY(Task_db::person_list.startsWith("10101~Ayşe Yılmaz|"));
        QVERIFY(!Task_db::person_list.endsWith('|'));
        QCOMPARE(Task_db::project_ar.size(), 2);
        // Members are stored as "id~name" joined with "|". The last one has an id and an empty
        // name, and the entry is kept all the same.
        QCOMPARE(Task_db::project_ar[1].members, "10108~Emre Arslan|10101~Ayşe Yılmaz|10105~");
        QCOMPARE(Task_db::project_ar[1].adminId, "10108");
        QCOMPARE(Task_db::target_list.size(), 3);
        QCOMPARE(Task_db::target_dict.value("2").date, "-");
        QCOMPARE(Task_db::target_dict.value("2").due_date, "-");
        QCOMPARE(Task_db::project_full_list.size(), 4);
        // Project dates stay in the zero form, while the target above holds a dash in its date
        // fields.
        QCOMPARE(Task_db::projectDate("4"), "0000-00-00");
        QCOMPARE(Task_db::projectName("5"), "");  // a group the staff member is not in
        QCOMPARE(innerShown(), (QStringList{"Dashboard", "NavigationBottomBar"}));
        // -1 means that no entry of the bar is lit; the dashboard has no entry of its own there.
        QCOMPARE(module()->bottomBar()->selectedIndex(), -1);

        // A second opening sends nothing and shows the module as it was left.
        QVERIFY(app->stage().tapNamed("dashboard_group_btn"));
        // The groups screen loads its groups once, on its own.
        QVERIFY(fx->waitForRequests("get-group", 2));
        // The groups' answer must be in before the module is closed, so that nothing left over
        // from this screen blurs the check of the second opening.
        QVERIFY(idle());
        app->raise("GorevClose");
        fx->clearRequests();
        app->raise("MenuGorevStart");
        // A request that must not come cannot be waited for, so the test gives it a fixed time to
        // show up.
        QTest::qWait(200);
        QCOMPARE(taskRequests(), QStringList{});
        QCOMPARE(innerShown(), (QStringList{"Group", "NavigationBottomBar"}));
    }

    // Two requests overlap: the shield stays until the last one has ended.
    void shieldUntilTheLastAnswer()
    {
        bootHome();
        // Only the groups are slow. The dashboard's answer fills the counts first, and at that
        // moment the shield must still be up for the groups. The projects have not been sent yet
        // either, as they need the group ids.
        fx->setFault("get-group", "delay:800");
        app->raise("MenuGorevStart");
        QVERIFY(AppHarness::waitFor([&] { return module()->dashboard()->summaryText(1) == "2 / 7"; }));
        QVERIFY(Scn::PRELOADER->isVisible());
        QCOMPARE(fx->requests("get-project").size(), 0);
        QVERIFY(fx->waitForRequests("get-project"));
        QVERIFY(idle());
        QVERIFY(!Scn::PRELOADER->isVisible());
    }

    void withoutGroups()
    {
        // An empty answer means a staff member without groups, not a failed step: the chain goes
        // on and asks for the projects with an empty "group-id". openModule() would fail if it
        // stopped here.
        answer("get-group", "");
        bootHome();
        openModule();
        QCOMPARE(fx->lastRequest("get-project").value("group-id"), "");
        QVERIFY(Task_db::project_ar.isEmpty());
    }

    // A failed step goes again at once, twice at most, and then the module shows what arrived
    // with the connection alert.
    void resends_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("times");  // how many sends fail
        QTest::addColumn<int>("sent");
        // "sent" counts the first try plus the resends: one failure gives 2 sends, two failures
        // give 3, and with -1 every send fails, so the module gives up after the third.
        for (const char *action : {"get-persons", "get-group", "get-project"}) {
            QTest::addRow("%s fails once", action) << QString(action) << 1 << 2;
            QTest::addRow("%s fails twice", action) << QString(action) << 2 << 3;
            QTest::addRow("%s keeps failing", action) << QString(action) << -1 << 3;
        }
    }
    void resends()
    {
        QFETCH(QString, action);
        QFETCH(int, times);
        QFETCH(int, sent);
        bootHome();
        fx->setFault(action, "close", times);
        app->raise("MenuGorevStart");
        QVERIFY(fx->waitForRequests(action, sent));
        QVERIFY(idle());
        // The extra wait leaves room for a fourth send, which the next check would then catch.
        QTest::qWait(300);
        QCOMPARE(int(fx->requests(action).size()), sent);
        // The load gets through when the number of failures is limited, since both limited rows
        // stay within the two resends.
        const bool through = times != -1;
        QCOMPARE(alertDialog()->isOpen(), !through);
        if (!through)
            QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
        QVERIFY(module()->dashboard()->isVisible());
        if (action == "get-persons")
            QCOMPARE(Task_db::person_list.isEmpty(), !through);
        if (action == "get-project")
            QCOMPARE(Task_db::project_full_list.size(), through ? 4 : 0);
        // The projects depend on the group ids, so when the groups fail for good they are not
        // asked for at all.
        if (action == "get-group")
            QCOMPARE(fx->requests("get-project").size(), through ? 1 : 0);

        // After a failed load the next opening starts again, from the step that failed.
        if (!through) {
            closeAlert();
            // The fault and the log are cleared before reopening, so the counts below belong to
            // the second opening alone.
            fx->clearFaults();
            fx->clearRequests();
            app->raise("GorevClose");
            app->raise("MenuGorevStart");
            QVERIFY(fx->waitForRequests("get-project"));
            QVERIFY(idle());
            // Staff that arrived the first time are not asked for again; the step is repeated only
            // when it was the one that failed.
            QCOMPARE(int(fx->requests("get-persons").size()), action == "get-persons" ? 1 : 0);
            QCOMPARE(Task_db::project_full_list.size(), 4);
            QVERIFY(module()->dashboard()->isVisible());
            QVERIFY(!alertDialog()->isOpen());
        }
    }

    // The staff never arrive: within one time-out the dashboard shows its zeros and the
    // connection alert, the shield is down, and opening the module again loads everything.
    void staffHangs()
    {
        // Set before boot, so that a hanging request ends after 800 ms and the test does not have
        // to sit through the normal time-out.
        fx->setTimeoutMs(800);
        bootHome();
        fx->setFault("get-persons", "hang");
        app->raise("MenuGorevStart");
        // The limit is 3 * 800 + 2000 = 4400 ms, wide enough for a slow machine. The number of
        // tries is checked separately below.
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }, 3 * 800 + 2000));
        // Each try hangs for the whole time-out: not three of them in a row.
        QVERIFY(fx->requests("get-persons").size() <= 2);
        QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
        QVERIFY(module()->dashboard()->isVisible());
        // The zeros are the starting state and not an answer: the dashboard request was never
        // sent, because it waits for the staff.
        QCOMPARE(module()->dashboard()->summaryText(1), "0 / 0");
        QVERIFY(idle());
        QCOMPARE(fx->requests("get-dashboard").size(), 0);

        // The alert takes its tap: nothing lies over it.
        closeAlert();
        fx->clearFaults();
        app->raise("GorevClose");
        app->raise("MenuGorevStart");
        // The later requests overlap and may finish in any order, so the wait covers all four
        // results together instead of trusting one as the last.
        QVERIFY(AppHarness::waitFor([&] {
            return module()->dashboard()->summaryText(1) == "2 / 7" && Task_db::project_full_list.size() == 4 &&
                   Task_db::target_list.size() == 3 && Task_db::project_ar.size() == 2;
        }));
        QVERIFY(idle());
        QCOMPARE(Task_db::personObjName("10106"), "Burak Aydın");
        QVERIFY(!alertDialog()->isOpen());
    }

    // The shield up for 400 ms brings the busy indicator; it goes with the answer, the shield too.
    void busySignAfterAWhile_data()
    {
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("action");
        QTest::newRow("groups") << "dashboard_group_btn" << "get-group";
        QTest::newRow("projects") << "dashboard_project_btn" << "get-project";
        QTest::newRow("working plans") << "dashboard_working_btn" << "get-workingarea";
        QTest::newRow("own tasks") << "gorev_btn" << "new-my-task-list";
        QTest::newRow("task calendar") << "takvim_btn" << "calander-task-list";
    }
    void busySignAfterAWhile()
    {
        QFETCH(QString, tap);
        QFETCH(QString, action);
        bootHome();
        openModule();
        // Static, so the lambda below can read it without a capture. The test moves this value by
        // hand, starting from the present time so that the clock does not jump when it is swapped
        // in.
        static qint64 now;
        now = platform::Clock::nowMs();
        platform::Clock::setSource([] { return now; });
        platform::FrameTicker &ticker = platform::FrameTicker::instance();
        // With the ticker in manual mode a frame runs when the test calls advance(), which makes
        // the 400 ms limit testable to the millisecond.
        ticker.setManual(true);
        auto spinner = [] { return platform::BusyDialog::instance()->isShowing(); };
        // Groups and projects were already requested while the module loaded, so the test waits
        // for one request more than there were before the tap.
        const int before = int(fx->requests(action).size());
        // This delay runs in real time, unlike the clock above, and keeps the answer away while
        // the limit is being checked.
        fx->setFault(action, "delay:1500");
        QVERIFY(app->stage().tapNamed(tap));
        QVERIFY(fx->waitForRequests(action, before + 1));
        QVERIFY(Scn::PRELOADER->isVisible());
        // One millisecond short of the limit nothing shows; the next step makes it exactly 400,
        // and the indicator must be there, so the limit itself counts as reached.
        now += 399;
        ticker.advance();
        QVERIFY(!spinner());
        now += 1;
        ticker.advance();
        QVERIFY(spinner());
        QVERIFY(AppHarness::waitFor([&] { return !spinner(); }));
        QVERIFY(idle());
        QVERIFY(!Scn::PRELOADER->isVisible());
        // The ticker is one shared instance, so manual mode must be switched off again or later
        // tests would get no frames of their own.
        ticker.setManual(false);
    }

    // A screen that needs the staff asks for them again while the list is still empty.
    void staffAskedAgain()
    {
        bootHome();
        fx->setFault("get-persons", "close");
        app->raise("MenuGorevStart");
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        closeAlert();
        QVERIFY(Task_db::person_list.isEmpty());
        fx->clearFaults();
        // The failed tries are removed from the log, so the wait below can only be met by a new
        // request made by the task screen.
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("gorev_btn"));
        QVERIFY(fx->waitForRequests("get-persons"));
        QVERIFY(idle());
        QCOMPARE(Task_db::personObjName("10106"), "Burak Aydın");
        QVERIFY(module()->myTask()->isVisible());
    }

    void signOutForgets()
    {
        bootHome();
        // Set to a value the test can recognise: sign-out clears the loaded data and resets the
        // filter, but this setting has to survive it.
        Task_db::TASK_PREVIEW = "1";
        openModule();
        // This ring opens the own tasks with filter "1", so finding "4" after sign-out shows a
        // real reset and not an untouched default.
        QVERIFY(app->stage().tapNamed("gorev_0_btn"));
        QVERIFY(idle());
        app->raise("GorevClose");
        app->raise("OturumuKapat");
        QCOMPARE(Task_db::person_list, "");
        QVERIFY(Task_db::project_ar.isEmpty() && Task_db::target_dict.isEmpty() && Task_db::group_id.isEmpty());
        QCOMPARE(Task_db::GOREVLERIM_FILTER, "4");
        QCOMPARE(Task_db::TASK_PREVIEW, "1");
        QCOMPARE(module()->dashboard()->summaryText(1), "0 / 0");

        // Signs in through the form itself, because a sign-out in the running app leads back here
        // and the stored sign-in of bootHome() no longer helps.
        auto *login = qobject_cast<Login *>(app->screen("Login"));
        QTest::keyClicks(login->userField()->widget(), "demo");
        QTest::keyClicks(login->passwordField()->widget(), "Deneme123");
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        fx->clearRequests();
        app->raise("MenuGorevStart");
        // The first opening after a new sign-in shows just the bar; the dashboard appears when its
        // load is through, so no counts of the earlier session are seen.
        QCOMPARE(innerShown(), QStringList{"NavigationBottomBar"});
        QVERIFY(fx->waitForRequests("get-project"));
        QVERIFY(AppHarness::waitFor([&] { return module()->dashboard()->summaryText(1) == "2 / 7"; }));
    }

    void readCounts_data()
    {
        // Sections are split at "|", rows at "#" and fields at "~". The sections are projects, own
        // tasks and assigned tasks. In a row the fourth field is the status (0 open, 1 done, 2 in
        // progress) and the fifth the due date. An unfinished row due today or earlier counts as
        // overdue and no longer as open or in progress.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("section");
        QTest::addColumn<QList<int>>("counts");  // total, open, in progress, done, overdue
        // "Now" is 15 March 2026, 10:00.
        QTest::newRow("three empty sections") << "||" << 1 << QList<int>{0, 0, 0, 0, 0};
        // A finished task is never overdue, however old its date.
        QTest::newRow("done and past") << "|1~a~b~1~2026-03-01|" << 1 << QList<int>{1, 0, 0, 1, 0};
        QTest::newRow("open due today is overdue") << "|1~a~b~0~2026-03-15|" << 1 << QList<int>{1, 0, 0, 0, 1};
        QTest::newRow("open due tomorrow") << "|1~a~b~0~2026-03-16|" << 1 << QList<int>{1, 1, 0, 0, 0};
        QTest::newRow("undated in progress") << "1~a~b~2~0000-00-00" << 0 << QList<int>{1, 0, 1, 0, 0};
        // 30 February would lie before "now", but as it is no real day the row is treated like an
        // undated one and stays open.
        QTest::newRow("not a day") << "1~a~b~0~2026-02-30" << 0 << QList<int>{1, 1, 0, 0, 0};
        QTest::newRow("unknown status counts in total only") << "||1~a~b~7~2026-04-01" << 2 << QList<int>{1, 0, 0, 0, 0};
        // The first row has four fields, "x" has one and the piece after the last "#" is empty.
        // None of them reaches even the total, so only the complete row is counted.
        QTest::newRow("short rows are skipped") << "|1~a~b~0#x#1~a~b~2~2026-04-01#" << 1 << QList<int>{1, 0, 1, 0, 0};
        // Without any "|" the whole text is section 0, and the sections that did not come read as
        // zeros, not as a refusal.
        QTest::newRow("missing sections") << "1~a~b~0~2026-04-01" << 2 << QList<int>{0, 0, 0, 0, 0};
        // Four rows: the first is open with a future date, the second is in progress but past its
        // day and so overdue, the last two are done. That gives 4 in total, 1 open, 0 in progress,
        // 2 done and 1 overdue.
        QTest::newRow("rows split at #")
            << "|1~a~b~0~2026-04-01#2~a~b~2~2026-01-01#3~a~b~1~2026-01-01#4~a~b~1~0000-00-00|" << 1
            << QList<int>{4, 1, 0, 2, 1};
    }
    void readCounts()
    {
        QFETCH(QString, answer);
        QFETCH(int, section);
        QFETCH(QList<int>, counts);
        // The moment is handed in, so the result does not depend on the day the test runs.
        const auto read = TaskAnswer::dashboardCounts(answer, at(QDate(2026, 3, 15)));
        QVERIFY(read);
        const Dashboard::Counts &k = read->at(section);
        QCOMPARE((QList<int>{k.total, k.open, k.inProgress, k.done, k.overdue}), counts);
    }

    void refusals()
    {
        // An empty answer and the "r=" forms yield no counts at all. This differs from "||", which
        // is a valid answer with zeros, and it lets the dashboard keep its old numbers.
        for (const char *answer : {"", "r=x", "r=", "r=s"})
            QVERIFY2(!TaskAnswer::dashboardCounts(QString(answer), 0), answer);
        // The frame is the share in percent: 1 of 8 is 12.5 and becomes 12, 2 of 3 is 66.7 and
        // becomes 67. The lowest frame is 1, also for a total of 0, where there is nothing to
        // divide by.
        QCOMPARE(Dashboard::ringFrame(1, 8), 12);
        QCOMPARE(Dashboard::ringFrame(2, 3), 67);
        QCOMPARE(Dashboard::ringFrame(0, 5), 1);
        QCOMPARE(Dashboard::ringFrame(0, 0), 1);
        QCOMPARE(Dashboard::ringFrame(4, 4), 100);
    }

    // The demo's counts on view; a failed reload keeps them and says so.
    void dashboardShowsCounts()
    {
        bootHome();
        openModule();
        Dashboard *d = module()->dashboard();
        // The summary reads "done / total" for a column: projects, own tasks, assigned tasks.
        QCOMPARE(d->summaryText(0), "1 / 4");
        QCOMPARE(d->summaryText(1), "2 / 7");
        // Assigned in person or through a group, as the assigned list counts them.
        QCOMPARE(d->summaryText(2), "1 / 5");
        // The second index runs open, in progress, done, overdue. The four counts add up to the 7
        // of the summary above.
        const QStringList own{d->countText(1, 0), d->countText(1, 1), d->countText(1, 2), d->countText(1, 3)};
        QCOMPARE(own, (QStringList{"1", "2", "2", "2"}));
        QCOMPARE(d->shownFrame(0, 0), 25);
        // Two of seven tasks are in progress, 28.6 percent, so the ring stands at frame 29.
        QCOMPARE(d->shownFrame(1, 1), 29);

        // One open row among eight: the ring stops at 12.
        answer("get-dashboard", "|1~a~b~0~2099-01-01#2~a~b~1~2020-01-01#3~a~b~1~2020-01-01#4~a~b~1~2020-01-01#"
                                "5~a~b~1~2020-01-01#6~a~b~1~2020-01-01#7~a~b~1~2020-01-01#8~a~b~1~2020-01-01|");
        // Leaving for the projects and coming home again is what makes the dashboard reload with
        // the new answer.
        QVERIFY(app->stage().tapNamed("dashboard_project_btn"));
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("home_btn"));  // the projects' home icon
        QVERIFY(AppHarness::waitFor([&] { return d->summaryText(1) == "7 / 8"; }));
        QCOMPARE(d->shownFrame(1, 0), 12);
        QCOMPARE(d->shownFrame(0, 0), 1);

        for (const char *refusal : {"r=x", ""}) {
            answer("get-dashboard", refusal);
            QVERIFY(app->stage().tapNamed("dashboard_project_btn"));
            QVERIFY(idle());
            QVERIFY(app->stage().tapNamed("home_btn"));
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            // The service did answer, so the title is not the one of the connection alert. The old
            // "7 / 8" has to stay on view.
            QCOMPARE(Alert::title, "Bilgi");
            QCOMPARE(Alert::msg, "Veritabanı ile iletişim kurulamadı. Lütfen daha sonra tekrar deneyin.");
            QCOMPARE(d->summaryText(1), "7 / 8");
            // The alert must be closed before the next round, whose first tap goes to a button
            // beneath it.
            QVERIFY(app->stage().tapNamed("yes_btn"));
        }
    }

    void dashboardTaps_data()
    {
        // The number in a ring's name and the filter code differ. Rings run 0 open, 1 in progress,
        // 2 done, 3 overdue, while the filter uses 1, 2, 3 and 0 for these and 4 for all. So
        // "gorev_3_btn" expects filter "0". List types 0, 1 and 2 are own, assigned and copied
        // tasks and match the lit bar entry.
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("listType");  // of MyTask, when it opens
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("selected");
        const QString bar = "NavigationBottomBar";
        QTest::newRow("own overdue") << "gorev_3_btn" << QStringList{"MyTask", bar} << "0" << "0" << 0;
        QTest::newRow("own open") << "gorev_0_btn" << QStringList{"MyTask", bar} << "0" << "1" << 0;
        QTest::newRow("assigned done") << "atanan_2_btn" << QStringList{"MyTask", bar} << "1" << "3" << 1;
        QTest::newRow("assigned in progress") << "atanan_1_btn" << QStringList{"MyTask", bar} << "1" << "2" << 1;
        QTest::newRow("assigned open") << "atanan_0_btn" << QStringList{"MyTask", bar} << "1" << "1" << 1;
        QTest::newRow("assigned overdue") << "atanan_3_btn" << QStringList{"MyTask", bar} << "1" << "0" << 1;
        QTest::newRow("projects overdue") << "project_3_btn" << QStringList{"Project", bar} << "" << "0" << -1;
        QTest::newRow("projects icon") << "dashboard_project_btn" << QStringList{"Project", bar} << "" << "4" << -1;
        QTest::newRow("groups icon") << "dashboard_group_btn" << QStringList{"Group", bar} << "" << "" << -1;
        QTest::newRow("working plans icon") << "dashboard_working_btn" << QStringList{"WorkingArea", bar} << "" << "" << -1;
        QTest::newRow("bar: copied") << "bilgi_btn" << QStringList{"MyTask", bar} << "2" << "4" << 2;
        QTest::newRow("bar: calendar") << "takvim_btn" << QStringList{"TaskCalendar", bar} << "" << "" << 3;
    }
    void dashboardTaps()
    {
        QFETCH(QString, tap);
        QFETCH(QStringList, shown);
        QFETCH(QString, listType);
        QFETCH(QString, filter);
        QFETCH(int, selected);
        bootHome();
        openModule();
        // A ring set the projects' filter before: the icon opens them with all statuses.
        Task_db::PROJECT_FILTER = "1";
        // A ring's list shows what the ring counted.
        const int column = tap.startsWith("gorev_") ? 1 : tap.startsWith("atanan_") ? 2 : -1;
        // The ring's number is the character after the first underscore: "atanan_3_btn" gives 3.
        // The count is read before the tap, while the dashboard is still the screen on view.
        const QString counted = column < 0 ? QString() : module()->dashboard()->countText(column, tap.mid(tap.indexOf('_') + 1, 1).toInt());
        QVERIFY(app->stage().tapNamed(tap));
        // The screens change at once with the tap, so there is no wait here; the rows, however,
        // need the answer, hence idle() before they are counted.
        QCOMPARE(innerShown(), shown);
        if (column >= 0) {
            QVERIFY(idle());
            QCOMPARE(QString::number(module()->myTask()->rows().size()), counted);
        }
        QCOMPARE(module()->bottomBar()->selectedIndex(), selected);
        if (!listType.isEmpty()) {
            QCOMPARE(module()->myTask()->listType(), listType);
            QCOMPARE(module()->myTask()->filter(), filter);
        }
        if (tap.startsWith("project") || tap == "dashboard_project_btn")
            QCOMPARE(Task_db::PROJECT_FILTER, filter);
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
    }

    void backIconLeaves()
    {
        bootHome();
        openModule();
        QVERIFY(app->stage().tapNamed("back_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
    }

    // The copied list from the calendar; "Projeler Ekranına Git" from a task opened there.
    void innerMessages()
    {
        bootHome();
        openModule();
        QVERIFY(app->stage().tapNamed("takvim_btn"));
        // The calendar's load holds the touch shield up until it answers.
        QVERIFY(fx->waitForRequests("calander-task-list"));
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("bilgi_btn"));
        QVERIFY(idle());
        QCOMPARE(innerShown(), (QStringList{"MyTask", "NavigationBottomBar"}));
        QCOMPARE(module()->myTask()->listType(), "2");
        QCOMPARE(module()->myTask()->filter(), "4");
        QCOMPARE(module()->bottomBar()->selectedIndex(), 2);

        QVERIFY(app->stage().tapNamed("takvim_btn"));
        QVERIFY(idle());
        // A made-up entry stands in for an opened task, so the test can see the store being
        // emptied when the details are left for the projects.
        Task_db::details_ar = {{QString("1"), "10101", {}, {}, {}}};
        module()->taskCalendar()->send("showDetails");
        // The details lie over the calendar and the bar without hiding them, whereas the move to
        // the projects below replaces the calendar and removes the details.
        QCOMPARE(innerShown(), (QStringList{"TaskCalendar", "NavigationBottomBar", "TaskDetails"}));
        module()->taskDetails()->send("GetProjectScreenStart");
        QCOMPARE(innerShown(), (QStringList{"Project", "NavigationBottomBar"}));
        QVERIFY(Task_db::details_ar.isEmpty());
        QCOMPARE(module()->bottomBar()->selectedIndex(), -1);

        // "hideDetails" over the projects reloads nothing.
        QVERIFY(idle());
        const qsizetype projects = fx->requests("get-project").size();
        module()->project()->send("showDetails");
        module()->taskDetails()->send("hideDetails");
        QVERIFY(idle());
        QCOMPARE(fx->requests("get-project").size(), projects);
        QVERIFY(fx->requests("project-task-list").isEmpty());

        module()->project()->send("HideBottomMenu");
        QCOMPARE(innerShown(), QStringList{"Project"});
        module()->project()->send("ShowBottomMenu");
        module()->project()->send("ExitTaskManager");
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        // No message of the module reaches the router as an id.
        app->raise("MenuGorevStart");
        module()->dashboard()->setVisible(false);
        // A message from an inner screen is handled inside the module. If it leaked to the router,
        // the shown app screen could change, and this must not happen.
        module()->myTask()->send("MenuTakvimStart");
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
    }

    void pickerSlots()
    {
        bootHome();
        openModule();
        // The pickers are reached through shared pointers in Scn, which have to be set once the
        // module is open.
        QVERIFY(Scn::ADD_USER && Scn::ADD_GROUP && Scn::ADD_PROJECT && Scn::ADD_TARGET && Scn::ADD_WORKING_AREA);
        QString picked;
        int cancels = 0;
        // The arguments are the handler for a pick, the title and the handler for cancelling. An
        // empty title falls back to "Kişi Ekle".
        Scn::ADD_USER->initialize([&](const QString &id, const QString &name) { picked = id + "~" + name; }, {},
                                  [&] { ++cancels; });
        QCOMPARE(Scn::ADD_USER->shownTitle(), "Kişi Ekle");
        QVERIFY(Scn::ADD_USER->isVisible());
        Scn::ADD_USER->pick("10106", "Burak Aydın");
        QCOMPARE(picked, "10106~Burak Aydın");
        QVERIFY(!Scn::ADD_USER->isVisible());
        Scn::ADD_USER->initialize([&](const QString &, const QString &) {}, "Bilgi (CC) Ekle", [&] { ++cancels; });
        QCOMPARE(Scn::ADD_USER->shownTitle(), "Bilgi (CC) Ekle");
        QVERIFY(app->stage().tapNamed("addUserBack_btn"));
        // The counter covers both rounds, so 1 also proves that the earlier pick did not call its
        // cancel handler.
        QCOMPARE(cancels, 1);
        QVERIFY(!Scn::ADD_USER->isVisible());
    }

    void messageLine()
    {
        bootHome();
        openModule();
        auto *line = new MessageInputClip(App::height - App::bottom_height, "Yorum Ekle");
        module()->taskDetails()->addChild(line);
        line->disposeTemporarily();
        QVERIFY(!line->field()->isVisible());
        QStringList got;
        // The cast relies on DATA events being DataEvent objects. The text is an action and a
        // value joined with "~", such as "change~a" or "send~abcd".
        line->addEventListener(ListRow::DATA, [&](platform::Event &e) { got << static_cast<platform::DataEvent &>(e).data; });
        // The details screen is brought up before the line, since the line is its child and is
        // checked for being visible.
        module()->taskDetails()->initialize();
        line->initialize();
        QVERIFY(line->field()->isVisible() && line->placeholderLabel()->isVisible());

        QWidget *w = line->field()->widget();
        QTest::keyClicks(w, "ab");
        QVERIFY(!line->placeholderLabel()->isVisible());
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClick(w, Qt::Key_Backspace);
        // One event per keystroke, each with the whole text so far; the last deletion reports an
        // empty text.
        QCOMPARE(got, (QStringList{"change~a", "change~ab", "change~a", "change~"}));
        QVERIFY(line->placeholderLabel()->isVisible());

        // Empty or blank: nothing goes.
        got.clear();
        QVERIFY(app->stage().tapNamed("send_btn"));
        QTest::keyClicks(w, "  ");
        // Typing the two blanks sent change events, so the list is emptied again and shows nothing
        // but the effect of the tap. The blanks themselves stay in the field.
        got.clear();
        QVERIFY(app->stage().tapNamed("send_btn"));
        QCOMPARE(got, QStringList{});
        QCOMPARE(line->field()->text(), "  ");

        line->field()->setText(QString());
        QTest::keyClicks(w, "a~b|c#d Ünal");
        // The characters "~", "|" and "#" separate fields, sections and rows in the service's
        // format, so the field drops them while typing; other characters, such as "Ü", stay.
        QCOMPARE(line->field()->text(), "abcd Ünal");
        got.clear();
        QVERIFY(app->stage().tapNamed("send_btn"));
        // Sending gives exactly one event. The field is emptied afterwards without reporting a
        // further change.
        QCOMPARE(got, QStringList{"send~abcd Ünal"});
        QCOMPARE(line->field()->text(), "");
        QVERIFY(line->placeholderLabel()->isVisible());

        // One character more than allowed is typed, and the surplus one must not get in.
        QTest::keyClicks(w, QString(MessageInputClip::MAX_CHARS + 1, 'x'));
        QCOMPARE(line->field()->text().size(), MessageInputClip::MAX_CHARS);
        line->disposeTemporarily();
        QVERIFY(!line->field()->isVisible());
        // The line was full when it was put away, and it has to come back empty.
        line->initialize();
        QCOMPARE(line->field()->text(), "");
    }

    void looks_data() { addLookSizes(); }
    void looks()
    {
        QFETCH(QSize, size);
        // The size is a data column here, so the same positions are worked out from App and px()
        // for each window size.
        bootHome(size);
        openModule();
        const QString tag = sizeTag(size);
        QVERIFY(QFileInfo::exists(app->savePng("taskmodule-dashboard-" + tag)));
        const QImage img = app->stage().grabImage();
        // The bottom bar's dark band, the white page, the light top bar.
        QCOMPARE(pixelAt(img, 2, App::height - 3), QRgb(0x01295A));
        QCOMPARE(pixelAt(img, 2, App::top_height + px(135)), QRgb(0xFFFFFF));
        QCOMPARE(pixelAt(img, App::width / 2, 3), QRgb(0xF6F8F9));
        // Projects, "Açıkta" (1 of 4): the ring's top, where it starts, is green; its bottom
        // is track only.
        const double colW = App::width / 3;
        // The layout is worked out again here: three columns and four rows between the header and
        // the bottom bar. A change to the dashboard's grid has to be repeated in these lines.
        const double gridTop = App::top_height + px(130);
        const double cellH = (App::height - App::bottom_height - gridTop) / 4;
        // The ring fits the shorter side of its cell, less a margin, so it stays round at every
        // window size.
        const double ring = std::min(colW, cellH) - px(24);
        const double cx = colW / 2;
        const double cy = gridTop + cellH / 2;
        // The point lies slightly left of the middle and a little inside the edge, so that it
        // falls on the ring's stroke. The green must lead by more than 60, which leaves room for
        // smoothed edges.
        const QRgb top = pixelAt(img, cx - ring * 0.05, cy - ring / 2 + ring * 0.045);
        QVERIFY2(qGreen(top) > qRed(top) + 60, qPrintable(QString::number(top, 16)));
        // With 1 of 4 the arc covers a quarter and cannot reach the opposite side. There red and
        // green must be nearly equal, as in a neutral grey.
        const QRgb bottom = pixelAt(img, cx, cy + ring / 2 - ring * 0.045);
        QVERIFY2(qAbs(qGreen(bottom) - qRed(bottom)) < 20, qPrintable(QString::number(bottom, 16)));
    }
};

// Supplies main() with the application object. The class with Q_OBJECT sits in a source file and
// not in a header, which is why the generated moc file is included after it.
QTEST_MAIN(TestTaskModule)
#include "tst_taskmodule.moc"
