// A task's details: how a details-task answer and the comment lists read; the details screen
// against the stand-in service with the demo account (the walk through sub-tasks, status,
// redirect, rights, the full/compact toggle, sub-task creation, the comment bar); the card
// (chips, due date, own comments) and the comments screen; how they look.

#include "support/AppHarness.h"
#include "support/TaskModuleTest.h"
#include "component/ListLoader.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/TaskDueDate.h"
#include "modules/task_manager/data/TaskStatus.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/OwnComment.h"
#include "modules/task_manager/list/TaskCommentList.h"
#include "modules/task_manager/list/TaskDetailsList.h"
#include "modules/task_manager/screen/AddUser.h"
#include "modules/task_manager/screen/AssignedUser.h"
#include "modules/task_manager/screen/Dashboard.h"
#include "modules/task_manager/screen/MessageInputClip.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/Project.h"
#include "modules/task_manager/screen/TaskComment.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskEdit.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "net/service/Preloader.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "utils/AppSharedObject.h"
#include "utils/FormatUtil.h"

#include <QtTest>

namespace {

// Sections: the task, two sub-tasks, three comments A B C, mixed assignments, one project.
const QString kAnswer = QStringLiteral(
    "10106~Rapor~Açıklama~0000-00-00~2~x~3|"
    "21~Alt bir~2024-05-03~0#22~Alt iki~0000-00-00~1|"
    "1~10106~A~01.05.2024 09:00#2~0~B~02.05.2024 10:00#3~10101~C~03.05.2024 11:00|"
    "10106~10107~Selin Koç~0#10106~9~Teknik Kurul~1#10106~10108~Emre Arslan~2#10106~10102~Mehmet Demir~0|"
    "4~Arşiv");

} // namespace

class TestTaskDetails : public TaskModuleTest {
    Q_OBJECT

    QStringList toShell;

    TaskDetails *details() const { return module()->taskDetails(); }
    // The list is emptied before recording starts because a test may open the module twice, as the
    // restart test does. Boot comes first: details() is reached through the module, which must
    // exist before its messages can be recorded.
    void openModule(QSize size = QSize(540, 960))
    {
        QVERIFY(bootModule(size));
        toShell.clear();
        recordMessages(details(), toShell);
    }
    TaskDetailsList *card() const { return details()->card(); }
    // Gives the ids from the first opened task to the one on view, so a walk from task 1 into 14
    // reads "1", "14". A record without an id appears as "?" and makes the comparison fail visibly
    // instead of vanishing from the list.
    QStringList stackIds() const
    {
        QStringList out;
        for (const TaskDetailRecord &r : Task_db::details_ar)
            out << r.taskId.value_or("?");
        return out;
    }
    // Taps a hit area of the card, scrolling the card to its end first when it lies below the view.
    void tapCard(const QString &name)
    {
        QVERIFY(card());
        platform::Node *hit = card()->getChildByName(name);
        QVERIFY2(hit, qPrintable(name));
        // The tap goes to a scene position, not to the node, so the centre of the hit area is
        // mapped from the node's own coordinates. An area hidden under the bottom bar would
        // otherwise pass the tap to the bar.
        QPointF at = hit->mapToScene(hit->boundingRect().center());
        if (at.y() > App::height - App::bottom_height - 2) {
            details()->cardList()->scrollListEndPosition();
            // Scrolling moves the card, so the position worked out before is stale and must be
            // mapped again.
            at = hit->mapToScene(hit->boundingRect().center());
        }
        // After the possible scroll the point has to lie between the two bars. An area scrolled
        // out above the top bar fails here, rather than as a puzzling effect of a tap on some
        // other control.
        QVERIFY(at.y() > App::top_height && at.y() < App::height - App::bottom_height);
        app->stage().tap(at);
    }
    // Entries count from 1 as in the tests' tables, while the row names count from 0: entry 3 taps
    // "PickerListClip2". The tap only selects the row; tamam_btn then confirms the choice.
    void chooseEntry(int entry)
    {
        QVERIFY(app->screen("PickerList")->isVisible());
        QVERIFY(app->stage().tapNamed("PickerListClip" + QString::number(entry - 1)));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
    }
    // The yes button is tried first and the no button only when that tap fails. On a question with
    // both buttons this therefore means yes, which is why tests that want to decline tap no_btn
    // themselves.
    void closeAlert()
    {
        QVERIFY(alertDialog()->isOpen());
        QVERIFY(app->stage().tapNamed("yes_btn") || app->stage().tapNamed("no_btn"));
        QVERIFY(!alertDialog()->isOpen());
    }

private slots:
    void init()
    {
        QVERIFY(startService());
    }
    // The app goes before the service fixture, so whatever the app does while it is torn down
    // still finds the service there.
    void cleanup()
    {
        app.reset();
        fx.reset();
    }

    void readsAnswer()
    {
        // The answer does not carry the task's own id: its first section opens with the creator.
        // The id that was asked for is passed in and ends up in the record's taskId.
        const auto read = TaskDetail::read(kAnswer, "20");
        QVERIFY(read);
        const TaskDetailRecord &r = read->record;
        QCOMPARE(r.taskId, std::optional<QString>("20"));
        QCOMPARE(r.createdBy, "10106");
        QCOMPARE(TaskDetail::field(r, TaskDetail::taskName), "Rapor");
        // "0000-00-00" stands for no due date and is turned into an empty text for the task
        // itself. In the sub-task list below the same text stays as received.
        QCOMPARE(TaskDetail::field(r, TaskDetail::taskDate), "");
        QCOMPARE(TaskDetail::field(r, TaskDetail::taskComplete), "2");
        QCOMPARE(TaskDetail::field(r, TaskDetail::totalComment), "3");
        QCOMPARE(TaskDetail::field(r, TaskDetail::type), "task");
        // Within a section the answer separates entries by "#"; the record keeps them joined by
        // "|" instead. The fields inside an entry stay joined by "~".
        QCOMPARE(TaskDetail::field(r, TaskDetail::subTask), "21~Alt bir~2024-05-03~0|22~Alt iki~0000-00-00~1");
        // The last comment of the answer comes first.
        QCOMPARE(TaskDetail::field(r, TaskDetail::comment),
                 "3~10101~C~03.05.2024 11:00|2~0~B~02.05.2024 10:00|1~10106~A~01.05.2024 09:00");
        // The last field of an assignment sorts it: 0 goes to the assigned people, 1 to the
        // groups, 2 to the copied people. Of the four entries, 10107 and 10102 end in 0 and are
        // listed here in answer order, reduced to id and name.
        QCOMPARE(r.taskAssigned, "10107~Selin Koç|10102~Mehmet Demir");
        QCOMPARE(TaskDetail::field(r, TaskDetail::taskGroup), "9~Teknik Kurul");
        QCOMPARE(r.taskInfo, "10108~Emre Arslan");
        QCOMPARE(TaskDetail::field(r, TaskDetail::taskProject), "4~Arşiv");
        QCOMPARE(read->assignments.size(), 4);
        QCOMPARE(read->assignments[1].key, "1920");
        QCOMPARE(read->assignments[1].value.assigneeName, "Teknik Kurul");

        // Empty sections give empty lists; a missing comment count reads "0".
        const auto bare = TaskDetail::read("10101~Ad~~2024-05-03~0||||", "5");
        // Five sections are present, with the last four empty, and the first holds five fields
        // instead of seven. That is enough to be accepted, so the fields after the status are
        // optional.
        QVERIFY(bare);
        for (const QString &f : {TaskDetail::subTask, TaskDetail::comment, TaskDetail::taskAssigned,
                                 TaskDetail::taskInfo, TaskDetail::taskGroup, TaskDetail::taskProject})
            QCOMPARE(TaskDetail::field(bare->record, f), "");
        QCOMPARE(TaskDetail::field(bare->record, TaskDetail::totalComment), "0");
        QCOMPARE(TaskDetail::field(bare->record, TaskDetail::taskDate), "2024-05-03");
        // Entries short of their fields are left out, the rest kept.
        const auto shortEntries = TaskDetail::read("1~A~~2024-05-03~0~x~2|9~half#8~S~2024-05-05~0|7~1~t|5~6~N~0#5|", "1");
        // Traced by section: "9~half" has two of four fields and goes, "8~S~2024-05-05~0" stays.
        // The single comment "7~1~t" has three fields and goes, which leaves no comments. Of the
        // assignments "5" goes and "5~6~N~0" stays, giving "6~N". One bad entry thus costs neither
        // its neighbours nor the whole answer.
        QVERIFY(shortEntries);
        QCOMPARE(TaskDetail::field(shortEntries->record, TaskDetail::subTask), "8~S~2024-05-05~0");
        QCOMPARE(TaskDetail::field(shortEntries->record, TaskDetail::comment), "");
        QCOMPARE(shortEntries->record.taskAssigned, "6~N");
    }

    void refusedAnswers_data()
    {
        // Each row breaks a minimum. Three "|" make four sections where five are needed, and
        // "1~A~~2024-05-03" has four fields where the task section needs five. The service's
        // refusal "r=x", an empty text and an HTML error page fail the same way, so the caller has
        // one failed result to handle.
        QTest::addColumn<QString>("answer");
        QTest::newRow("refusal") << "r=x";
        QTest::newRow("empty") << "";
        QTest::newRow("four sections") << "1~A~~2024-05-03~0~x~0|||";
        QTest::newRow("four fields in the task") << "1~A~~2024-05-03||||";
        QTest::newRow("garbled") << "<html>500</html>";
    }
    void refusedAnswers()
    {
        QFETCH(QString, answer);
        QVERIFY(!TaskDetail::read(answer, "1"));
    }

    void commentLists()
    {
        // The list is turned round: the input runs 3, 2, 1 and the result 1, 2, 3, with the
        // incomplete "short~x" dropped. This is the order the comments screen needs to show the
        // oldest at the top.
        QCOMPARE(TaskDetail::comments("3~1~c~d3|2~1~b~d2|short~x|1~0~a~d1"), (QStringList{"1~0~a~d1", "2~1~b~d2", "3~1~c~d3"}));
        QVERIFY(TaskDetail::comments("").isEmpty());
        QVERIFY(TaskDetail::comments("r=x").isEmpty());
        const QString list = "1~0~a~d1|2~10101~b~d2|3~10106~c~d3";
        // Typed text may contain "~", which separates fields. It is replaced by a space, as a
        // stored "yeni~metin" would read back as two fields and push the date out of place. Writer
        // and date of the entry are left alone.
        QCOMPARE(TaskDetail::replaceCommentText(list, "2", "yeni~metin"), "1~0~a~d1|2~10101~yeni metin~d2|3~10106~c~d3");
        QCOMPARE(TaskDetail::removeComment(list, "2"), "1~0~a~d1|3~10106~c~d3");
        // An id that is not in the list leaves the text exactly as it was.
        QCOMPARE(TaskDetail::removeComment(list, "9"), list);
        // Appending to an empty list must not put a "|" in front, or the list would begin with an
        // empty entry.
        QCOMPARE(TaskDetail::appendComment("", "4~1~x~d"), "4~1~x~d");
        // Both separators are replaced in a new entry: "~" would add a field and "|" would start
        // another entry, so "a|b~c" is kept as "a b c".
        QCOMPARE(TaskDetail::commentEntry("4", "10101", "a|b~c", "d"), "4~10101~a b c~d");
        QVERIFY(!TaskDetail::added("r=x"));
        QVERIFY(!TaskDetail::added(""));
        // An accepted comment is answered with "ok", the new id and the date. Both come from the
        // service, so the entry added on screen carries the id that a later edit or delete has to
        // name.
        QCOMPARE(TaskDetail::added("ok~12~03.05.2024 10:00")->id, "12");
        QCOMPARE(TaskDetail::added("ok~12~03.05.2024 10:00")->date, "03.05.2024 10:00");
        // Nothing of the typed text is cut at a later "~".
        QCOMPARE(TaskDetail::sentText("send~a~b"), "a~b");
        QCOMPARE(TaskDetail::sentText("send~"), "");
    }

    void senderTexts()
    {
        // The month is written with two digits and the day without a leading zero: 5 December
        // gives "2018-12-5", 19 January gives "2024-01-19". Code that reads the date back has to
        // accept a one-digit day.
        QCOMPARE(TaskDueDate::text(QDate(2018, 12, 5)), "2018-12-5");
        QCOMPARE(TaskDueDate::text(QDate(2024, 1, 19)), "2024-01-19");
        // The order on the sheet is not the order of the codes: the second entry is code 2 and the
        // third is code 1. An entry beyond the third has no code and gives an empty text.
        QCOMPARE(TaskStatus::codeOfEntry(1), "0");
        QCOMPARE(TaskStatus::codeOfEntry(2), "2");
        QCOMPARE(TaskStatus::codeOfEntry(3), "1");
        QCOMPARE(TaskStatus::codeOfEntry(4), "");
        // Cutting begins above 50 characters: 51 become the first 50 plus "...", while exactly 50
        // stay whole.
        QCOMPARE(TaskDetailsList::chipName(QString(51, 'g')), QString(50, 'g') + "...");
        QCOMPARE(TaskDetailsList::chipName(QString(50, 'g')), QString(50, 'g'));
    }

    // Into a sub-task and its own sub-task, then back: each parent is loaded again, the last
    // close hides the screen; "hideDetails" only after a change on the way.
    void subTaskWalk_data()
    {
        QTest::addColumn<bool>("changeOnTheWay");
        QTest::newRow("nothing changed") << false;
        QTest::newRow("a status changed in a sub-task") << true;
    }
    // The walk goes 1, 14, 17 and back. The stack is compared at each step because a reload on the
    // way back has to replace the parent's record, not push a second one.
    void subTaskWalk()
    {
        QFETCH(bool, changeOnTheWay);
        openModule();
        openTaskDetails("1");
        QVERIFY(details()->isVisible());
        QCOMPARE(stackIds(), QStringList{"1"});
        QVERIFY(card() && card()->isVisible());
        QVERIFY(details()->commentBar()->isVisible());
        QCOMPARE(fx->lastRequest("details-task").value("task-id"), "1");
        QCOMPARE(fx->lastRequest("details-task").value("zone"), "34");

        tapCard("task_14_btn");
        // The number is the count of details requests so far, not of new ones: the first belongs
        // to task 1 and the second to sub-task 14. Waiting for one request would return at once,
        // with the old card still on view.
        QVERIFY(fx->waitForRequests("details-task", 2));
        QVERIFY(idle());
        QCOMPARE(stackIds(), (QStringList{"1", "14"}));
        QCOMPARE(Task_db::task_name, "Ziyaret verilerini topla");
        tapCard("task_17_btn");
        QVERIFY(fx->waitForRequests("details-task", 3));
        QVERIFY(idle());
        QCOMPARE(stackIds(), (QStringList{"1", "14", "17"}));
        // The change is made at the deepest level on purpose. It has to survive two closes and two
        // parent reloads before the last close reports it.
        if (changeOnTheWay) {
            QVERIFY(app->stage().tapNamed("taskStatus_btn"));
            chooseEntry(3);
            QVERIFY(fx->waitForRequests("change-task-status"));
            QVERIFY(idle());
        }

        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(fx->waitForRequests("details-task", 3));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("details-task").value("task-id"), "14");
        // The parent's fresh record took its place: never twice on the stack.
        QCOMPARE(stackIds(), (QStringList{"1", "14"}));
        // The stack could be right while the card still shows the sub-task, so the record the card
        // was built from is compared as well.
        QCOMPARE(TaskDetail::field(card()->record(), TaskDetail::taskName), "Ziyaret verilerini topla");
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(fx->waitForRequests("details-task", 5));
        QVERIFY(idle());
        QCOMPARE(stackIds(), QStringList{"1"});
        QVERIFY(details()->isVisible());
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(!details()->isVisible());
        QVERIFY(Task_db::details_ar.isEmpty());
        QCOMPARE(toShell.contains("hideDetails"), changeOnTheWay);
        // Five loads in all: 1, 14 and 17 on the way down, then 14 and 1 again on the way up. The
        // last close only hides the screen and loads nothing.
        QCOMPARE(fx->requests("details-task").size(), 5);
    }

    void statusSheet_data()
    {
        // Entry, code and picture frame are three different numbers for one status. The frame is
        // the code plus one, so code 2 shows frame 3; frame 0 is left for no picture.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("frame");
        QTest::newRow("Açıkta") << 1 << "0" << 1;
        QTest::newRow("İşlemde") << 2 << "2" << 3;
        QTest::newRow("Tamamlandı") << 3 << "1" << 2;
    }
    void statusSheet()
    {
        QFETCH(int, entry);
        QFETCH(QString, code);
        QFETCH(int, frame);
        openModule();
        openTaskDetails("2");
        // Task 2 starts on frame 3, which is code 2. The row that picks entry 2 therefore chooses
        // the status the task already has, and it is still sent and reported like a real change.
        QCOMPARE(details()->statusFrame(), 3);
        QVERIFY(app->stage().tapNamed("taskStatus_btn"));
        chooseEntry(entry);
        QVERIFY(fx->waitForRequests("change-task-status"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("change-task-status");
        // The first five keys are compared in order, not just looked up, so a reordered request
        // fails here too.
        QCOMPARE(keysOf(sent, 5), (QStringList{"do", "id", "user-id", "user-name", "st"}));
        QCOMPARE(sent.value("id"), "2");
        QCOMPARE(sent.value("user-id"), "10101");
        QCOMPARE(sent.value("st"), code);
        QCOMPARE(topField(TaskDetail::taskComplete), code);
        QCOMPARE(details()->statusFrame(), frame);
        QVERIFY(details()->changed());
        QVERIFY(toShell.contains("TaskStatusUpdate"));
        QVERIFY(!alertDialog()->isOpen());

        // A refusal changes nothing.
        answer("change-task-status", "r=x");
        QVERIFY(app->stage().tapNamed("taskStatus_btn"));
        // The refused pick has to differ from the one stored just before, or an unchanged code
        // would prove nothing. Entry 1 is followed by 2, and entries 2 and 3 by 1.
        chooseEntry(entry == 1 ? 2 : 1);
        QVERIFY(idle());
        QCOMPARE(Alert::msg, TaskDetails::STATUS_FAILED);
        QCOMPARE(topField(TaskDetail::taskComplete), code);
    }

    // Task 8 is assigned to the demo account by Burak, and copied to Selin.
    void redirect()
    {
        openModule();
        openTaskDetails("8");
        QVERIFY(details()->redirectShown());
        QVERIFY(app->stage().tapNamed("taskRedirect_btn"));
        QVERIFY(Scn::ADD_USER->isVisible());
        QCOMPARE(Scn::ADD_USER->shownTitle(), "Görevi Yönlendir");
        // The comment bar's field is hidden while the people list is up and must come back on each
        // way out, here by cancelling.
        QVERIFY(!details()->commentBar()->field()->isVisible());
        fx->clearRequests();
        Scn::ADD_USER->cancel();
        QVERIFY(details()->commentBar()->field()->isVisible());
        // The creator, a copied person and an assigned one (the account itself) are refused.
        for (const auto &[id, name] : {std::pair{"10106", "Burak Aydın"}, std::pair{"10107", "Selin Koç"},
                                       std::pair{"10101", "Ayşe Yılmaz"}}) {
            // The icon is tapped anew for each person, since a pick ends the selection even when
            // it is refused. The refusal names the person picked, so the alert of an earlier round
            // cannot pass for the next one.
            QVERIFY(app->stage().tapNamed("taskRedirect_btn"));
            Scn::ADD_USER->pick(id, name);
            QVERIFY(alertDialog()->isOpen());
            QCOMPARE(Alert::msg, QString(name) + " bu görevde zaten ekli görünüyor. Yönlendirmek için başka birini seçiniz.");
            closeAlert();
        }
        QVERIFY(app->stage().tapNamed("taskRedirect_btn"));
        Scn::ADD_USER->pick("10108", "Emre Arslan");
        QCOMPARE(Alert::msg, "Görevi Emre Arslan kişisine yönlendirmek istiyor musunuz?");
        QCOMPARE(Alert::yesBtnName, "Evet, Yönlendir");
        QVERIFY(app->stage().tapNamed("no_btn"));
        // Requests were cleared before the first cancel, so this covers that cancel, the three
        // refused people and the declined question: none of them may reach the service.
        QCOMPARE(fx->requests().size(), 0);

        QVERIFY(app->stage().tapNamed("taskRedirect_btn"));
        Scn::ADD_USER->pick("10108", "Emre Arslan");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("details-task"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("direct-task-to");
        // The person passing the task on is sent as assigner and the chosen one as assignee, each
        // with id and name. Swapping the pairs would still give a request of the right shape, so
        // the values are compared below one by one.
        QCOMPARE(keysOf(sent, 8),
                 (QStringList{"do", "task-id", "assigner", "assignerName", "assignee", "assigneeName", "type", "zone"}));
        QCOMPARE(sent.value("task-id"), "8");
        QCOMPARE(sent.value("assigner"), "10101");
        QCOMPARE(sent.value("assignerName"), "Ayşe Yılmaz");
        QCOMPARE(sent.value("assignee"), "10108");
        QCOMPARE(sent.value("assigneeName"), "Emre Arslan");
        QCOMPARE(sent.value("type"), "0");
        QCOMPARE(Alert::msg, "Görev Emre Arslan kişisine başarıyla yönlendirildi.");
        QVERIFY(details()->changed());
        // The task passed on: the demo account is no longer assigned, so the icon goes.
        QVERIFY(Task_db::nameListHas(Task_db::detailsObject()->taskAssigned, "10108"));
        // Whether the icon shows is worked out from the fresh record: the reload has taken the
        // demo account off the assigned list. The hit area remains, and a tap on it is answered
        // with the refusal.
        QVERIFY(!details()->redirectShown());
        closeAlert();
        QVERIFY(app->stage().tapNamed("taskRedirect_btn"));
        QCOMPARE(Alert::msg, TaskDetails::REDIRECT_REFUSED);
        QVERIFY(!Scn::ADD_USER->isVisible());
    }

    // Rights over the top bar and the card: creator (task 1), assigned (task 8), copied only
    // (task 12), unrelated (task 13).
    void rights_data()
    {
        // A row names a task, a control and the refusal expected. The task stands for the demo
        // account's role in it, so one test body covers every role. An empty refusal means the
        // control must open its screen or sheet.
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("refusal"); // "" when the control opens
        const QString info = TaskDetails::INFO_ONLY_STATUS;
        QTest::newRow("creator edits") << "1" << "taskEdit_btn" << "";
        QTest::newRow("creator changes the date") << "1" << "taskCalendar_btn" << "";
        QTest::newRow("assigned may not edit") << "8" << "taskEdit_btn" << TaskDetails::EDIT_REFUSED;
        QTest::newRow("assigned may not change the date") << "8" << "taskCalendar_btn" << TaskDetailsList::DATE_REFUSED;
        QTest::newRow("copied may not change the status") << "12" << "taskStatus_btn" << info;
        QTest::newRow("copied may not add a sub-task") << "12" << "taskSubTaskAdd_btn" << TaskDetails::INFO_ONLY_SUBTASK;
        QTest::newRow("copied may not redirect") << "12" << "taskRedirect_btn" << TaskDetails::REDIRECT_REFUSED;
        QTest::newRow("unrelated changes the status") << "13" << "taskStatus_btn" << "";
        QTest::newRow("unrelated adds a sub-task") << "13" << "taskSubTaskAdd_btn" << "";
        QTest::newRow("unrelated may not redirect") << "13" << "taskRedirect_btn" << TaskDetails::REDIRECT_REFUSED;
        QTest::newRow("unrelated may not edit") << "13" << "taskEdit_btn" << TaskDetails::EDIT_REFUSED;
    }
    void rights()
    {
        QFETCH(QString, task);
        QFETCH(QString, control);
        QFETCH(QString, refusal);
        openModule();
        openTaskDetails(task);
        fx->clearRequests();
        // The date button sits on the card, which may have to be scrolled first. The other
        // controls are on the top bar and can be tapped by name straight away.
        if (control == "taskCalendar_btn")
            tapCard(control);
        else
            QVERIFY(app->stage().tapNamed(control));
        QCOMPARE(alertDialog()->isOpen(), !refusal.isEmpty());
        // A refusal must be the whole effect. Besides the text, the sheet, the date picker and
        // both forms are checked, because an alert could otherwise hide a form that opened beneath
        // it.
        if (!refusal.isEmpty()) {
            QCOMPARE(Alert::msg, refusal);
            QCOMPARE(Alert::yesBtnName, "Kapat");
            QVERIFY(!app->screen("PickerList")->isVisible());
            QVERIFY(!AppHarness::picker().isOpen());
            QVERIFY(!details()->editForm()->isVisible());
            QVERIFY(!details()->newTaskForm()->isVisible());
        } else if (control == "taskEdit_btn") {
            QVERIFY(details()->editForm()->isVisible());
            // The forms take the place of the comment bar, so the bar has to be gone while one is
            // open.
            QVERIFY(!details()->commentBar()->isVisible());
        } else if (control == "taskCalendar_btn") {
            QVERIFY(AppHarness::picker().isOpen());
        } else if (control == "taskStatus_btn") {
            QVERIFY(app->screen("PickerList")->isVisible());
        } else if (control == "taskSubTaskAdd_btn") {
            QVERIFY(details()->newTaskForm()->isVisible());
            QVERIFY(!details()->commentBar()->isVisible());
        }
        // Opening a control or being refused is decided from the record already loaded. Nothing
        // may be sent until the user has chosen something.
        QCOMPARE(fx->requests().size(), 0);
    }

    // The mode lives on the device: a later run opens the card in it.
    void previewSurvivesRestart()
    {
        openModule();
        openTaskDetails("1");
        QCOMPARE(details()->previewIcon(), "icon_desc_sort_50");
        // The title of the assigned people belongs to the full form alone, which makes it a handy
        // sign of the mode the card was built in.
        QVERIFY(card()->getChildByName("taskAssigned_title"));
        QVERIFY(app->stage().tapNamed("taskPreview_btn"));
        QCOMPARE(Task_db::TASK_PREVIEW, "1");
        // The stored value is read as well as the one in memory. The memory copy alone would pass
        // here and be lost with the app.
        QCOMPARE(AppSharedObject::load(AppSharedObject::task_preview).toString(), "1");
        QCOMPARE(details()->previewIcon(), "icon_asc_sort_50");
        QVERIFY(!card()->getChildByName("taskAssigned_title"));

        // The app is destroyed and booted again while the service fixture stays. What is read next
        // can only have come from the device, and it must be there before a task is opened.
        app.reset();
        openModule();
        QCOMPARE(Task_db::TASK_PREVIEW, "1");
        openTaskDetails("1");
        QCOMPARE(details()->previewIcon(), "icon_asc_sort_50");
        QVERIFY(!card()->getChildByName("taskAssigned_title"));
        QVERIFY(app->stage().tapNamed("taskPreview_btn"));
        QCOMPARE(AppSharedObject::load(AppSharedObject::task_preview).toString(), "0");
    }

    // The card of task 1 and of crafted answers.
    void chips()
    {
        openModule();
        openTaskDetails("1");
        // At most two names get a chip of their own and the rest are counted: three assigned
        // people give two names and "+1 Kişi", and the seven projects further down give two and
        // "+5 Proje".
        QCOMPARE(card()->chipTexts(TaskDetail::taskAssigned), (QStringList{"Burak Aydın", "Selin Koç", "+1 Kişi"}));
        QCOMPARE(card()->chipTexts(TaskDetail::taskProject), QStringList{"Üye ziyaret programı"});
        QCOMPARE(card()->chipTexts(TaskDetail::taskGroup), QStringList{"Teknik Kurul"});
        QCOMPARE(card()->chipTexts(TaskDetail::taskInfo), QStringList{"Emre Arslan"});
        QVERIFY(card()->getChildByName("task_14_btn") && card()->getChildByName("task_16_btn"));
        QCOMPARE(qobject_cast<platform::Label *>(card()->getChildByName("comment_count_txt"))->text(), "Toplam 4 yorum");

        // Seven projects, a group name of 51 characters and one of wide letters, empty people and
        // copied people.
        QStringList projects;
        // One arg() call fills both places marked %1, so the entries read "1~Proje 1" up to
        // "7~Proje 7".
        for (int i = 1; i <= 7; ++i)
            projects << QString("%1~Proje %1").arg(i);
        const QString longName = QString(51, QChar(u'ş'));
        answer("details-task", QString("10101~Uzun~~0000-00-00~5~x~0|||10101~7~%1~1#10101~8~%2 ikinci uzun grup adı~1|%3")
                                   .arg(longName, wideName(), projects.join("#")));
        // The prepared answer stands in for whatever task is asked for, so id 30 need not exist in
        // the demo data. Both assignments in it are groups, which leaves the assigned and copied
        // people empty and brings up their prompts.
        openTaskDetails("30");
        QCOMPARE(card()->chipTexts(TaskDetail::taskProject), (QStringList{"Proje 1", "Proje 2", "+5 Proje"}));
        QCOMPARE(card()->chipTexts(TaskDetail::taskGroup).value(0), QString(50, QChar(u'ş')) + "...");
        QCOMPARE(card()->chipTexts(TaskDetail::taskAssigned), QStringList{"+ Kişi Görevlendir"});
        QCOMPARE(card()->chipTexts(TaskDetail::taskInfo), QStringList{"+ Bilgi(CC) Kişisi Ekle"});
        // Two long group chips do not fit on one line: the second starts a line of its own.
        QList<platform::Node *> groupChips;
        for (platform::Node *n : card()->children())
            if (n->name() == "taskGroup_chip")
                groupChips << n;
        // The same left edge and a greater y together show a line break. A greater y alone could
        // also come from chips that are merely out of line.
        QCOMPARE(groupChips.size(), 2);
        QCOMPARE(groupChips[1]->x(), groupChips[0]->x());
        QVERIFY(groupChips[1]->y() > groupChips[0]->y());
        // A name of wide letters is cut with "..." to keep its chip on the card.
        QVERIFY(card()->chipTexts(TaskDetail::taskGroup).value(1).endsWith("..."));
        for (platform::Node *chip : groupChips)
            QVERIFY(chip->x() + chip->metaData.value("width").toDouble() <= App::width);
        // An unknown status shows no icon; no due date reads "Tarih Ekle" in grey.
        QCOMPARE(details()->statusFrame(), 0);
        QCOMPARE(card()->dateText(), "Tarih Ekle");
        QCOMPARE(card()->dateColor(), 0xB7BFC6u);
        // Full form: the description block with "-", the "+ Alt Görev Ekle" block, "Hiç yorum yok.".
        QVERIFY(card()->getChildByName("dsc_title"));
        QVERIFY(card()->getChildByName("subTask_btn"));
        QVERIFY(card()->getChildByName("comment_count_txt"));
        fx->clearRequests();
        tapCard("subTask_btn");
        QVERIFY(details()->newTaskForm()->isVisible());
        details()->newTaskForm()->send("NewTaskBackClose");
        QVERIFY(details()->commentBar()->isVisible());
        // Compact: neither block.
        QVERIFY(app->stage().tapNamed("taskPreview_btn"));
        QVERIFY(!card()->getChildByName("dsc_title") && !card()->getChildByName("dsc_txt"));
        QVERIFY(!card()->getChildByName("subTask_btn") && !card()->getChildByName("subtask_title"));
        QCOMPARE(card()->chipTexts(TaskDetail::taskAssigned), QStringList{"+ Kişi Görevlendir"});
        QCOMPARE(fx->requests().size(), 0);

        // Sub-task rows: a done one at half opacity without a date, one of an unknown status
        // without an icon but with its date as received.
        answer("details-task", "10101~T~~0000-00-00~0~x~0|5~Bitti~0000-00-00~1#6~Bilinmez~2024-05-03~9|||");
        openTaskDetails("31");
        // Several children of the card share a name, one per sub-task row, so they are gathered in
        // child order. Index 0 is then the first sub-task of the answer and index 1 the second.
        const auto named = [&](const QString &name) {
            QList<platform::Node *> out;
            for (platform::Node *n : card()->children())
                if (n->name() == name)
                    out << n;
            return out;
        };
        // Two rows but one icon: the done sub-task has it and status 9 has none. The name is still
        // drawn for both, so an unknown status does not hide a sub-task.
        QCOMPARE(named("subtask_status").size(), 1);
        QCOMPARE(named("subtask_name").size(), 2);
        QCOMPARE(named("subtask_name")[0]->alpha(), 0.5);
        QCOMPARE(named("subtask_name")[1]->alpha(), 1.0);
        QCOMPARE(named("subtask_date").size(), 1);
        QCOMPARE(qobject_cast<platform::Label *>(named("subtask_date")[0])->text(), "2024-05-03");
    }

    void commentCountLine_data()
    {
        // The total and the entries come from different sections of the answer and may disagree. A
        // total of 0 with one entry shows no count line, without entries it shows "Hiç yorum
        // yok.", and a total of 3 is shown even when no entry came along.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QString>("line"); // "" for none
        QTest::addColumn<int>("entries");
        QTest::newRow("count 0 with comments") << "0" << "1~10106~a~d" << "" << 1;
        QTest::newRow("count 0 without comments") << "0" << "" << "Hiç yorum yok." << 0;
        QTest::newRow("count 3 without entries") << "3" << "" << "Toplam 3 yorum" << 0;
        QTest::newRow("writer 0, a colleague and the own") << "4" << "1~0~a~d#2~10106~b~d#3~10101~c~d" << "Toplam 4 yorum" << 3;
    }
    void commentCountLine()
    {
        QFETCH(QString, total);
        QFETCH(QString, comments);
        QFETCH(QString, line);
        QFETCH(int, entries);
        openModule();
        // The "||" before the comments closes the task section and leaves the sub-tasks empty; the
        // one behind them leaves assignments and projects empty. That makes the five sections the
        // reader asks for.
        answer("details-task", "10101~T~~0000-00-00~0~x~" + total + "||" + comments + "||");
        openTaskDetails("30");
        auto *count = qobject_cast<platform::Label *>(card()->getChildByName("comment_count_txt"));
        // A card without the label counts as an empty line, so the row that expects none needs no
        // branch of its own.
        QCOMPARE(count ? count->text() : QString(), line);
        // The button to the comments screen follows the total alone. With a total of 0 it is
        // missing even though one comment is drawn.
        QCOMPARE(bool(card()->getChildByName("taskTotalComment_btn")), total != "0");
        int shown = 0;
        for (platform::Node *n : card()->children())
            shown += n->name() == "comment_txt" ? 1 : 0;
        QCOMPARE(shown, entries);
        if (entries == 3) {
            // Only the own comment takes a tap; writer "0" shows in red without a name.
            QVERIFY(card()->getChildByName("comment_3_btn"));
            QVERIFY(!card()->getChildByName("comment_1_btn") && !card()->getChildByName("comment_2_btn"));
            QList<platform::Label *> texts;
            for (platform::Node *n : card()->children())
                if (n->name() == "comment_txt")
                    texts << qobject_cast<platform::Label *>(n);
            // The answer's first comment is drawn last.
            QCOMPARE(texts.last()->color() & 0xFFFFFF, 0xE43232u);
            // The card draws the entries in reverse answer order, so the own comment, last in the
            // answer, is the first label and keeps the normal dark colour.
            QCOMPARE(texts.first()->color() & 0xFFFFFF, 0x222B37u);
            int senders = 0;
            for (platform::Node *n : card()->children())
                senders += n->name() == "comment_sender" ? 1 : 0;
            // Three comments but two sender names, as the one written by "0" has none.
            QCOMPARE(senders, 2);
        }
    }

    // The due date: preset with the task's own day, one picker at a time, the text sent.
    void dueDate()
    {
        openModule();
        openTaskDetails("1");
        // The expected day is reckoned from today because the demo task is due three days ahead. A
        // fixed date would fit on one day only.
        const QDate due = QDate::currentDate().addDays(3);
        QCOMPARE(card()->dateText(), FormatUtil::tarihTaskString(due.toString("yyyy-MM-dd")));
        fx->clearRequests();
        tapCard("taskCalendar_btn");
        QVERIFY(AppHarness::picker().isOpen());
        QCOMPARE(AppHarness::picker().requests().size(), 1);
        QCOMPARE(AppHarness::picker().requests().first().date, due);
        QCOMPARE(AppHarness::picker().requests().first().acceptLabel, "Tamam");
        tapCard("taskCalendar_btn");
        // The second tap came while the first picker was still open. The count must stay at one,
        // or two pickers could answer for the same card.
        QCOMPARE(AppHarness::picker().requests().size(), 1);
        QVERIFY(AppHarness::picker().chooseDate(QDate(2018, 12, 5)));
        QVERIFY(fx->waitForRequests("update-task-duedate"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("update-task-duedate");
        QCOMPARE(keysOf(sent, 3), (QStringList{"do", "id", "due-date"}));
        QCOMPARE(sent.value("id"), "1");
        QCOMPARE(sent.value("due-date"), "2018-12-5");
        // One choice shows up in three places: the request and the kept record hold "2018-12-5",
        // the label a readable form of it. The label also leaves the grey used when there is no
        // date.
        QCOMPARE(card()->dateText(), "5 Aralık 2018");
        QCOMPARE(card()->dateColor(), 0x222B37u);
        QCOMPARE(topField(TaskDetail::taskDate), "2018-12-5");
        QVERIFY(details()->changed());
        QVERIFY(!AppHarness::picker().isOpen());

        // A refusal keeps the label; the next picker opens on the stored day.
        answer("update-task-duedate", "r=x");
        tapCard("taskCalendar_btn");
        // The picker is preset from the kept text "2018-12-5". This fails if the one-digit day
        // cannot be read back into a date.
        QCOMPARE(AppHarness::picker().requests().last().date, QDate(2018, 12, 5));
        QVERIFY(AppHarness::picker().chooseDate(QDate(2019, 1, 2)));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, TaskDetailsList::DATE_FAILED);
        // The label and the record change after the service has agreed. With a refusal both must
        // still hold the earlier day, not the 2 January just chosen.
        QCOMPARE(card()->dateText(), "5 Aralık 2018");
        QCOMPARE(topField(TaskDetail::taskDate), "2018-12-5");
        // Cancelled: nothing goes, and the card listens again.
        closeAlert();
        tapCard("taskCalendar_btn");
        // Cancelling has to release the waiting state as choosing does. A card left waiting would
        // take no further tap on its date.
        AppHarness::picker().cancel();
        QVERIFY(!card()->datePickerWaiting());
    }

    // The own comment on the card: edit and delete through the sheet.
    void cardComments()
    {
        openModule();
        openTaskDetails("1");
        // A comment of the account's own, written through the bar, stands last.
        QTest::keyClicks(details()->commentBar()->field()->widget(), "Yeni not");
        QVERIFY(app->stage().tapNamed("send_btn"));
        QVERIFY(fx->waitForRequests("add-task-comment"));
        QVERIFY(idle());
        const LoggedRequest added = fx->lastRequest("add-task-comment");
        QCOMPARE(keysOf(added, 4), (QStringList{"do", "task-id", "sender-id", "comment"}));
        QCOMPARE(added.value("comment"), "Yeni not");
        // The kept text is split again into entries of four fields: id, writer, text and date. The
        // details answer brought three comments of the four that exist, so the new one makes four
        // here.
        const QList<QStringList> entries = TaskDetail::entries(topField(TaskDetail::comment), 4);
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries.last().value(2), "Yeni not");
        QCOMPARE(entries.last().value(1), "10101");
        // The count stays as the service gave it.
        QCOMPARE(topField(TaskDetail::totalComment), "4");
        // The id was given out by the service, so it has to be read from the record. The names of
        // the tap areas below are built from it.
        const QString id = entries.last().value(0);

        // The bar's native field steps aside while the sheet and the dialog are up.
        platform::TextInput *barField = details()->commentBar()->field();
        tapCard("comment_" + id + "_btn");
        QVERIFY(!barField->isVisible());
        QVERIFY(app->stage().tapNamed("vazgec_btn"));
        QVERIFY(barField->isVisible());
        tapCard("comment_" + id + "_btn");
        // On this sheet entry 1 edits and entry 2 deletes. Editing leads on to the input dialog,
        // so the bar's field stays hidden from the sheet right through to the dialog's end.
        chooseEntry(1);
        QVERIFY(!barField->isVisible());
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(inputDialog()->field()->text(), "Yeni not");
        inputDialog()->field()->setText("Düzeltilmiş not");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("update-task-comment"));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("update-task-comment").value("comment-id"), id);
        // The edit has to reach both the label on the card and the kept record. If the record were
        // missed, the old text would return the next time the card is built.
        QCOMPARE(card()->commentText(id), "Düzeltilmiş not");
        QVERIFY(barField->isVisible());
        QCOMPARE(TaskDetail::entries(topField(TaskDetail::comment), 4).last().value(2), "Düzeltilmiş not");

        // Deleted at once, no question asked; the card is built again without it.
        fx->clearRequests();
        tapCard("comment_" + id + "_btn");
        chooseEntry(2);
        QVERIFY(fx->waitForRequests("delete-task-comment"));
        QVERIFY(idle());
        QVERIFY(!alertDialog()->isOpen());
        // The delete is carried out on the kept record and the card is rebuilt from that. No
        // details request may go out for it.
        QCOMPARE(fx->requests("details-task").size(), 0);
        QVERIFY(!card()->getChildByName("comment_" + id + "_btn"));
        QCOMPARE(TaskDetail::entries(topField(TaskDetail::comment), 4).size(), 3);
        QCOMPARE(card()->commentText(id), "");
    }

    // A failed edit of an own comment brings the dialog back with what was typed.
    void commentEditFailure_data()
    {
        // The two rows fail at different levels: a closed connection gives no answer at all, while
        // "r=x" is an answer that refuses. Both have to end in the same message and the same
        // recovery.
        QTest::addColumn<QString>("fault");
        QTest::newRow("network") << "close";
        QTest::newRow("refused") << "r=x";
    }
    void commentEditFailure()
    {
        QFETCH(QString, fault);
        openModule();
        openTaskDetails("1");
        QTest::keyClicks(details()->commentBar()->field()->widget(), "Yeni not");
        QVERIFY(app->stage().tapNamed("send_btn"));
        QVERIFY(fx->waitForRequests("add-task-comment"));
        QVERIFY(idle());
        const QString id = TaskDetail::entries(topField(TaskDetail::comment), 4).last().value(0);
        // A refusal is set as a prepared answer and a network failure as a fault. Both are set
        // after the comment was added, so the comment to be edited really exists.
        if (fault == "r=x")
            answer("update-task-comment", fault);
        else
            fx->setFault("update-task-comment", fault);
        tapCard("comment_" + id + "_btn");
        chooseEntry(1);
        inputDialog()->field()->setText("Düzeltilmiş not");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("update-task-comment"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, OwnComment::EDIT_FAILED);
        // The dialog waits until the alert has been closed, and then holds the typed text, not the
        // stored one. The bar's field must stay hidden until the dialog too is left.
        closeAlert();
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(inputDialog()->field()->text(), "Düzeltilmiş not");
        QVERIFY(!details()->commentBar()->field()->isVisible());
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(details()->commentBar()->field()->isVisible());
        // Giving up after the failure leaves the card with the text the service still has.
        QCOMPARE(card()->commentText(id), "Yeni not");
    }

    void commentBarFailure()
    {
        openModule();
        openTaskDetails("1");
        fx->setFault("add-task-comment", "http500");
        // The list is remembered before sending, so the check shows that no entry was added for a
        // comment the service did not take.
        const QString before = topField(TaskDetail::comment);
        QTest::keyClicks(details()->commentBar()->field()->widget(), "Kaybolmasin");
        QVERIFY(app->stage().tapNamed("send_btn"));
        QVERIFY(fx->waitForRequests("add-task-comment"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, TaskDetails::COMMENT_FAILED);
        QCOMPARE(Alert::yesBtnName, "Tamam");
        QCOMPARE(topField(TaskDetail::comment), before);
        // What was typed is back in the bar, which waits under the alert.
        QCOMPARE(details()->commentBar()->field()->text(), "Kaybolmasin");
        QVERIFY(!details()->commentBar()->field()->isVisible());
        closeAlert();
        QVERIFY(details()->commentBar()->field()->isVisible());
    }

    // The comments screen: oldest at the top, scrolled to the newest; add, edit, delete; the
    // details reload after the back step.
    void commentsScreen()
    {
        openModule();
        openTaskDetails("1");
        tapCard("taskTotalComment_btn");
        TaskComment *screen = details()->comments();
        QVERIFY(fx->waitForRequests("all-show-task-comment"));
        QVERIFY(idle());
        QVERIFY(screen->isVisible());
        QVERIFY(!details()->commentBar()->isVisible());
        QCOMPARE(fx->lastRequest("all-show-task-comment").value("task-id"), "1");
        // The screen loads the full list and shows four comments, where the card holds the three
        // that came with the details.
        QCOMPARE(screen->comments().size(), 4);
        // Field 2, counted from 0, is the text of an entry. The first entry is the oldest, so the
        // list is already in the order it has on screen.
        QCOMPARE(screen->comments().first().section('~', 2, 2), "Geçen ayın verilerini paylaşır mısınız?");
        QCOMPARE(screen->comments().last().section('~', 2, 2), "Grafikler tamamlandı, kontrol edebilirsiniz.");

        // Leaving without a change shows the card as it was, with no reload.
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("taskCommentBack_btn"));
        QVERIFY(!screen->isVisible());
        QVERIFY(card() && card()->isVisible());
        // The reload after leaving depends on a change having been made. A plain look at the
        // comments must not cost a request.
        QCOMPARE(fx->requests("details-task").size(), 0);

        tapCard("taskTotalComment_btn");
        QVERIFY(fx->waitForRequests("all-show-task-comment"));
        QVERIFY(idle());
        QTest::keyClicks(screen->messageLine()->field()->widget(), "Son durum");
        QVERIFY(app->stage().tapNamed("send_btn"));
        QVERIFY(fx->waitForRequests("add-task-comment"));
        QVERIFY(idle());
        QCOMPARE(screen->comments().size(), 5);
        QVERIFY(screen->changed());
        const QString id = screen->comments().last().section('~', 0, 0);
        // Fields 1 to 2 are taken together, which checks the writer and the text in one
        // comparison.
        QCOMPARE(screen->comments().last().section('~', 1, 2), "10101~Son durum");

        // The newest row is in view at the bottom, the oldest above the view.
        QList<TaskCommentList *> rows;
        // The scene may hold rows that are not on view, so invisible ones are skipped and the
        // newest is then found by its comment id, not by its position in the scene.
        for (QGraphicsItem *item : app->stage().scene()->items())
            if (auto *row = dynamic_cast<TaskCommentList *>(item); row && row->isVisible())
                rows << row;
        TaskCommentList *newest = nullptr;
        for (TaskCommentList *r : rows)
            if (r->commentId() == id)
                newest = r;
        QVERIFY(newest);
        const QRectF shown = newest->mapToScene(newest->boundingRect()).boundingRect();
        // The one unit to spare takes up rounding in the scaled row heights. Together with the
        // next check the whole row must lie between the bars, not just touch the view.
        QVERIFY(shown.bottom() <= App::height - App::bottom_height + 1);
        QVERIFY(shown.top() >= App::top_height);

        // Only own rows open the sheet: edit the new one.
        app->stage().tap(shown.center());
        chooseEntry(1);
        inputDialog()->field()->setText("Son durum güncel");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("update-task-comment"));
        QVERIFY(idle());
        // The row object found before the edit is asked again, so the edit has to change the row
        // in place. The list is compared too, as rows built later take their text from it.
        QCOMPARE(newest->shownText(), "Son durum güncel");
        QCOMPARE(screen->comments().last().section('~', 2, 2), "Son durum güncel");

        // Delete it: the list loads again without it.
        app->stage().tap(shown.center());
        chooseEntry(2);
        // The first of the two list requests came from opening the screen, the second must come
        // from the delete. Unlike on the card, a delete here fetches the whole list again.
        QVERIFY(fx->waitForRequests("all-show-task-comment", 2));
        QVERIFY(idle());
        QCOMPARE(screen->comments().size(), 4);
        for (const QString &c : screen->comments())
            QVERIFY(c.section('~', 0, 0) != id);

        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("taskCommentBack_btn"));
        QVERIFY(fx->waitForRequests("details-task"));
        QVERIFY(idle());
        QVERIFY(!screen->isVisible());
        QVERIFY(card() && card()->isVisible());
        QVERIFY(details()->commentBar()->isVisible());
        // The reload after the back step refreshes the top record. A second entry for task 1 would
        // make the user close the same task twice.
        QCOMPARE(stackIds(), QStringList{"1"});
    }

    void commentsScreenFailure()
    {
        openModule();
        openTaskDetails("1");
        fx->setFault("all-show-task-comment", "close");
        tapCard("taskTotalComment_btn");
        QVERIFY(fx->waitForRequests("all-show-task-comment"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, TaskComment::LIST_FAILED);
        // When the list cannot be loaded the screen does not stay open empty; the card is on view
        // again behind the alert.
        QVERIFY(!details()->comments()->isVisible());
        QVERIFY(card() && card()->isVisible());
    }

    // A sub-task made here is not opened: the parent reloads and lists it.
    void subTaskCreation_data()
    {
        QTest::addColumn<QString>("answer"); // "" for the stand-in's own
        QTest::addColumn<bool>("created");
        QTest::addColumn<QString>("failText");
        QTest::newRow("the stand-in's new id") << "" << true << "";
        QTest::newRow("empty answer") << "<empty>" << false << TaskDetails::SUBTASK_FAILED;
        QTest::newRow("not a number") << "r=x" << false << TaskDetails::SUBTASK_FAILED;
        // Here the failure text is the general one of task creation, whereas an answer that came
        // but is no id gives the sub-task's own text.
        QTest::newRow("network failure") << "<close>" << false << TaskCreate::FAILED;
    }
    void subTaskCreation()
    {
        QFETCH(QString, answer);
        QFETCH(bool, created);
        QFETCH(QString, failText);
        openModule();
        openTaskDetails("1");
        // The fault and the prepared answer are set after the parent has loaded and before the
        // form is sent. The local variable answer hides the helper of that name, hence the call
        // through this.
        if (answer == "<close>")
            fx->setFault("create-task", "close");
        else if (!answer.isEmpty())
            this->answer("create-task", answer == "<empty>" ? QString() : answer);
        QVERIFY(app->stage().tapNamed("taskSubTaskAdd_btn"));
        TaskNew *form = details()->newTaskForm();
        QVERIFY(form->isVisible());
        // The form's data lives in Task_db::new_task, so the test fills it there and sends the
        // form's success message instead of typing into each field.
        Task_db::new_task.taskName = "Ek alt görev";
        Task_db::new_task.taskAssigned = "10106~Burak Aydın";
        fx->clearRequests();
        form->send("NewTaskDataSuccess");
        QVERIFY(fx->waitForRequests("create-task"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("create-task");
        QCOMPARE(sent.value("parent-task-id"), "1");
        QCOMPARE(sent.value("project-id"), "");
        // The current task stays the parent, whether the creation worked or not. Comments and
        // reloads that follow are meant for the task on view, not for the new sub-task.
        QCOMPARE(Task_db::task_id, "1");
        if (created) {
            QVERIFY(fx->waitForRequests("details-task"));
            QVERIFY(idle());
            QCOMPARE(Alert::title, "Bilgi");
            QCOMPARE(Alert::msg, "Yeni görev başarıyla oluşturuldu.");
            // The name is searched with a "~" on both sides, so it must be a complete field of a
            // sub-task entry and not part of a longer name.
            QVERIFY(topField(TaskDetail::subTask).contains("~Ek alt görev~"));
            QCOMPARE(stackIds(), QStringList{"1"});
            QVERIFY(!form->isVisible());
            QVERIFY(details()->commentBar()->isVisible());
            // Creating a sub-task does not count as a change to the task, unlike a new status or
            // due date.
            QVERIFY(!details()->changed());
        } else {
            QCOMPARE(Alert::msg, failText);
            QVERIFY(form->isVisible());
            // After a failure the form stays open with its data, so the user can send again
            // without typing anew.
            QCOMPARE(Task_db::new_task.taskName, "Ek alt görev");
            QCOMPARE(fx->requests("details-task").size(), 0);
        }
    }

    // Empty project and group lists: prompts for those who may add, refusals for the rest.
    void emptyListPrompts()
    {
        openModule();
        openTaskDetails("1");
        // The list is emptied after the task has opened, so nothing loaded on the way can fill it
        // again before the tap.
        Task_db::project_full_list.clear();
        tapCard("taskDetailsProject_btn");
        QCOMPARE(Alert::msg, "Proje listesi boş. Görevi projeye bağlamak için, önce yeni bir proje oluşturmalısın.");
        QCOMPARE(Alert::yesBtnName, "Projeler Ekranına Git");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // Accepting the prompt has three effects to check: the message goes out, the details close
        // and the projects screen is on view.
        QVERIFY(toShell.contains("GetProjectScreenStart"));
        QVERIFY(!details()->isVisible());
        QVERIFY(module()->project()->isVisible());

        openTaskDetails("8");
        // The projects screen has loaded them again meanwhile.
        Task_db::project_full_list.clear();
        tapCard("taskDetailsProject_btn");
        QCOMPARE(Alert::msg, "Görevi projeye bağlama yetkiniz yok.");
        closeAlert();
        // The group button goes by project_ar, while the project button above goes by
        // project_full_list. Emptying the wrong one would leave the button working.
        Task_db::project_ar.clear();
        tapCard("taskGroup_btn");
        // Rights differ by control: in task 8 the assigned account may add a group though it was
        // just refused a project. In task 12, where it is only copied, the group is refused as
        // well.
        QCOMPARE(Alert::msg, "Grup listesi boş. Göreve grup eklemek için, önce yeni bir grup oluşturmalısın.");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(details()->isVisible());
        openTaskDetails("12");
        tapCard("taskGroup_btn");
        QCOMPARE(Alert::msg, "Göreve grup ekleme yetkiniz yok.");
        closeAlert();
        // The people editor opens over a hidden card and gives it back built anew.
        tapCard("taskAssigned_btn");
        QVERIFY(details()->assignedEditor()->isVisible());
        // The card is taken away, not merely hidden, so a pointer to it taken before the editor
        // opened must not be used afterwards. Closing the editor builds a new one.
        QVERIFY(!card());
        QVERIFY(app->stage().tapNamed("taskAssignedBack_btn"));
        QVERIFY(card() && card()->isVisible());
        QVERIFY(details()->commentBar()->isVisible());
    }

    // A failed load pushes nothing; a failed reload of a parent shows the parent as it was kept.
    void loadFailures()
    {
        openModule();
        // One section with two fields is far below what the reader accepts, so this load fails on
        // its content although the request itself is answered.
        answer("details-task", "1~short");
        openTaskDetails("1");
        QCOMPARE(Alert::msg, TaskDetails::LOAD_FAILED);
        QVERIFY(Task_db::details_ar.isEmpty());
        QVERIFY(!card());
        // Nothing to act on: the screen is gone behind the alert.
        QVERIFY(!details()->isVisible());
        closeAlert();
        QVERIFY(!details()->isVisible());

        // Back from a sub-task while the parent cannot be loaded: the parent as it was kept.
        fx->service().registerAction(StandInService::TASK_ENDPOINT, "details-task", [](const ActionRequest &r) {
            // Task 1 is answered as "Ana" with sub-task 5, any other id as "Alt" without
            // sub-tasks. The differing names tell which record the card shows further down.
            return r.value("task-id") == "1" ? QString("10101~Ana~~0000-00-00~0~0~0|5~Alt~0000-00-00~0|||")
                                             : QString("10106~Alt~~0000-00-00~0~0~0||||");
        });
        openTaskDetails("1");
        tapCard("task_5_btn");
        QVERIFY(fx->waitForRequests("details-task", 2));
        QVERIFY(idle());
        QCOMPARE(stackIds(), (QStringList{"1", "5"}));
        fx->setFault("details-task", "close");
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(fx->waitForRequests("details-task", 3));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, TaskDetails::LOAD_FAILED);
        // The sub-task is taken off the stack even though its parent could not be fetched again.
        // The record kept from the first load then serves the card, so the user is not stranded in
        // the closed sub-task.
        QCOMPARE(stackIds(), QStringList{"1"});
        QCOMPARE(TaskDetail::field(card()->record(), TaskDetail::taskName), "Ana");
        closeAlert();
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(!details()->isVisible());
    }

    // A sub-task that would not load leaves its parent on screen: whatever is sent or reloaded
    // afterwards names the parent.
    void failedSubTaskLoad_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("a comment from the bar") << "comment";
        QTest::newRow("the comments screen closing after a change") << "comments";
        QTest::newRow("a redirect") << "redirect";
    }
    void failedSubTaskLoad()
    {
        QFETCH(QString, then);
        openModule();
        // The demo account may redirect task 8 only: give it a sub-task of a colleague.
        QString parent = "1";
        QString child = "14";
        if (then == "redirect") {
            parent = "8";
            // The sub-task is created by asking the service directly, before the parent is opened,
            // so that it is part of the parent's first answer. The reply is the new id as text,
            // and anything that is not a positive number stops the test here.
            child = ask({{"do", "create-task"}, {"created-id", "10101"}, {"task-name", "Alt iş"},
                         {"parent-task-id", "8"}, {"zone", "34"}});
            QVERIFY2(child.toInt() > 0, qPrintable(child));
        }
        openTaskDetails(parent);
        // The fault is set after the parent has loaded, so it meets the load of the sub-task.
        fx->setFault("details-task", "close", 1);
        tapCard("task_" + child + "_btn");
        QVERIFY(fx->waitForRequests("details-task", 2));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, TaskDetails::LOAD_FAILED);
        closeAlert();
        QCOMPARE(stackIds(), QStringList{parent});
        // The stack and the current task id are two separate values. Tapping the sub-task may have
        // moved the id on already, so the failed load has to put it back to the parent.
        QCOMPARE(Task_db::task_id, parent);
        fx->clearRequests();
        if (then == "comment") {
            QTest::keyClicks(details()->commentBar()->field()->widget(), "Ana gorevde");
            QVERIFY(app->stage().tapNamed("send_btn"));
            QVERIFY(fx->waitForRequests("add-task-comment"));
            QVERIFY(idle());
            QCOMPARE(fx->lastRequest("add-task-comment").value("task-id"), parent);
            QVERIFY(topField(TaskDetail::comment).contains("Ana gorevde"));
            // A comment from the bar is added to the kept record without a reload, so this branch
            // must not go on to the wait for a details request at the end.
            return;
        }
        if (then == "comments") {
            tapCard("taskTotalComment_btn");
            QVERIFY(fx->waitForRequests("all-show-task-comment"));
            QVERIFY(idle());
            QTest::keyClicks(details()->comments()->messageLine()->field()->widget(), "Yeni");
            QVERIFY(app->stage().tapNamed("send_btn"));
            QVERIFY(fx->waitForRequests("add-task-comment"));
            QVERIFY(idle());
            QCOMPARE(fx->lastRequest("add-task-comment").value("task-id"), parent);
            // Going back after a comment was added reloads the details. That request is the one
            // the shared checks at the end look at.
            QVERIFY(app->stage().tapNamed("taskCommentBack_btn"));
        } else {
            QVERIFY(app->stage().tapNamed("taskRedirect_btn"));
            Scn::ADD_USER->pick("10108", "Emre Arslan");
            QVERIFY(app->stage().tapNamed("yes_btn"));
            QVERIFY(fx->waitForRequests("direct-task-to"));
            QCOMPARE(fx->lastRequest("direct-task-to").value("task-id"), parent);
        }
        QVERIFY(fx->waitForRequests("details-task"));
        QVERIFY(idle());
        // Both remaining ways end in a reload. Naming the sub-task here would replace the parent
        // on view by the task that failed to load.
        QCOMPARE(fx->lastRequest("details-task").value("task-id"), parent);
        QCOMPARE(stackIds(), QStringList{parent});
    }

    // A first load that fails shows no task: the screen closes behind the alert, its status
    // picture gone for the next task.
    void failedFirstLoad_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("network") << "close";
        QTest::newRow("garbled") << "<html>500</html>";
    }
    void failedFirstLoad()
    {
        QFETCH(QString, fault);
        openModule();
        openTaskDetails("1");
        // Task 1 is opened and closed first so that a status picture is there to be left behind.
        // Without it the later check for frame 0 would prove little.
        QCOMPARE(details()->statusFrame(), 1);
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(!details()->isVisible());
        if (fault == "close")
            fx->setFault("details-task", fault, 1);
        else
            answer("details-task", fault);
        openTaskDetails("2");
        QCOMPARE(Alert::msg, TaskDetails::LOAD_FAILED);
        QVERIFY(!details()->isVisible());
        // Frame 0 means no picture: the frame 1 of the task shown before must not show through for
        // a task that never loaded.
        QCOMPARE(details()->statusFrame(), 0);
        QVERIFY(module()->dashboard()->isVisible());
        closeAlert();
        QVERIFY(!details()->isVisible());
        QVERIFY(Task_db::details_ar.isEmpty());
    }

    // Sign-out forgets the open task; a late answer of the session is dropped.
    void signOut()
    {
        openModule();
        openTaskDetails("1");
        // The answer is held back so that the sign-out happens while the status request is still
        // under way. The fault has to be in place before the status is chosen.
        fx->setFault("change-task-status", "delay:300");
        QVERIFY(app->stage().tapNamed("taskStatus_btn"));
        chooseEntry(3);
        signOutDuring("change-task-status");
        QVERIFY(Task_db::details_ar.isEmpty());
        QVERIFY(!details()->isVisible());
        QVERIFY(!details()->changed());
        // The late answer would normally update the record and report the change. After sign-out
        // it must leave no trace: no message, no change mark and no alert over the login screen.
        QVERIFY(!toShell.contains("TaskStatusUpdate"));
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
    }

    void looks_data() { addLookSizes(); }
    void looks()
    {
        QFETCH(QSize, size);
        openModule(size);
        openTaskDetails("1");
        const QString tag = sizeTag(size);
        QVERIFY(QFileInfo::exists(app->savePng("taskdetails-full-" + tag)));
        const QImage img = app->stage().grabImage();
        // The mask drops the alpha byte, so colours compare as plain RGB values.
        const auto at = [&](QPointF p) { return img.pixel(p.toPoint()) & 0xFFFFFF; };
        // The white top bar; the orange fill of the first people chip; the status picture
        // (open, orange) on the bar.
        QCOMPARE(at(QPointF(App::width / 2, px(6))), QRgb(0xFFFFFF));
        platform::Node *chip = card()->getChildByName("taskAssigned_chip");
        QVERIFY(chip);
        // The sample lies 4 design units in from the chip's left edge and half of 35 scaled units
        // down, which keeps it on the fill and off the chip's text.
        const QPointF inChip = chip->mapToScene(QPointF(px(4), 35 * App::scale / 2));
        QCOMPARE(at(inChip), QRgb(0xFD9A00));
        // The place of the status picture on the bar depends on the screen width, so a whole pixel
        // row is searched for its colour instead of one fixed point.
        bool orange = false;
        for (int x = 0; x < App::width; ++x)
            orange = orange || at(QPointF(x, App::top_height / 2 + px(10))) == QRgb(0xF0A030);
        QVERIFY(orange);

        QVERIFY(app->stage().tapNamed("taskPreview_btn"));
        QVERIFY(QFileInfo::exists(app->savePng("taskdetails-compact-" + tag)));
        // The second tap brings the full form back, which the picture of the card's end is meant
        // to show. It also leaves the stored mode as it was found.
        QVERIFY(app->stage().tapNamed("taskPreview_btn"));
        details()->cardList()->scrollListEndPosition();
        QVERIFY(QFileInfo::exists(app->savePng("taskdetails-end-" + tag)));
        tapCard("taskTotalComment_btn");
        QVERIFY(fx->waitForRequests("all-show-task-comment"));
        QVERIFY(idle());
        QVERIFY(QFileInfo::exists(app->savePng("taskcomments-" + tag)));
        // A new picture has to be taken, as the earlier image still holds the card and not the
        // comments screen.
        const QImage comments = app->stage().grabImage();
        // White page, the message line's grey band at the bottom.
        QCOMPARE(comments.pixel(QPoint(2, int(App::height - App::bottom_height / 2))) & 0xFFFFFF, QRgb(0xE9EDF0));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the code that moc generates for it is
// included below. Without that include the program would not link.
QTEST_MAIN(TestTaskDetails)
#include "tst_taskdetails.moc"
