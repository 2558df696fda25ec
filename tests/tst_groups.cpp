// The groups screen and its forms against the stand-in service: the groups read and shown (a
// failed load keeps them), a group's tasks under each filter, a task created for the group, a
// new group with its members, renaming, adding and removing members, leaving; what the service
// refuses to others; pictures at two sizes.

#include "support/AppHarness.h"
#include "support/Pixels.h"
#include "support/TaskModuleTest.h"
#include "GroupActions.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/GroupTasks.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/GroupList.h"
#include "modules/task_manager/list/GroupNewList.h"
#include "modules/task_manager/list/GroupTaskList.h"
#include "modules/task_manager/list/NewUserList.h"
#include "modules/task_manager/screen/AddUser.h"
#include "modules/task_manager/screen/Dashboard.h"
#include "modules/task_manager/screen/Group.h"
#include "modules/task_manager/screen/GroupNew.h"
#include "modules/task_manager/screen/GroupNewEdit.h"
#include "modules/task_manager/screen/GroupUser.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QDateTime>
#include <QtTest>

namespace {

// Drives the group screens as a user would, by tapping named controls and rows, then compares what
// is shown, what the static fields of Task_db hold and which requests the local service logged. A
// test opens the groups through openGroups and goes on through openGroup or openEditor, which rely
// on the list being loaded. Requests run asynchronously, so a test first waits for the request,
// then for idle(), and reads the result after that. answer() and setFault() change how one action
// is answered, and GroupActions::install brings the real group answers back.
const QString kOwn = QStringLiteral("10101"); // the demo account's registration number
const QString kNoConnection = QStringLiteral("Bağlantı Sağlanamadı!");
// A refused load, worded as a refusal.
const QString kRefusedTitle = QStringLiteral("Uyarı");
// Compared together with the title, because "Uyarı" also heads other alerts, such as the question
// before leaving a group.
const QString kRefused = QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

// Keeps the order of the rows. For a member list the first name is that of the row that adds a
// person, so members start at index 1.
QStringList names(const QList<NameEntry> &rows)
{
    QStringList out;
    for (const NameEntry &r : rows)
        out << r.name;
    return out;
}

} // namespace

// Indexes in these tests refer to the service's two groups: index 0 is group 3, whose first member
// and admin is the demo account, and index 1 is group 7, where the account is a plain member. The
// accessors ask module() at each call instead of keeping pointers.
class TestGroups : public TaskModuleTest {
    Q_OBJECT

    Group *screen() const { return module()->group(); }
    GroupNew *newForm() const { return module()->groupNew(); }
    GroupNewEdit *editor() const { return module()->groupNewEdit(); }
    // The module opened, then the groups screen from the dashboard's tile.
    void openGroups(QSize size = QSize(540, 960))
    {
        QVERIFY(bootModule(size));
        QVERIFY(app->stage().tapNamed("dashboard_group_btn"));
        // The log holds two group loads once the screen is open. groupLoads waits for the third on
        // that basis, and createRefused checks that the count is still 2.
        QVERIFY(fx->waitForRequests("get-group", 2));
        // A logged request has reached the service, but its answer may not have been worked in
        // yet; idle() waits for that.
        QVERIFY(idle());
        QVERIFY(screen()->isVisible());
    }
    // Taps the middle height of the shown row of that class and index, at x.
    template <class Row>
    void tapRow(int index, double x)
    {
        // Counts the matching rows, so that a tap that hit nothing cannot pass unnoticed.
        int seen = 0;
        for (QGraphicsItem *item : app->stage().scene()->items(Qt::AscendingOrder)) {
            auto *row = dynamic_cast<Row *>(item);
            if (!row || !row->isVisible() || row->index() != index)
                continue;
            // The row's rectangle is in its own coordinates, while the tap needs a point on the
            // scene, so it is mapped first.
            const QRectF r = row->mapToScene(row->boundingRect()).boundingRect();
            app->stage().tap(QPointF(x, r.top() + px(Row::HEIGHT) / 2));
            ++seen;
        }
        // No match means the row is not shown, and two would mean that two visible lists hold the
        // same index.
        QCOMPARE(seen, 1);
    }
    // Opens the group of that index on the screen; its tasks are loaded.
    void openGroup(int index)
    {
        // The log grows over a test, so the wait is for one more than before; levels opens a group
        // twice.
        const int before = int(fx->requests("group-task-list").size());
        // The middle of the row opens the tasks. The zone at the right end belongs to the editor,
        // see openEditor.
        tapRow<GroupList>(index, App::width / 2);
        QVERIFY(fx->waitForRequests("group-task-list", before + 1));
        QVERIFY(idle());
        QVERIFY(screen()->groupOpen());
    }
    // The editor of the group of that index, through its row's edit zone.
    void openEditor(int index)
    {
        tapRow<GroupList>(index, App::width - px(30));
        QVERIFY(editor()->isVisible());
    }
    GroupNewList *body() const
    {
        // The new-group form and the editor show the same kind of body, so this and the helpers
        // built on it serve whichever of the two is visible.
        const auto rows = shown<GroupNewList>();
        return rows.isEmpty() ? nullptr : rows.first();
    }
    QStringList chips() const
    {
        QStringList out;
        if (GroupNewList *b = body()) {
            for (const GroupNewList::Chip &c : b->chips())
                out << c.text;
        }
        return out;
    }
    QString bodyName() const
    {
        GroupNewList *b = body();
        if (!b)
            return QString();
        // The name is found through the label's node name among the body's direct children. With
        // no body or no such label the result is an empty text.
        for (QGraphicsItem *child : b->childItems()) {
            auto *l = dynamic_cast<platform::Label *>(child);
            if (l && l->name() == "name_txt")
                return l->text();
        }
        return QString();
    }
    // The name dialog answered with Kaydet and the text.
    void typeName(const QString &text)
    {
        typeInto("editName_btn", text);
        // For an existing group the dialog's answer goes to the service, so the helper waits
        // before the caller looks at the result.
        QVERIFY(idle());
    }

private slots:
    void init()
    {
        // Runs before each test and each row of a table, so neither requests nor changed groups
        // pass from one to the next.
        QVERIFY(startService());
    }
    void cleanup()
    {
        // Qt Test runs this after a failed test too, so a service that was started is stopped as
        // well.
        stopAll();
    }

    // A member the staff list does not hold keeps its number with no name; the first is the admin.
    void readsGroups()
    {
        // Stands in for the staff list and knows a single number, so 999 shows the case of a
        // member without a name.
        const auto nameOf = [](const QString &id) { return id == "100" ? QStringLiteral("Ali") : QString(); };
        const QList<TaskGroupRecord> groups = TaskAnswer::groups("5~Ekip~100,999", nameOf);
        QCOMPARE(groups.size(), 1);
        // The comma-separated numbers become number~name pairs joined by a bar; the "~" stays even
        // when the name is empty.
        QCOMPARE(groups[0].members, "100~Ali|999~");
        QCOMPARE(groups[0].adminId, "100");
        // Taking the numbers out of the pairs gives back the list that the service sent.
        QCOMPARE(GroupTasks::memberIds(groups[0].members), "100,999");
        // Adding to an empty list must not leave a leading comma.
        QCOMPARE(GroupTasks::memberIds("", "7"), "7");
    }

    // The demo's groups in answer order; an empty answer empties the store and says so; a
    // failed load keeps what was shown and says the connection failed.
    void groupLoads()
    {
        openGroups();
        QCOMPARE(fx->lastRequest("get-group").value("reg-id"), kOwn);
        QCOMPARE(fx->lastRequest("get-group").value("zone"), "34");
        QCOMPARE(screen()->title(), "Gruplar");
        QCOMPARE(shown<GroupList>().size(), 2);
        // Member 10105 has no name and keeps its number, and the order of the answer is kept,
        // which matters because the first member is the admin.
        QCOMPARE(shown<GroupList>().at(1)->record().members, "10108~Emre Arslan|10101~Ayşe Yılmaz|10105~");
        QCOMPARE(screen()->noticeShown(), "");

        // Dropping the connection stands for a network failure, while "r=x" further down is a real
        // answer that refuses. The two must show different alerts.
        fx->setFault("get-group", "close");
        screen()->initialize();
        QVERIFY(fx->waitForRequests("get-group", 3));
        QVERIFY(idle());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, kNoConnection);
        QCOMPARE(shown<GroupList>().size(), 2);
        QCOMPARE(Task_db::project_ar.size(), 2);
        // The notice for no groups must stay away while groups are still shown.
        QCOMPARE(screen()->noticeShown(), "");
        // The next step waits for an open alert, and one left open here would satisfy that wait at
        // once.
        closeAlert();
        fx->clearFaults();
        // A refusal is worded as one, and keeps the rows too.
        answer("get-group", "r=x");
        screen()->initialize();
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, kRefusedTitle);
        QCOMPARE(Alert::msg, kRefused);
        QCOMPARE(shown<GroupList>().size(), 2);
        closeAlert();

        // An empty answer is a valid one that says there are no groups, so unlike a failure it
        // clears the rows and the store.
        answer("get-group", "");
        screen()->initialize();
        QVERIFY(idle());
        QVERIFY(shown<GroupList>().isEmpty());
        QVERIFY(Task_db::project_ar.isEmpty());
        QCOMPARE(screen()->noticeShown(), Group::NO_GROUP);
        QVERIFY(!alertDialog()->isOpen());

        // With nothing known a failure claims nothing either.
        fx->setFault("get-group", "http500");
        // The store is already empty from the step before, so this shows that a failure does not
        // repeat the "no group" notice as if it had been confirmed.
        screen()->initialize();
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, kNoConnection);
        QCOMPARE(screen()->noticeShown(), "");
        QVERIFY(shown<GroupList>().isEmpty());
    }

    // Each filter keeps its rows in order, or shows its own notice; the answer is not asked again.
    void filters_data()
    {
        // Entries count from 1, but the picker's clips and the filter's value count from 0: "all"
        // is entry 5, clip PickerListClip4 and filter "4".
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("notice");
        // Overdue means past due and not done: 2 and 5 are kept, while 3 is left out although its
        // date has passed.
        QTest::newRow("overdue") << 1 << QStringList{"2", "5"} << "";
        // Task 6 has the date 0000-00-00, which counts as no due date and must not make it
        // overdue.
        QTest::newRow("open") << 2 << QStringList{"1", "6"} << "";
        // Task 2 is in progress but past due, and the overdue filter takes it, so nothing is left
        // here and the notice shows.
        QTest::newRow("in progress") << 3 << QStringList{} << "İşlemde olan hiç görev yok.";
        QTest::newRow("done") << 4 << QStringList{"3"} << "";
        // The open tasks 1 and 6 come first and the others follow in answer order, so 6 moves
        // ahead of 2.
        QTest::newRow("all") << 5 << QStringList{"1", "6", "2", "3", "5"} << "";
    }
    void filters()
    {
        QFETCH(int, entry);
        QFETCH(QStringList, kept);
        QFETCH(QString, notice);
        // The clock is fixed at 10 May 2024, so 1 and 9 May are past and 12 May is ahead on
        // whatever day the test runs.
        platform::Clock::setSource([] { return QDateTime(QDate(2024, 5, 10), QTime(10, 0)).toMSecsSinceEpoch(); });
        answer("group-task-list", "1~A~2024-05-12~0~10106|"   // open, due later
                                  "2~B~2024-05-01~2~10101|"   // in progress, past due
                                  "3~C~2024-05-01~1~10101|"   // done
                                  "5~E~2024-05-09~9~10101|"   // unknown status, past due
                                  "6~F~0000-00-00~0~10101");  // open, no due date
        openGroups();
        openGroup(0);
        QCOMPARE(fx->lastRequest("group-task-list").value("group-id"), "3");
        // Emptied after the tasks are loaded, so the zero count further down covers exactly the
        // filtering.
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("projectFilter_btn"));
        QVERIFY(app->stage().tapNamed(QStringLiteral("PickerListClip%1").arg(entry - 1)));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
        QCOMPARE(screen()->filter(), QString::number(entry - 1));
        QCOMPARE(rowIds(screen()->rows()), kept);
        // rows() is the kept data and this counts the rows drawn from it; the two have to agree.
        QCOMPARE(int(shown<GroupTaskList>().size()), int(kept.size()));
        QCOMPARE(screen()->noticeShown(), notice);
        QCOMPARE(fx->requests().size(), 0);
        // The open group stays open under an empty filter; its "+" still opens the form.
        QVERIFY(screen()->groupOpen());
        QVERIFY(screen()->bar()->rightIcon());
    }

    void emptyNotices_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("notice");
        QTest::newRow("0") << "0" << "Termini geçmiş hiç görev yok.";
        QTest::newRow("1") << "1" << "Açıkta olan hiç görev yok.";
        QTest::newRow("2") << "2" << "İşlemde olan hiç görev yok.";
        QTest::newRow("3") << "3" << "Tamamlanan hiç görev yok..";
        QTest::newRow("4") << "4" << "Hiç görev yok.\n\nSağ alttaki + butonu ile yeni görev oluşturabilirsin.";
    }
    void emptyNotices()
    {
        QFETCH(QString, filter);
        QFETCH(QString, notice);
        // Checks the wording directly, since the rows of filters reach just one of the five
        // notices.
        QCOMPARE(GroupTasks::emptyText(filter), notice);
    }

    // Opening a group and coming back: the bar follows the level, back asks for nothing; the
    // edit zone opens the editor, never the tasks; the bottom bar leaves the group closed.
    void levels()
    {
        openGroups();
        openGroup(0);
        QCOMPARE(screen()->title(), "Üye İlişkileri Ekibi");
        QCOMPARE(Task_db::project_id, "3");
        QCOMPARE(Task_db::project_admin, kOwn);
        // Opening a group hands its members on as number~name pairs, the form in which the forms
        // edit them.
        QCOMPARE(Task_db::project_user_data, "10101~Ayşe Yılmaz|10106~Burak Aydın|10107~Selin Koç");
        QCOMPARE(rowIds(screen()->rows()), QStringList{"2"});
        QCOMPARE(shown<GroupTaskList>().size(), 1);
        tapRow<GroupTaskList>(0, px(20));
        QCOMPARE(Task_db::task_id, "2");
        QVERIFY(module()->taskDetails()->isVisible());
        QVERIFY(idle());
        // The details are closed first, so that the back button of the group is free to be tapped.
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(idle());

        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("groupTaskBack_btn"));
        QVERIFY(!screen()->groupOpen());
        QCOMPARE(screen()->title(), "Gruplar");
        QVERIFY(!screen()->bar()->rightIcon());
        QCOMPARE(shown<GroupList>().size(), 2);
        // Going back shows the groups of the last load, so no request may appear since the log was
        // cleared.
        QCOMPARE(fx->requests().size(), 0);

        // Emptied so that the checks below can tell whether the editor writes to it. The editor
        // uses project_edit_id and must leave the open group's id alone.
        Task_db::project_id.clear();
        openEditor(1);
        QCOMPARE(Task_db::project_edit_id, "7");
        QCOMPARE(Task_db::project_id, "");
        QVERIFY(!screen()->groupOpen());
        QCOMPARE(fx->requests("group-task-list").size(), 0);
        QVERIFY(app->stage().tapNamed("projectNewBack_btn"));
        QVERIFY(!editor()->isVisible());
        // Closing the editor loads the groups again. The log was cleared earlier, so a single
        // request is enough here.
        QVERIFY(fx->waitForRequests("get-group"));
        // The rows are built again from that answer, and the next tap needs them in place.
        QVERIFY(idle());

        openGroup(1);
        // Leaves through the bottom bar with a group still open, to show that the screen starts at
        // the list when it is opened again.
        QVERIFY(app->stage().tapNamed("gorev_btn"));
        QVERIFY(!screen()->isVisible());
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("home_btn"));
        QVERIFY(module()->dashboard()->isVisible());
        QVERIFY(app->stage().tapNamed("dashboard_group_btn"));
        QVERIFY(idle());
        QVERIFY(!screen()->groupOpen());
        QCOMPARE(screen()->title(), "Gruplar");
        QVERIFY(!screen()->bar()->rightIcon());
    }

    // A task made from the group's "+" carries the group and reloads the group's tasks; a
    // refused one brings the form back as it was typed.
    void groupTask_data()
    {
        // An empty text leaves the service's own answer in place; any other text replaces it.
        QTest::addColumn<QString>("answer");
        QTest::newRow("a new id") << "";
        QTest::newRow("refused") << "r=x";
    }
    void groupTask()
    {
        // This local variable hides the helper of the same name, hence the call through this->
        // below.
        QFETCH(QString, answer);
        openGroups();
        openGroup(0);
        QVERIFY(app->stage().tapNamed("projectFilter_btn"));
        QVERIFY(app->stage().tapNamed("PickerListClip3"));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
        // Set to the done tasks first, so that the later change to "4", all tasks, shows that a
        // created task resets the filter.
        QCOMPARE(screen()->filter(), "3");
        QVERIFY(app->stage().tapNamed("groupAddButton_btn"));
        QVERIFY(screen()->form()->isVisible());
        QVERIFY(!module()->bottomBar()->isVisible());
        // The form already carries the open group as id~name, and the request must send it in the
        // same form.
        QCOMPARE(Task_db::new_task.taskGroup, "3~Üye İlişkileri Ekibi");
        if (!answer.isEmpty())
            this->answer("create-task", answer);
        typeName("Ekip toplantısı");
        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        QVERIFY(fx->waitForRequests("create-task"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("create-task");
        QCOMPARE(sent.value("assigneeGroup"), "3~Üye İlişkileri Ekibi");
        QCOMPARE(sent.value("parent-task-id"), "0");
        QCOMPARE(sent.value("project-id"), "");
        QCOMPARE(sent.value("created-id"), kOwn);
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        if (answer.isEmpty()) {
            QCOMPARE(Alert::title, "Bilgi");
            QCOMPARE(Alert::msg, Group::CREATED);
            // The first load came from openGroup, so the second can come only from the created
            // task.
            QVERIFY(fx->waitForRequests("group-task-list", 2));
            QVERIFY(idle());
            QCOMPARE(screen()->filter(), "4");
            // The group had one task, so the new one makes two.
            QCOMPARE(screen()->rows().size(), 2);
            QVERIFY(!screen()->form()->isVisible());
            QVERIFY(module()->bottomBar()->isVisible());
            QVERIFY(!module()->taskDetails()->isVisible());
        } else {
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, Group::CREATE_FAILED);
            QVERIFY(screen()->form()->isVisible());
            QCOMPARE(Task_db::new_task.taskName, "Ekip toplantısı");
            QCOMPARE(Task_db::new_task.taskGroup, "3~Üye İlişkileri Ekibi");
            // A refused task must not reload the list; the single request is the one from
            // openGroup.
            QCOMPARE(fx->requests("group-task-list").size(), 1);
        }
    }

    // A failed task load says so and goes back to the groups of the last load.
    void taskLoadFails_data()
    {
        // The connection fault goes through setFault and the refusal through answer(). Both must
        // end with the same message and the same return to the groups.
        QTest::addColumn<QString>("fault");
        QTest::newRow("connection reset") << "close";
        QTest::newRow("refused") << "r=x";
    }
    void taskLoadFails()
    {
        QFETCH(QString, fault);
        openGroups();
        if (fault == "r=x")
            answer("group-task-list", fault);
        else
            fx->setFault("group-task-list", fault);
        // Taps the row directly, because openGroup ends by checking that the group is open and
        // here it must close again.
        tapRow<GroupList>(1, App::width / 2);
        QVERIFY(fx->waitForRequests("group-task-list"));
        QVERIFY(idle());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::msg, Group::TASKS_FAILED);
        QVERIFY(!screen()->groupOpen());
        QCOMPARE(screen()->title(), "Gruplar");
        QCOMPARE(shown<GroupList>().size(), 2);
    }

    // A new group: the placeholder and the creator's chip; no name, no request; two people
    // picked (one twice, the own number refused silently) and one removed change only the
    // store; the request carries the creator first; the groups load again with the new one.
    void createGroup()
    {
        openGroups();
        QVERIFY(app->stage().tapNamed("groupAddButton_btn"));
        QVERIFY(newForm()->isVisible());
        QCOMPARE(newForm()->title(), "Yeni Grup Oluştur");
        QCOMPARE(bodyName(), "Grubun Adını Yaz");
        QCOMPARE(chips(), (QStringList{"Ayşe Yılmaz", "+ Kişi Ekle veya Düzenle"}));
        // Emptied so that the zero counts that follow cover everything done on the form.
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("btnNew_btn"));
        QCOMPARE(Alert::msg, "Grup adı boş olamaz. Lütfen bir grup adı yazınız.");
        closeAlert();
        QCOMPARE(fx->requests().size(), 0);

        typeName("Yayın Kurulu");
        QCOMPARE(bodyName(), "Yayın Kurulu");
        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        GroupUser *users = newForm()->members();
        QVERIFY(users->isVisible());
        QCOMPARE(users->title(), "Gruptaki Kişileri Düzenle");
        QCOMPARE(names(users->rows()), (QStringList{"Gruba Yeni Kişi Ekle", "Ayşe Yılmaz"}));
        // Row 0 is the one that adds a person, and tapping it opens the picker.
        tapRow<NewUserList>(0, App::width / 2);
        QVERIFY(Scn::ADD_USER->isVisible());
        QCOMPARE(Scn::ADD_USER->shownTitle(), "Gruba Kişi Ekle");
        // Hands the choice to the picker directly, without going through its staff list.
        Scn::ADD_USER->pick("10106", "Burak Aydın");
        tapRow<NewUserList>(0, App::width / 2);
        Scn::ADD_USER->pick("10108", "Emre Arslan");
        tapRow<NewUserList>(0, App::width / 2);
        Scn::ADD_USER->pick("10106", "Burak Aydın");
        tapRow<NewUserList>(0, App::width / 2);
        Scn::ADD_USER->pick(kOwn, "Ayşe Yılmaz");
        // The second pick of 10106 and the pick of the own number add nothing, so each person
        // appears once, in the order picked.
        QCOMPARE(names(users->rows()), (QStringList{"Gruba Yeni Kişi Ekle", "Ayşe Yılmaz", "Burak Aydın", "Emre Arslan"}));
        // The own row asks nothing; another's removal is confirmed, then only the store changes.
        tapRow<NewUserList>(1, App::width - px(20));
        QVERIFY(!alertDialog()->isOpen());
        // Index 3 is Emre Arslan: the adding row is 0, the creator 1 and Burak Aydın 2.
        tapRow<NewUserList>(3, App::width - px(20));
        QCOMPARE(Alert::msg, "Emre Arslan adlı kişiyi silmek istiyor musun?");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        tapRow<NewUserList>(0, App::width / 2);
        Scn::ADD_USER->pick("10107", "Selin Koç");
        // The text built here becomes the members of the request, so the creator has to stay
        // first.
        QCOMPARE(Task_db::project_user_data, "10101~Ayşe Yılmaz|10106~Burak Aydın|10107~Selin Koç");
        // The group does not exist on the service yet, so picking and removing people must not
        // send anything.
        QCOMPARE(fx->requests().size(), 0);
        QVERIFY(app->stage().tapNamed("projectUserBack_btn"));
        QVERIFY(!users->isVisible());
        QCOMPARE(chips(), (QStringList{"Ayşe Yılmaz", "Burak Aydın", "Selin Koç", "+ Kişi Ekle veya Düzenle"}));

        QVERIFY(app->stage().tapNamed("btnNew_btn"));
        QVERIFY(fx->waitForRequests("new-group"));
        const LoggedRequest sent = fx->lastRequest("new-group");
        QCOMPARE(sent.value("name"), "Yayın Kurulu");
        // Names are stripped and the numbers joined with commas. The service refuses a group whose
        // creator is not the first member, see serviceRefuses.
        QCOMPARE(sent.value("members"), "10101,10106,10107");
        QCOMPARE(sent.value("zone"), "34");
        // The log was cleared before the first tap on the button, so one load is enough to show
        // that the list is read again.
        QVERIFY(fx->waitForRequests("get-group"));
        QVERIFY(idle());
        QCOMPARE(Alert::title, "Tebrikler");
        QVERIFY(!newForm()->isVisible());
        // The two groups from before and the new one, which comes last.
        QCOMPARE(shown<GroupList>().size(), 3);
        QCOMPARE(Task_db::project_ar.last().name, "Yayın Kurulu");
        QCOMPARE(Task_db::project_ar.last().members, "10101~Ayşe Yılmaz|10106~Burak Aydın|10107~Selin Koç");
    }

    // A refused creation keeps the form open as it was.
    void createRefused()
    {
        openGroups();
        answer("new-group", "r=x");
        QVERIFY(app->stage().tapNamed("groupAddButton_btn"));
        typeName("Kurul");
        QVERIFY(app->stage().tapNamed("btnNew_btn"));
        QVERIFY(fx->waitForRequests("new-group"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, "Yeni grup oluşturulurken hata oluştu. Daha sonra tekrar dene");
        QVERIFY(newForm()->isVisible());
        QCOMPARE(bodyName(), "Kurul");
        // The log was not cleared here, so the count is still that of openGroups: a refusal loads
        // nothing again.
        QCOMPARE(fx->requests("get-group").size(), 2);
    }

    // Renaming: cancel and an empty text send nothing; a refusal keeps the old name, also after
    // the member list was opened; a rename that goes through shows the new name.
    void rename()
    {
        openGroups();
        openEditor(0);
        QCOMPARE(editor()->title(), "Grubu Düzenle");
        QCOMPARE(bodyName(), "Üye İlişkileri Ekibi");
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("editName_btn"));
        // The text is changed and then cancelled, so the zero count below covers the cancel as
        // well as the empty name.
        inputDialog()->field()->setText("Başka");
        QVERIFY(app->stage().tapNamed("no_btn"));
        typeName("");
        QCOMPARE(Alert::msg, "Grup adı boş olamaz. Lütfen bir grup adı yazınız.");
        closeAlert();
        QCOMPARE(fx->requests().size(), 0);

        answer("update-group-name", "r=x");
        // With the refusal set up, the typed name must reach neither the body nor the store.
        typeName("Üye Ekibi");
        QVERIFY(fx->waitForRequests("update-group-name"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, "Grup adı değiştirilemedi. Daha sonra tekrar dene");
        closeAlert();
        // The dialog is back with what was typed; leaving it keeps the old name.
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(inputDialog()->field()->text(), "Üye Ekibi");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(!inputDialog()->isVisible());
        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        // Opening and closing the member list makes the form show its name again, which would
        // bring out a refused name that had been stored.
        QVERIFY(app->stage().tapNamed("projectUserBack_btn"));
        QCOMPARE(bodyName(), "Üye İlişkileri Ekibi");
        QCOMPARE(Task_db::project_new_name, "Üye İlişkileri Ekibi");

        QVERIFY(GroupActions::install(fx->service())); // the real answers again
        typeName("Üye Ekibi");
        // The refused request was the first, so the accepted one is the second.
        QVERIFY(fx->waitForRequests("update-group-name", 2));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("update-group-name");
        QCOMPARE(sent.value("id"), "3");
        QCOMPARE(sent.value("name"), "Üye Ekibi");
        QCOMPARE(bodyName(), "Üye Ekibi");
        // Closing reloads the groups, renamed.
        QVERIFY(app->stage().tapNamed("projectNewBack_btn"));
        QVERIFY(fx->waitForRequests("get-group"));
        QVERIFY(idle());
        // Read from the reloaded groups, so the new name has come back from the service and is not
        // just the text that was typed.
        QCOMPARE(Task_db::project_ar.first().name, "Üye Ekibi");
    }

    // Members of an existing group change on the service first: an addition sends every
    // number, a removal the one; a refusal leaves the list as it was.
    void editMembers()
    {
        openGroups();
        openEditor(0);
        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        GroupUser *users = editor()->members();
        // In this mode a change of members goes to the service at once, whereas createGroup
        // collects the changes until the group is made.
        QCOMPARE(users->mode(), GroupUser::EDIT);
        QCOMPARE(names(users->rows()), (QStringList{"Gruba Yeni Kişi Ekle", "Ayşe Yılmaz", "Burak Aydın", "Selin Koç"}));
        // The own row has no delete icon, the others have one.
        const auto rows = shown<NewUserList>();
        QCOMPARE(rows.size(), 4);
        QVERIFY(rows[1]->isOwn());
        // Starts at 1 because row 0 adds a person and stands for no member.
        for (int i = 1; i < 4; ++i) {
            bool icon = false;
            for (QGraphicsItem *child : rows[i]->childItems()) {
                // Children that are not nodes give null here and are skipped, and the icon is
                // known by its node name.
                auto *n = dynamic_cast<platform::Node *>(child);
                icon = icon || (n && n->name() == "delete_icon");
            }
            // True for all members but the first, who is the account itself: one's own row offers
            // no deletion.
            QCOMPARE(icon, i != 1);
        }
        fx->clearRequests();
        tapRow<NewUserList>(0, App::width / 2);
        Scn::ADD_USER->pick("10107", "Selin Koç"); // already in: nothing
        QCOMPARE(fx->requests().size(), 0);
        tapRow<NewUserList>(0, App::width / 2);
        Scn::ADD_USER->pick("10108", "Emre Arslan");
        QVERIFY(fx->waitForRequests("update-group-member"));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("update-group-member").value("id"), "3");
        // The whole list is sent with the new number at the end, not just the addition.
        QCOMPARE(fx->lastRequest("update-group-member").value("members"), "10101,10106,10107,10108");
        QCOMPARE(names(users->rows()).last(), "Emre Arslan");

        answer("delete-group-member", "r=x");
        // Index 2 is Burak Aydın, number 10106, and the right end of the row is its delete zone.
        tapRow<NewUserList>(2, App::width - px(20));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-group-member"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, "Kişi silerken hata oluştu. Daha sonra tekrar dene.");
        closeAlert();
        // The adding row and the four members, Emre Arslan included: a refused removal takes
        // nobody out.
        QCOMPARE(users->rows().size(), 5);

        QVERIFY(GroupActions::install(fx->service())); // the real answers again
        tapRow<NewUserList>(2, App::width - px(20));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-group-member", 2));
        QVERIFY(idle());
        // Unlike an addition, a removal sends the one number that is to go.
        QCOMPARE(fx->lastRequest("delete-group-member").value("members"), "10106");
        QCOMPARE(Task_db::project_user_data, "10101~Ayşe Yılmaz|10107~Selin Koç|10108~Emre Arslan");
        QVERIFY(app->stage().tapNamed("projectUserBack_btn"));
        QCOMPARE(chips(), (QStringList{"Ayşe Yılmaz", "Selin Koç", "Emre Arslan", "+ Kişi Ekle veya Düzenle"}));
        QVERIFY(app->stage().tapNamed("projectNewBack_btn"));
        QVERIFY(idle());
        // After the reload the store holds what the service kept, which shows that both the
        // addition and the removal were carried out there.
        QCOMPARE(Task_db::project_ar.first().members, "10101~Ayşe Yılmaz|10107~Selin Koç|10108~Emre Arslan");
    }

    // An empty member text opens the picker at once; its close leaves the member list too.
    void emptyMembers()
    {
        openGroups();
        QVERIFY(app->stage().tapNamed("groupAddButton_btn"));
        GroupUser *users = newForm()->members();
        // Called directly with an empty text, since a new group starts with its creator and taps
        // alone would not lead here.
        users->initialize("Gruptaki Kişileri Düzenle", "");
        QVERIFY(Scn::ADD_USER->isVisible());
        QCOMPARE(Scn::ADD_USER->shownTitle(), "Gruba Kişi Ekle");
        Scn::ADD_USER->cancel();
        QVERIFY(!users->isVisible());
        QVERIFY(newForm()->isVisible());
        // With nobody in the group there is nothing to edit, so the single chip has the shorter
        // text.
        QCOMPARE(chips(), QStringList{"+ Kişi Ekle"});
    }

    // Leaving: asked first; a refusal keeps the editor; then the group is gone after the reload.
    void leave()
    {
        openGroups();
        // Group 7, whose first member is somebody else, so a plain member leaves here and not the
        // admin.
        openEditor(1);
        answer("delete-group-member", "r=x");
        // The same button name creates a group in the new-group form; in the editor it leaves the
        // group.
        QVERIFY(app->stage().tapNamed("btnNew_btn"));
        QCOMPARE(Alert::title, "Uyarı");
        QVERIFY(Alert::msg.startsWith("Gruptan ayrılmak istediğine emin misin?"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-group-member"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, "Gruptan ayrılırken hata oluştu. Daha sonra tekrar dene");
        closeAlert();
        QVERIFY(editor()->isVisible());

        QVERIFY(GroupActions::install(fx->service())); // the real answers again
        // Counted instead of cleared, so that the check further down can ask for exactly one more
        // load.
        const int loads = int(fx->requests("get-group").size());
        QVERIFY(app->stage().tapNamed("btnNew_btn"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-group-member", 2));
        const LoggedRequest sent = fx->lastRequest("delete-group-member");
        QCOMPARE(sent.value("id"), "7");
        // Leaving is the removal of one's own number, sent through the same action as deleting
        // another member.
        QCOMPARE(sent.value("members"), kOwn);
        QCOMPARE(sent.value("zone"), "34");
        QVERIFY(fx->waitForRequests("get-group", loads + 1));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, "Gruptan başarıyla ayrıldın.");
        QVERIFY(!editor()->isVisible());
        // Leaving and the closing of the editor must not each load the groups; one load serves
        // both.
        QCOMPARE(int(fx->requests("get-group").size()), loads + 1);
        QCOMPARE(shown<GroupList>().size(), 1);
        QCOMPARE(Task_db::project_ar.size(), 1);
        QCOMPARE(Task_db::project_ar.first().id, "3");
    }

    // Sign-out forgets the groups and the open group; the next session starts at the list.
    void signOut()
    {
        openGroups();
        openGroup(0);
        // The module is closed before the session ends, with a group still open, so there is
        // something to forget on both levels.
        app->raise("GorevClose");
        app->raise("OturumuKapat");
        QVERIFY(!screen()->groupOpen());
        // The screen keeps its own lists beside those in Task_db, so both are checked.
        QVERIFY(screen()->groups().isEmpty());
        QVERIFY(screen()->rows().isEmpty());
        QCOMPARE(screen()->title(), "Gruplar");
        QVERIFY(Task_db::project_ar.isEmpty());
        QCOMPARE(Task_db::project_id, "");
        QCOMPARE(Task_db::project_user_data, "");
        QVERIFY(shown<GroupList>().isEmpty());
    }

    // The service answers only members of the group, and only for sound values.
    void serviceRefuses_data()
    {
        QTest::addColumn<QString>("action");
        // Keys and values stand in turn in one flat list and are paired up in the test.
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tasks of another's group") << "group-task-list" << QStringList{"group-id", "9"} << "r=x";
        QTest::newRow("rename another's group") << "update-group-name" << QStringList{"id", "9", "name", "X"} << "r=x";
        // A name of blanks counts as empty and is refused, although the group is the account's
        // own.
        QTest::newRow("rename to blanks") << "update-group-name" << QStringList{"id", "3", "name", "  "} << "r=x";
        QTest::newRow("add to another's group") << "update-group-member" << QStringList{"id", "9", "members", "10101"}
                                                << "r=x";
        QTest::newRow("add a stranger") << "update-group-member" << QStringList{"id", "3", "members", "99999"} << "r=x";
        QTest::newRow("remove from another's group")
            << "delete-group-member" << QStringList{"id", "9", "members", "10104"} << "r=x";
        QTest::newRow("remove a non-member") << "delete-group-member" << QStringList{"id", "3", "members", "10108"}
                                             << "r=x";
        // Both numbers are valid, but the account's own is not the first, and the first member is
        // the admin.
        QTest::newRow("a group without its creator")
            << "new-group" << QStringList{"name", "X", "members", "10106,10101", "zone", "34"} << "r=x";
        // The creator alone is enough for a group, so this row is accepted; it also shows that the
        // row above fails because of the order.
        QTest::newRow("a group of one") << "new-group" << QStringList{"name", "X", "members", "10101", "zone", "34"}
                                        << "r=s";
    }
    void serviceRefuses()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, pairs);
        QFETCH(QString, expected);
        openGroups();
        RequestPairs request{{"do", action}};
        // Takes two entries at a time, and the condition keeps a last key without a value from
        // being read past the end.
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            request.append({pairs[i], pairs[i + 1]});
        QCOMPARE(ask(request), expected);
    }

    void looks_data() { addLookSizes(); }
    void looks()
    {
        QFETCH(QSize, size);
        const QString tag = sizeTag(size);
        openGroups(size);
        QImage img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("groups_list_" + tag)).size() > 0);
        // The list starts right under the top bar, so this is the middle height of the first row,
        // from which the pixels below are measured.
        const double rowMid = App::top_height + px(GroupList::HEIGHT) / 2;
        // The light bar, the tinted edit zone at the row's right, white in its middle.
        QCOMPARE(rgbAt(img, 4, 4), 0xF6F8F9u);
        const quint32 zone = rgbAt(img, App::width - px(90), rowMid - px(30));
        // The exact tint is left open: it must differ from white and hold more blue than red.
        QVERIFY2(zone != 0xFFFFFFu && qBlue(zone) > qRed(zone), qPrintable(QString::number(zone, 16)));
        QCOMPARE(rgbAt(img, App::width / 2, rowMid - px(30)), 0xFFFFFFu);
        // One design pixel above the row's lower edge, where the dividing line runs.
        QCOMPARE(rgbAt(img, App::width / 2, App::top_height + px(GroupList::HEIGHT) - px(1)), 0xE0E6E8u);

        openGroup(0);
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("groups_tasks_" + tag)).size() > 0);
        QCOMPARE(rgbAt(img, App::width / 2, App::top_height + px(GroupTaskList::HEIGHT) - px(1)), 0xE0E6E8u);

        QVERIFY(app->stage().tapNamed("groupTaskBack_btn"));
        openEditor(0);
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("groups_editor_" + tag)).size() > 0);
        QCOMPARE(rgbAt(img, 4, 4), 0x222B37u);                                                  // the dark bar
        QCOMPARE(rgbAt(img, App::width / 2, App::height - App::bottom_height + 1), 0xFF5263u);       // the red line
        const GroupNewList::Chip first = body()->chips().first();
        // Goes a little inward from the chip's corner, scaled with the screen, so that the point
        // lies on the chip's fill at both sizes.
        const QPointF chip = body()->mapToScene(first.rect.topLeft()) + QPointF(3 * App::scale, 3 * App::scale);
        QCOMPARE(rgbAt(img, chip.x(), chip.y()), 0xFD9A00u);

        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("groups_members_" + tag)).size() > 0);
        QCOMPARE(rgbAt(img, 4, 4), 0xF6F8F9u);
        QVERIFY(app->stage().tapNamed("projectUserBack_btn"));
        QVERIFY(app->stage().tapNamed("projectNewBack_btn"));
        // Closing the editor loads the groups again, and the next picture must wait until that is
        // over.
        QVERIFY(idle());

        QVERIFY(app->stage().tapNamed("groupAddButton_btn"));
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("groups_new_" + tag)).size() > 0);
        // The same spot as the red line in the editor; the colour tells creating a group from
        // leaving one.
        QCOMPARE(rgbAt(img, App::width / 2, App::height - App::bottom_height + 1), 0x3EB53Au); // the green line
    }
};

QTEST_MAIN(TestGroups)
#include "tst_groups.moc"
