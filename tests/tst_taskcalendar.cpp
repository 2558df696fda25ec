// The task calendar: how its answer reads, which days the grid marks, the day list and its
// title, paging the months, today's mark, creating a task for a day and its failure, the
// reload behind the details, and how it looks.

#include "support/AppHarness.h"
#include "support/TaskModuleTest.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/Calendar_db.h"
#include "modules/task_manager/screen/Dashboard.h"
#include "modules/task_manager/screen/TaskCalendar.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskList.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "net/service/Preloader.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QDateTime>
#include <QtTest>

namespace {

// 2019-03-12, 10:00: March 2019 starts on a Friday, so day d lies in cell d + 3.
const qint64 kNow = QDateTime(QDate(2019, 3, 12), QTime(10, 0)).toMSecsSinceEpoch();
int cellOf(int day)
{
    return day + 3;
}

} // namespace

class TestTaskCalendar : public TaskModuleTest {
    Q_OBJECT

    TaskCalendar *calendar() const { return module()->taskCalendar(); }
    // Boots at the fixed day, opens the module and its calendar.
    void openCalendar(QSize size = QSize(540, 960), bool fixedDay = true)
    {
        if (fixedDay)
            platform::Clock::setSource([] { return kNow; });
        QVERIFY(bootModule(size));
        QVERIFY(app->stage().tapNamed("takvim_btn"));
        QVERIFY(fx->waitForRequests("calander-task-list"));
        QVERIFY(idle());
        QVERIFY(calendar()->isVisible());
    }
    void tapDay(int day)
    {
        QVERIFY(app->stage().tapNamed(QString::number(cellOf(day)) + "_date_mc"));
    }
    QString leftHit() const
    {
        for (const char *name : {"home_btn", "calendar_back_btn"}) {
            if (app->stage().findVisible(QString::fromLatin1(name)))
                return QString::fromLatin1(name);
        }
        return QString();
    }
    // Taps the middle of the shown day-list row.
    void tapRow(int index)
    {
        for (QGraphicsItem *item : app->stage().scene()->items(Qt::AscendingOrder)) {
            auto *row = dynamic_cast<TaskList *>(item);
            if (!row || !row->isVisible() || row->index() != index)
                continue;
            const QRectF r = row->mapToScene(row->boundingRect()).boundingRect();
            app->stage().tap(QPointF(App::width / 2, r.top() + px(TaskList::HEIGHT) / 2));
            return;
        }
        QFAIL("no such row on view");
    }

private slots:
    void init()
    {
        QVERIFY(startService());
    }
    void cleanup()
    {
        stopAll();
    }

    void readsRows()
    {
        const QList<TaskCalendarRecord> rows =
            TaskRows::calendar("9~Son~2019-03-20~1~10106|2~short~2019-03-05|4~İlk~0000-00-00~0~10101|7~Orta~2019-03-05~2~10108|");
        QCOMPARE(rows.size(), 3);
        // In answer order, not sorted.
        QCOMPARE(rows[0].id, "9");
        QCOMPARE(rows[0].name, "Son");
        QCOMPARE(rows[0].createdBy, "10106");
        QCOMPARE(rows[0].taskComplete, "1");
        QCOMPARE(rows[1].date, "");
        QCOMPARE(rows[2].date, "2019-03-05");
        QVERIFY(TaskRows::calendar("r=x").isEmpty());
        QVERIFY(TaskRows::calendar("").isEmpty());
    }

    // Which due texts mark 5 March 2019 and show in its day list.
    void marks_data()
    {
        QTest::addColumn<QString>("due");
        QTest::addColumn<bool>("marked");
        QTest::newRow("that day") << "2019-03-05" << true;
        QTest::newRow("without leading zeros") << "2019-3-5" << true;
        QTest::newRow("same day of another year") << "2018-03-05" << false;
        QTest::newRow("same day of the next year") << "2020-03-05" << false;
        QTest::newRow("same day of another month") << "2019-04-05" << false;
        QTest::newRow("no due date") << "0000-00-00" << false;
        QTest::newRow("no date at all") << "yarın" << false;
    }
    void marks()
    {
        QFETCH(QString, due);
        QFETCH(bool, marked);
        answer("calander-task-list", "1~Görev~" + due + "~0~10101|2~Başka~2019-03-20~0~10101");
        openCalendar();
        Calendar_db *grid = calendar()->grid();
        QCOMPARE(grid->cellFill(cellOf(5)), marked ? Calendar::ENTRY_FILL : Calendar::PLAIN_FILL);
        QCOMPARE(grid->cellFill(cellOf(20)), Calendar::ENTRY_FILL);
        QCOMPARE(grid->cellFill(cellOf(6)), Calendar::PLAIN_FILL);
        tapDay(5);
        QVERIFY(calendar()->dayListShown());
        QCOMPARE(rowIds(calendar()->dayRows()), marked ? QStringList{"1"} : QStringList{"-1"});
    }

    // A day with tasks lists them in answer order; a day without shows the add row; back
    // returns to the grid. Paging and day taps send nothing.
    void dayList()
    {
        answer("calander-task-list",
               "8~C~2019-03-05~1~10106|3~A~2019-03-05~0~10101|5~B~2019-03-06~2~10101|6~D~2019-03-05~2~10108");
        openCalendar();
        QCOMPARE(calendar()->title(), "Takvim");
        QCOMPARE(leftHit(), "home_btn");
        QVERIFY(!calendar()->plusShown());
        fx->clearRequests();

        tapDay(5);
        QCOMPARE(Task_db::GOREV_DATE, "2019-2-5");
        QCOMPARE(calendar()->title(), "Takvim (2019-3-5)");
        QCOMPARE(rowIds(calendar()->dayRows()), (QStringList{"8", "3", "6"}));
        QCOMPARE(leftHit(), "calendar_back_btn");
        QVERIFY(calendar()->plusShown());
        QVERIFY(!calendar()->grid()->isVisible());
        QVERIFY(!app->stage().findVisible("prev_btn"));

        QVERIFY(app->stage().tapNamed("calendar_back_btn"));
        QCOMPARE(calendar()->title(), "Takvim");
        QCOMPARE(leftHit(), "home_btn");
        QVERIFY(!calendar()->dayListShown());
        QVERIFY(!calendar()->plusShown());
        QVERIFY(calendar()->grid()->isVisible());
        // The grid is painted afresh: no day is marked as tapped.
        QCOMPARE(calendar()->grid()->cellFill(cellOf(5)), Calendar::ENTRY_FILL);

        tapDay(7);
        QCOMPARE(calendar()->title(), "Takvim (2019-3-7)");
        QCOMPARE(rowIds(calendar()->dayRows()), QStringList{"-1"});
        QCOMPARE(calendar()->dayRows().first().name, TaskCalendar::NO_TASK);
        QVERIFY(app->stage().tapNamed("calendar_back_btn"));
        QCOMPARE(fx->requests().size(), 0);

        // A task row opens its details.
        tapDay(6);
        tapRow(0);
        QCOMPARE(Task_db::task_id, "5");
        QVERIFY(module()->taskDetails()->isVisible());

        // Home leaves to the dashboard, once the details are closed and the month reloaded.
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("calendar_back_btn"));
        QVERIFY(app->stage().tapNamed("home_btn"));
        QVERIFY(!calendar()->isVisible());
        QVERIFY(module()->dashboard()->isVisible());
    }

    void paging_data()
    {
        QTest::addColumn<int>("month"); // shown before, from 0
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("prev");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("days");
        QTest::newRow("back from January") << 0 << "prev_btn" << "Aralık 2018" << "Kasım" << "Ocak" << 31;
        QTest::newRow("on from December") << 11 << "next_btn" << "Ocak 2020" << "Aralık" << "Şubat" << 31;
        QTest::newRow("February of a year not leap") << 0 << "next_btn" << "Şubat 2019" << "Ocak" << "Mart" << 28;
    }
    void paging()
    {
        QFETCH(int, month);
        QFETCH(QString, tap);
        QFETCH(QString, shown);
        QFETCH(QString, prev);
        QFETCH(QString, next);
        QFETCH(int, days);
        openCalendar();
        QCOMPARE(calendar()->monthShown(), "Mart 2019");
        const int from = Task_db::SELECT_MONTH;
        for (int i = from; i != month; i += month > from ? 1 : -1)
            QVERIFY(app->stage().tapNamed(month > from ? "next_btn" : "prev_btn"));
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed(tap));
        QCOMPARE(calendar()->monthShown(), shown);
        QCOMPARE(qobject_cast<platform::Label *>(app->stage().findVisible("prev_month_txt"))->text(), prev);
        QCOMPARE(qobject_cast<platform::Label *>(app->stage().findVisible("next_month_txt"))->text(), next);
        int counted = 0;
        for (int i = 0; i < Calendar::CELLS; ++i)
            counted += calendar()->grid()->dayLabel(i)->text().isEmpty() ? 0 : 1;
        QCOMPARE(counted, days);
        QCOMPARE(fx->requests().size(), 0);
        // The shown month is kept across openings of the calendar.
        QVERIFY(app->stage().tapNamed("gorev_btn"));
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("takvim_btn"));
        QVERIFY(idle());
        QCOMPARE(calendar()->monthShown(), shown);
        QCOMPARE(calendar()->grid()->shownMonth(), Task_db::SELECT_MONTH);
    }

    // Today is red in the face of the other days and chosen by nothing; it stays the day of the
    // first opening past midnight.
    void today()
    {
        openCalendar();
        Calendar_db *grid = calendar()->grid();
        const platform::Label *label = grid->dayLabel(cellOf(12));
        QCOMPARE(label->color() & 0xFFFFFF, QRgb(Calendar::TODAY_COLOR));
        QCOMPARE(label->fontName(), grid->dayLabel(cellOf(11))->fontName());
        QCOMPARE(label->fontSize(), grid->dayLabel(cellOf(11))->fontSize());
        QCOMPARE(label->fontSize(), px(Calendar_db::DAY_SIZE));
        QCOMPARE(Task_db::GOREV_DATE, "");
        QVERIFY(!grid->previousSelection());
        QVERIFY(!calendar()->dayListShown());

        platform::Clock::setSource([] { return kNow + 86'400'000; });
        QVERIFY(app->stage().tapNamed("gorev_btn"));
        QVERIFY(app->stage().tapNamed("takvim_btn"));
        QVERIFY(idle());
        QCOMPARE(grid->dayLabel(cellOf(12))->color() & 0xFFFFFF, QRgb(Calendar::TODAY_COLOR));
        QCOMPARE(grid->dayLabel(cellOf(13))->color() & 0xFFFFFF, QRgb(Calendar::WEEKDAY_COLOR));
    }

    // A task for the tapped day: the form starts with it as due date; a new id opens the details
    // and rebuilds the day list behind them; a failure keeps the form and what was typed.
    void createForDay_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("created");
        QTest::newRow("plus, a new id") << "plus" << "57" << true;
        QTest::newRow("add row, a new id") << "row" << "57" << true;
        QTest::newRow("plus, empty") << "plus" << "" << false;
        QTest::newRow("add row, refusal") << "row" << "r=x" << false;
    }
    void createForDay()
    {
        QFETCH(QString, open);
        QFETCH(QString, answer);
        QFETCH(bool, created);
        openCalendar();
        this->answer("create-task", answer);
        tapDay(5);
        if (open == "plus")
            QVERIFY(app->stage().tapNamed("taskCalanderAdd_btn"));
        else
            tapRow(0);
        TaskNew *form = calendar()->form();
        QVERIFY(form->isVisible());
        QCOMPARE(Task_db::new_task.taskDate, "2019-3-5");
        QVERIFY(!module()->bottomBar()->isVisible());
        Task_db::new_task.taskName = "Gün görevi";
        Task_db::new_task.taskAssigned = "10106~Burak Aydın";
        fx->clearRequests();
        form->send("NewTaskDataSuccess");
        QVERIFY(fx->waitForRequests("create-task"));
        QVERIFY(idle());
        QCOMPARE(fx->requests("create-task").first().values.value(5).second, "2019-3-5");
        if (created) {
            QVERIFY(fx->waitForRequests("calander-task-list"));
            QVERIFY(idle());
            QCOMPARE(Task_db::task_id, "57");
            // The new task is opened; the stand-in knows no task 57, so its screen closes
            // behind the alert.
            QVERIFY(fx->waitForRequests("details-task"));
            QVERIFY(idle());
            QCOMPARE(fx->lastRequest("details-task").value("task-id"), "57");
            QCOMPARE(Alert::msg, TaskDetails::LOAD_FAILED);
            QVERIFY(!module()->taskDetails()->isVisible());
            QVERIFY(!form->isVisible());
            QVERIFY(module()->bottomBar()->isVisible());
            QVERIFY(calendar()->dayListShown());
            QCOMPARE(calendar()->title(), "Takvim (2019-3-5)");
            QVERIFY(calendar()->plusShown());
        } else {
            QVERIFY(alertDialog()->isOpen());
            QCOMPARE(Alert::msg, TaskCreate::FAILED);
            QVERIFY(form->isVisible());
            QVERIFY(!module()->bottomBar()->isVisible());
            QCOMPARE(Task_db::new_task.taskName, "Gün görevi");
            QCOMPARE(Task_db::new_task.taskDate, "2019-3-5");
            QCOMPARE(fx->requests("calander-task-list").size(), 0);
            // Back from the form: the bar comes back, nothing is sent.
            QVERIFY(app->stage().tapNamed("yes_btn"));
            form->send("NewTaskBackClose");
            QVERIFY(!form->isVisible());
            QVERIFY(module()->bottomBar()->isVisible());
            QCOMPARE(fx->requests("create-task").size(), 1);
        }
    }

    // Against the stand-in: the new task is in the rebuilt day list and marks its day; the
    // details closed after a change reload the calendar and keep the day list.
    void createdTaskListed()
    {
        openCalendar(QSize(540, 960), false);
        // Her own tasks, those assigned to her and the one copied to her, in id order.
        QStringList demo;
        for (const TaskCalendarRecord &r : Task_db::calander_ar)
            demo << r.id;
        QCOMPARE(demo, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
        const QDate day = QDate::currentDate().addDays(1);
        Task_db::SELECT_YEAR = day.year();
        Task_db::SELECT_MONTH = day.month() - 1;
        calendar()->initialize();
        QVERIFY(idle());
        const int cell = Calendar::firstColumn(day.year(), day.month() - 1) + day.day() - 1;
        QVERIFY(app->stage().tapNamed(QString::number(cell) + "_date_mc"));
        const QStringList before = rowIds(calendar()->dayRows());
        QVERIFY(app->stage().tapNamed("taskCalanderAdd_btn"));
        Task_db::new_task.taskName = "Yarınki görev";
        calendar()->form()->send("NewTaskDataSuccess");
        QVERIFY(fx->waitForRequests("calander-task-list", 3));
        QVERIFY(idle());
        // The new task takes the next id after the demo tasks and their sub-tasks.
        const QString created = Task_db::task_id;
        QVERIFY(created.toInt() > 12);
        QVERIFY(rowIds(calendar()->dayRows()).contains(created));
        QVERIFY(!rowIds(calendar()->dayRows()).contains("-1"));
        QCOMPARE(calendar()->dayRows().size(), before.contains("-1") ? 1 : before.size() + 1);

        fx->clearRequests();
        module()->taskDetails()->send("hideDetails");
        QVERIFY(fx->waitForRequests("calander-task-list"));
        QVERIFY(idle());
        QVERIFY(calendar()->dayListShown());
        QVERIFY(rowIds(calendar()->dayRows()).contains(created));
        QVERIFY(app->stage().tapNamed("calendar_back_btn"));
        QCOMPARE(calendar()->grid()->cellFill(cell), Calendar::ENTRY_FILL);
        // The demo month shows the demo tasks: task 4 falls due today.
        Task_db::SELECT_YEAR = QDate::currentDate().year();
        Task_db::SELECT_MONTH = QDate::currentDate().month() - 1;
        calendar()->initialize();
        QVERIFY(idle());
        const QDate today = QDate::currentDate();
        QCOMPARE(calendar()->grid()->cellFill(Calendar::firstColumn(today.year(), today.month() - 1) + today.day() - 1),
                 Calendar::ENTRY_FILL);
    }

    // Left on a day page and opened again: the grid is on view even when the load fails.
    void reopenAfterFailure()
    {
        openCalendar();
        tapDay(5);
        QVERIFY(app->stage().tapNamed("gorev_btn"));
        QVERIFY(idle());
        fx->setFault("calander-task-list", "http500");
        QVERIFY(app->stage().tapNamed("takvim_btn"));
        QVERIFY(idle());
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::msg, "Görev listesi çekilemedi. Tekrar denemek ister misin?");
        QVERIFY(calendar()->grid()->isVisible());
        QCOMPARE(calendar()->title(), "Takvim");
        QCOMPARE(leftHit(), "home_btn");
        QVERIFY(app->stage().tapNamed("no_btn"));

        // Sign-out forgets the tasks; the next account starts in grid mode.
        app->raise("OturumuKapat");
        QVERIFY(Task_db::calander_ar.isEmpty());
        QVERIFY(!calendar()->dayListShown());
    }

    void looks_data() { addLookSizes(); }
    void looks()
    {
        QFETCH(QSize, size);
        answer("calander-task-list", "1~Aylık rapor hazırla~2019-03-05~0~10101|2~Bütçe taslağı~2019-03-05~2~10101|"
                                     "3~Sunum~2019-03-20~1~10101|4~Geçen yıl~2018-03-21~0~10101");
        openCalendar(size);
        const QString tag = sizeTag(size);
        QVERIFY(QFileInfo::exists(app->savePng("taskcalendar-grid-" + tag)));
        QImage img = app->stage().grabImage();
        const double cell = App::width / 7;
        const double gridTop = App::top_height + px(TaskCalendar::HEADER);
        const auto at = [&](double x, double y) { return img.pixel(QPoint(int(x), int(y))) & 0xFFFFFF; };
        const auto inCell = [&](int index) {
            return at(cell * (index % 7) + px(6), gridTop + cell * (index / 7) + px(6));
        };
        QCOMPARE(inCell(cellOf(5)), QRgb(Calendar::ENTRY_FILL));
        QCOMPARE(inCell(cellOf(20)), QRgb(Calendar::ENTRY_FILL));
        // Last year's task marks nothing.
        QCOMPARE(inCell(cellOf(21)), QRgb(Calendar::PLAIN_FILL));
        // The gap between two cells shows the grey background as a line.
        QCOMPARE(at(cell - 1, gridTop + cell / 2), QRgb(TaskCalendar::GRID_BG));
        // Today's number is drawn in red somewhere in its cell.
        bool red = false;
        const int today = cellOf(12);
        for (double y = gridTop + cell * (today / 7); y < gridTop + cell * (today / 7 + 1) - 2; y += 1)
            for (double x = cell * (today % 7); x < cell * (today % 7 + 1) - 2; x += 1)
                red = red || at(x, y) == QRgb(Calendar::TODAY_COLOR);
        QVERIFY(red);

        tapDay(5);
        QVERIFY(QFileInfo::exists(app->savePng("taskcalendar-day-" + tag)));
        img = app->stage().grabImage();
        // White under the two rows, the green plus above the bottom bar.
        QCOMPARE(at(App::width / 3, App::top_height + 2 * px(TaskList::HEIGHT) + px(40)), QRgb(0xFFFFFF));
        bool green = false;
        for (double x = App::width - px(120); x < App::width - px(20); x += 1)
            green = green || at(x, App::height - App::bottom_height - px(60)) == QRgb(0x3CB371);
        QVERIFY(green);

        QVERIFY(app->stage().tapNamed("calendar_back_btn"));
        tapDay(7);
        QVERIFY(QFileInfo::exists(app->savePng("taskcalendar-empty-day-" + tag)));
    }
};

QTEST_MAIN(TestTaskCalendar)
#include "tst_taskcalendar.moc"
