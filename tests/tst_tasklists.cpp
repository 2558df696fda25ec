// The task lists: how rows read, filter and sort; the three lists of the demo account against
// the stand-in service; the empty texts; the filter sheet; row taps; creating a task and its
// failure; the retry of a failed list.

#include "support/AppHarness.h"
#include "support/TaskModuleTest.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/MyTask.h"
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
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QDateTime>
#include <QtTest>

namespace {

// A fixed day: 2024-05-10, 10:00.
const qint64 kNow = QDateTime(QDate(2024, 5, 10), QTime(10, 0)).toMSecsSinceEpoch();
const QString kRows = QStringLiteral("1~A~2024-05-12~0~10101|"  // open, due later
                                     "2~B~2024-05-10~0~10101|"  // open, due today: overdue
                                     "3~C~2024-05-11~2~10101|"  // in progress
                                     "4~D~2024-05-01~1~10101|"  // done, long past
                                     "5~E~0000-00-00~2~10101|"  // in progress, no due date
                                     "6~F~soon~1~10101|"        // done, a due text that is no date
                                     "7~G~2024-05-11~0~10101|"  // open, due before A
                                     "8~short~2024-05-11|"      // too few fields
                                     "9~I~2024-05-09~9~10101|"  // unknown status, past: overdue
                                     "10~J~0000-00-00~0~10101"); // open, no due date

} // namespace

class TestTaskLists : public TaskModuleTest {
    Q_OBJECT

    MyTask *list() const { return module()->myTask(); }
    void openModule(QSize size = QSize(540, 960))
    {
        QVERIFY(bootModule(size));
    }
    void openList(const QString &type, const QString &filter = "-1")
    {
        list()->initialize(type, filter);
        QVERIFY(idle());
    }
    int shownRows() const
    {
        int n = 0;
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *row = dynamic_cast<TaskList *>(item);
            n += row && row->isVisible() ? 1 : 0;
        }
        return n;
    }
    // Taps the middle height of a shown row at x.
    void tapRow(int index, double x)
    {
        int seen = 0;
        for (QGraphicsItem *item : app->stage().scene()->items(Qt::AscendingOrder)) {
            auto *row = dynamic_cast<TaskList *>(item);
            if (!row || !row->isVisible() || row->index() != index)
                continue;
            const QRectF r = row->mapToScene(row->boundingRect()).boundingRect();
            app->stage().tap(QPointF(x, r.top() + px(TaskList::HEIGHT) / 2));
            ++seen;
        }
        QCOMPARE(seen, 1);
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

    void filterAndSort_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("all: open, in progress, rest; by due, undated last")
            << "4" << QStringList{"2", "7", "1", "10", "3", "5", "4", "9", "6"};
        QTest::newRow("overdue: due today counts, undated never") << "0" << QStringList{"2", "9"};
        QTest::newRow("open") << "1" << QStringList{"7", "1", "10"};
        QTest::newRow("in progress") << "2" << QStringList{"3", "5"};
        QTest::newRow("done, a due text that is no date last") << "3" << QStringList{"4", "6"};
    }
    void filterAndSort()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, order);
        QCOMPARE(rowIds(TaskRows::read(kRows, filter, kNow)), order);
    }
    void readsRows()
    {
        const QList<TaskRowRecord> rows = TaskRows::read(kRows, "4", kNow);
        const auto byId = [&](const QString &id) {
            for (const TaskRowRecord &r : rows)
                if (r.id == id)
                    return r;
            return TaskRowRecord{};
        };
        QCOMPARE(byId("5").date, "");
        QVERIFY(!byId("5").sort_dt);
        QCOMPARE(byId("1").date, "2024-05-12");
        QCOMPARE(byId("1").createdBy, "10101");
        QCOMPARE(byId("9").sort_st, 3);
        QVERIFY(TaskRows::read("r=x", "4", kNow).isEmpty());
        QVERIFY(TaskRows::read("", "4", kNow).isEmpty());
        // Just before the due day the task is still open.
        const qint64 lastMinute = QDateTime(QDate(2024, 5, 9), QTime(23, 59)).toMSecsSinceEpoch();
        QCOMPARE(rowIds(TaskRows::read("2~B~2024-05-10~0~1", "1", lastMinute)), QStringList{"2"});
        QVERIFY(TaskRows::read("2~B~2024-05-10~0~1", "0", lastMinute).isEmpty());
    }

    // The demo account's own, assigned and copied tasks, in their order.
    void demoLists()
    {
        openModule();
        openList("0");
        QCOMPARE(list()->title(), "Görevlerim");
        QVERIFY(list()->plusShown());
        QCOMPARE(rowIds(list()->rows()), (QStringList{"6", "4", "1", "2", "5", "7", "3"}));
        QCOMPARE(list()->emptyTextShown(), "");
        QVERIFY(shownRows() > 0);

        openList("1");
        QCOMPARE(list()->title(), "Bana Atananlar");
        QVERIFY(!list()->plusShown());
        QCOMPARE(rowIds(list()->rows()), (QStringList{"11", "8", "9", "2", "10"}));

        openList("2", "3");
        QCOMPARE(list()->title(), "Bilgi(CC)");
        QCOMPARE(list()->filter(), "3");
        QCOMPARE(list()->emptyTextShown(), "Sana atanmış, tamamlanan hiç görev yok..");
        // Without a type the list keeps its type and filter.
        fx->clearRequests();
        list()->initialize();
        QVERIFY(idle());
        QCOMPARE(fx->requests("info-task-list").size(), 1);
        QCOMPARE(list()->filter(), "3");
        QCOMPARE(fx->requests("info-task-list").first().values.value(1).second, "10101");
    }

    void emptyTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("own, all, empty answer")
            << "0" << "4" << "" << "Hiç görev yok.\n\n + butonu ile yeni görev oluşturabilirsin.";
        QTest::newRow("own, all, only short rows")
            << "0" << "4" << "1~a~2024-05-01|2" << "Hiç görev yok.\n\n + butonu ile yeni görev oluşturabilirsin.";
        QTest::newRow("own, open, only done rows") << "0" << "1" << "1~a~2024-05-01~1~10101" << "Açıkta olan hiç görev yok.";
        QTest::newRow("assigned, overdue") << "1" << "0" << "" << "Sana atanmış, termini geçmiş hiç görev yok.";
        QTest::newRow("assigned, in progress") << "1" << "2" << "" << "Sana atanmış, işlemde olan hiç görev yok.";
        QTest::newRow("copied, all, refusal") << "2" << "4" << "r=x" << "Sana atanmış bir görev bulunamadı.";
        QTest::newRow("own, done") << "0" << "3" << "" << "Tamamlanan hiç görev yok..";
    }
    void emptyTexts()
    {
        QFETCH(QString, type);
        QFETCH(QString, filter);
        QFETCH(QString, answer);
        QFETCH(QString, text);
        openModule();
        for (const char *a : {"new-my-task-list", "assignee-task-list", "info-task-list"})
            this->answer(a, answer);
        openList(type, filter);
        QCOMPARE(list()->emptyTextShown(), text);
        QCOMPARE(shownRows(), 0);
    }

    // A filter entry works on the kept answer, at the time of the choice; cancelling keeps all.
    void filterSheet()
    {
        openModule();
        openList("0");
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("myTaskFilter_btn"));
        QVERIFY(app->screen("PickerList")->isVisible());
        QVERIFY(app->stage().tapNamed("PickerListClip0"));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
        QCOMPARE(list()->filter(), "0");
        QCOMPARE(rowIds(list()->rows()), (QStringList{"6", "4"}));
        // A day later task 1 (due in three days) is not due yet, task 2 neither.
        platform::Clock::setSource([] { return QDateTime::currentMSecsSinceEpoch() + 4 * 86400000LL; });
        QVERIFY(app->stage().tapNamed("myTaskFilter_btn"));
        QVERIFY(app->stage().tapNamed("PickerListClip0"));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
        QCOMPARE(rowIds(list()->rows()), (QStringList{"6", "4", "1"}));
        QCOMPARE(fx->requests().size(), 0);
    }

    void rowTaps()
    {
        openModule();
        openList("0");
        tapRow(2, px(60));
        QVERIFY(!module()->taskDetails()->isVisible());
        tapRow(2, App::width / 2);
        QCOMPARE(Task_db::task_id, "1");
        QVERIFY(module()->taskDetails()->isVisible());
    }

    void createTask_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("created");
        QTest::newRow("a new id") << "57" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("refusal") << "r=x" << false;
        QTest::newRow("not a number") << "57a" << false;
    }
    void createTask()
    {
        QFETCH(QString, answer);
        QFETCH(bool, created);
        openModule();
        openList("0");
        this->answer("create-task", answer);
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        TaskNew *form = list()->form();
        QVERIFY(form->isVisible());
        QVERIFY(!module()->bottomBar()->isVisible());
        Task_db::new_task.taskName = "Rapor & özet";
        Task_db::new_task.taskDsc = "Açıklama";
        Task_db::new_task.taskDate = "2024-5-3";
        Task_db::new_task.taskAssigned = "10106~Burak Aydın";
        const NewTaskRecord typed = Task_db::new_task;
        fx->clearRequests();
        form->send("NewTaskDataSuccess");
        QVERIFY(fx->waitForRequests("create-task"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->requests("create-task").first();
        QStringList keys;
        for (const auto &[k, v] : sent.values)
            keys << k;
        QCOMPARE(keys.mid(0, 13), (QStringList{"do", "task-name", "created-id", "created-name", "dsc", "due-date", "parent-task-id",
                                    "assigner", "assigneeUser", "assigneeCC", "assigneeGroup", "project-id", "zone"}));
        QCOMPARE(sent.values.value(1).second, "Rapor & özet");
        QCOMPARE(sent.values.value(6).second, "0");
        if (created) {
            QVERIFY(fx->waitForRequests("new-my-task-list"));
            QVERIFY(idle());
            QCOMPARE(Task_db::task_id, "57");
            QVERIFY(!form->isVisible());
            QVERIFY(module()->bottomBar()->isVisible());
            // Task 57 is unknown to the stand-in: only its details fail to load, and their
            // screen closes back onto the list.
            QCOMPARE(fx->lastRequest("details-task").value("task-id"), "57");
            QVERIFY(alertDialog()->isOpen());
            QCOMPARE(Alert::msg, TaskDetails::LOAD_FAILED);
            QVERIFY(!module()->taskDetails()->isVisible());
            QVERIFY(list()->isVisible());
        } else {
            QVERIFY(alertDialog()->isOpen());
            QCOMPARE(Alert::msg, TaskCreate::FAILED);
            QVERIFY(form->isVisible());
            QVERIFY(!module()->bottomBar()->isVisible());
            QCOMPARE(Task_db::new_task.taskName, typed.taskName);
            QCOMPARE(Task_db::new_task.taskAssigned, typed.taskAssigned);
            QCOMPARE(Task_db::new_task.taskDate, typed.taskDate);
            QVERIFY(!module()->taskDetails()->isVisible());
            QCOMPARE(fx->requests("new-my-task-list").size(), 0);
        }
    }

    // Against the stand-in: the new task is in the own list afterwards.
    void createdTaskListed()
    {
        openModule();
        openList("0");
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        Task_db::new_task.taskName = "Yeni görev";
        Task_db::new_task.taskDate = QDate::currentDate().addDays(1).toString("yyyy-M-d");
        Task_db::new_task.taskAssigned = "10106~Burak Aydın";
        list()->form()->send("NewTaskDataSuccess");
        QVERIFY(fx->waitForRequests("new-my-task-list", 2));
        QVERIFY(idle());
        const auto newest = fx->service().database().row("SELECT MAX(id) FROM task_tasks");
        QVERIFY(newest);
        QCOMPARE(Task_db::task_id, newest->at(0).toString());
        QVERIFY(rowIds(list()->rows()).contains(Task_db::task_id));
        // Back from the form: nothing is sent and the bar comes back.
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        fx->clearRequests();
        list()->form()->send("NewTaskBackClose");
        QVERIFY(!list()->form()->isVisible());
        QVERIFY(module()->bottomBar()->isVisible());
        QCOMPARE(fx->requests().size(), 0);
    }

    // A failed list keeps its rows and offers a retry.
    void retry()
    {
        openModule();
        openList("0");
        fx->setFault("new-my-task-list", "http500");
        list()->taskStatusUpdate();
        QVERIFY(idle());
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::msg, "Görev listesi çekilemedi. Tekrar denemek ister misin?");
        QCOMPARE(list()->rows().size(), 7);
        QVERIFY(shownRows() > 0);
        fx->clearFaults();
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("new-my-task-list", 3));
        QVERIFY(idle());
        QVERIFY(!alertDialog()->isOpen());

        // With no rows on view the failure text stands.
        openList("2", "3");
        fx->setFault("info-task-list", "close");
        list()->initialize();
        QVERIFY(idle());
        QCOMPARE(list()->emptyTextShown(), MyTask::LIST_FAILED);
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(!alertDialog()->isOpen());
    }

    // A failed load of another list leaves no rows of the list before under the new title.
    void failedListChange()
    {
        openModule();
        QVERIFY(app->stage().tapNamed("gorev_btn"));
        QVERIFY(idle());
        QCOMPARE(list()->rows().size(), 7);
        fx->setFault("assignee-task-list", "close", 1);
        QVERIFY(app->stage().tapNamed("atanan_btn"));
        QVERIFY(fx->waitForRequests("assignee-task-list"));
        QVERIFY(idle());
        QCOMPARE(list()->title(), "Bana Atananlar");
        QCOMPARE(shownRows(), 0);
        QVERIFY(list()->rows().isEmpty());
        QCOMPARE(list()->emptyTextShown(), MyTask::LIST_FAILED);
        QVERIFY(app->stage().tapNamed("no_btn"));
        // The filter has no rows of the other list to work on.
        QVERIFY(app->stage().tapNamed("myTaskFilter_btn"));
        QVERIFY(app->stage().tapNamed("PickerListClip1"));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
        QCOMPARE(shownRows(), 0);
        QVERIFY(list()->rows().isEmpty());
    }

    void looks_data() { addLookSizes(); }
    void looks()
    {
        QFETCH(QSize, size);
        openModule(size);
        QVERIFY(app->stage().tapNamed("gorev_btn"));
        QVERIFY(idle());
        const QString tag = sizeTag(size);
        QVERIFY(QFileInfo::exists(app->savePng("tasklists-own-" + tag)));
        const QImage img = app->stage().grabImage();
        const auto at = [&](double x, double y) { return img.pixel(QPoint(int(x), int(y))) & 0xFFFFFF; };
        // The bottom bar's dark band, the separator under the first row, white under the rows.
        QCOMPARE(at(2, App::height - 3), QRgb(0x01295A));
        bool line = false;
        for (double y = App::top_height + px(TaskList::HEIGHT) - 6; y < App::top_height + px(TaskList::HEIGHT) + 6; ++y)
        {
            const QRgb c = at(App::width / 3, y);
            line = line || (qRed(c) >= 0xD0 && qRed(c) <= 0xF4 && qAbs(qRed(c) - qBlue(c)) < 16);
        }
        QVERIFY(line);
        QCOMPARE(at(App::width / 3, App::top_height + 7 * px(TaskList::HEIGHT) + px(20)), QRgb(0xFFFFFF));
        // The first row is overdue and open: its status icon is drawn in colour.
        bool tinted = false;
        for (double x = px(25); x < px(60); x += 1)
            tinted = tinted || at(x, App::top_height + px(TaskList::HEIGHT) / 2) != 0xFFFFFF;
        QVERIFY(tinted);

        // The way a user gets an empty list: the CC tab, then "completed" from the filter sheet.
        QVERIFY(app->stage().tapNamed("bilgi_btn"));
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("myTaskFilter_btn"));
        QVERIFY(app->stage().tapNamed("PickerListClip3"));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
        QCOMPARE(list()->title(), "Bilgi(CC)");
        QCOMPARE(list()->emptyTextShown(), "Sana atanmış, tamamlanan hiç görev yok..");
        QVERIFY(QFileInfo::exists(app->savePng("tasklists-empty-" + tag)));
    }
};

QTEST_MAIN(TestTaskLists)
#include "tst_tasklists.moc"
