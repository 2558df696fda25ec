// Changing an open task against the stand-in service with the demo account: the edit form
// (renames, description, due date, deletion), the people, copied-people, group and project
// editors with their rights and requests, the quick sub-task editor and the copied-people bar;
// how they look.

#include "support/AppHarness.h"
#include "support/TaskModuleTest.h"
#include "component/ListLoader.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/AssignedUserList.h"
#include "modules/task_manager/list/SubTaskList.h"
#include "modules/task_manager/list/TaskDetailsList.h"
#include "modules/task_manager/list/TaskEditList.h"
#include "modules/task_manager/screen/AddUser.h"
#include "modules/task_manager/screen/AssignedUser.h"
#include "modules/task_manager/screen/GroupAdd.h"
#include "modules/task_manager/screen/GroupEdit.h"
#include "modules/task_manager/screen/InfoTaskClip.h"
#include "modules/task_manager/screen/InfoUser.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/ProjectAdd.h"
#include "modules/task_manager/screen/ProjectTaskEdit.h"
#include "modules/task_manager/screen/SubTaskEdit.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskEdit.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"

#include <QtTest>

namespace {

// Walks the item tree depth first and appends labels in the order met, a parent before its
// children. It goes on below a label too, so labels nested in labels are found. The item must not
// be null, since it is read at once; labelText makes that check.
void labelsUnder(QGraphicsItem *item, QList<platform::Label *> &out)
{
    for (QGraphicsItem *c : item->childItems()) {
        if (auto *l = dynamic_cast<platform::Label *>(c))
            out << l;
        labelsUnder(c, out);
    }
}

QString labelText(QGraphicsItem *root, const QString &name)
{
    QList<platform::Label *> labels;
    if (root)
        labelsUnder(root, labels);
    for (platform::Label *l : labels) {
        if (l->name() == name && l->isVisible())
            return l->text();
    }
    return QStringLiteral("<none>");
}

} // namespace

class TestTaskEdit : public TaskModuleTest {
    Q_OBJECT

    QStringList toShell;
    // Messages heard from the edit form, while toShell holds those of the details screen. Both
    // keep growing during a test, so contains() tells that a message came at some time since
    // openModule, not that the last step sent it.
    QStringList fromEdit;

    // Both accessors go through module(), so they are of use once openModule has booted the app.
    // The edit form is reached through the details screen, which is also how the tests reach the
    // editors.
    TaskDetails *details() const { return module()->taskDetails(); }
    TaskEdit *edit() const { return details()->editForm(); }
    // Boots the app at the given stage size and starts recording. The lists are emptied before the
    // recorders are attached, so they hold messages of this boot alone. An answer override needed
    // during start or the first load has to be set before this call.
    void openModule(QSize size = QSize(540, 960))
    {
        QVERIFY(bootModule(size));
        toShell.clear();
        fromEdit.clear();
        recordMessages(details(), toShell);
        recordMessages(edit(), fromEdit);
    }
    // Opens the task and insists on a built card, because the helpers that tap the card or send it
    // messages need one.
    void openTask(const QString &id)
    {
        openTaskDetails(id);
        QVERIFY(details()->card());
    }
    // Goes in by the edit button of the card, as a user does, so the form lies over the details of
    // the same task. After this, topField and body() describe one and the same task.
    void openEdit(const QString &id)
    {
        openTask(id);
        QVERIFY(app->stage().tapNamed("taskEdit_btn"));
        QVERIFY(edit()->isVisible());
    }
    // A data message of the card, as its taps send them.
    void toCard(const QString &message)
    {
        // Dispatching on the card list skips the hit test, so an editor can be opened wherever its
        // band lies, even scrolled out of view. tapCard is the counterpart that does test the
        // position.
        platform::DataEvent event(ListRow::DATA, message);
        details()->cardList()->dispatchEvent(event);
    }
    // Taps the centre of a named child of the card. The position is taken in scene coordinates at
    // the moment of the tap, because it depends on how far the card list is scrolled.
    void tapCard(const QString &name)
    {
        QVERIFY(details()->card());
        platform::Node *hit = details()->card()->getChildByName(name);
        QVERIFY2(hit, qPrintable(name));
        QPointF at = hit->mapToScene(hit->boundingRect().center());
        // A centre hidden by the bottom bar, or within 2 units of it, would send the tap to the
        // bar. The list is scrolled to its end and the centre is measured again, since the first
        // position no longer holds after scrolling.
        if (at.y() > App::height - App::bottom_height - 2) {
            details()->cardList()->scrollListEndPosition();
            at = hit->mapToScene(hit->boundingRect().center());
        }
        app->stage().tap(at);
    }
    // Looks up the visible form row in the scene at each call and returns null when there is none.
    // Tests call it again after an editor closes instead of keeping the pointer, as the form shows
    // its lists anew then.
    TaskEditList *body() const
    {
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *row = dynamic_cast<TaskEditList *>(item);
            if (row && row->isVisible())
                return row;
        }
        return nullptr;
    }
    // Collects the visible rows of one type that lie below the given screen. The ancestor test
    // matters because details, form and editors can be in the scene together, each with rows of
    // the same type.
    template <class Row>
    QList<Row *> rowsOf(Screen *screen) const
    {
        QList<Row *> out;
        for (QGraphicsItem *item : app->stage().scene()->items(Qt::AscendingOrder)) {
            auto *row = dynamic_cast<Row *>(item);
            if (row && row->isVisible() && screen->isAncestorOf(row))
                out << row;
        }
        // The scene returns items in stacking order, which need not be list order. Sorting by
        // index() makes position n in the result the nth visible row, which tapRow and the rights
        // checks rely on.
        std::sort(out.begin(), out.end(), [](Row *a, Row *b) { return a->index() < b->index(); });
        return out;
    }
    // Taps row index of the editor, at its delete mark or near its left.
    void tapRow(Screen *screen, int index, bool deleteMark)
    {
        // Rows are taken as ListRow, so this works for people, groups, projects and sub-tasks
        // alike. The index counts visible rows from 0 and has to be below their number.
        const auto rows = rowsOf<ListRow>(screen);
        QVERIFY(index < rows.size());
        const QRectF r = rows[index]->mapToScene(rows[index]->boundingRect()).boundingRect();
        // The height is measured from the top of the row, not its middle, so a taller row is still
        // hit near its first line. Across, the tap lands 30 units from the right edge for the
        // delete mark, or 200 from the left to stay well away from it.
        app->stage().tap(QPointF(deleteMark ? App::width - px(30) : px(200), r.top() + px(40)));
    }
    // Reads the editor's data rows rather than the drawn ones, in the editor's order. An editor
    // with an empty list holds a single placeholder row with id "-1", so its result is {"-1"} and
    // not an empty list.
    QStringList editorIds(TaskAssignEditor *editor) const
    {
        QStringList out;
        for (const NameEntry &e : editor->rows())
            out << e.id;
        return out;
    }

private slots:
    void init()
    {
        QVERIFY(startService());
    }
    void cleanup()
    {
        // The app is dropped before the service it talks to. In the other order a request still
        // under way in the app could meet a service that is already gone.
        app.reset();
        fx.reset();
    }

    // A name or description change is stored only on "r=s"; a name change marks the list for
    // reloading, which happens when the details close.
    void textChanges_data()
    {
        // An empty answer column means that no override is set, so a truly empty reply needs its
        // own mark, "<empty>", which textChanges turns back into an empty string.
        QTest::addColumn<bool>("name");
        QTest::addColumn<QString>("answer"); // "" for the stand-in's own
        QTest::newRow("name taken") << true << "";
        QTest::newRow("name refused") << true << "r=x";
        QTest::newRow("name, empty answer") << true << "<empty>";
        QTest::newRow("description taken") << false << "";
        QTest::newRow("description refused") << false << "r=x";
    }
    void textChanges()
    {
        QFETCH(bool, name);
        QFETCH(QString, answer);
        const QString action = name ? "update-task-name" : "update-task-dsc";
        // The fetched column hides the helper of the same name, hence the call through this. The
        // override is in place before the app boots.
        if (!answer.isEmpty())
            this->answer(action, answer == "<empty>" ? QString() : answer);
        openModule();
        // Loads the task list once and waits for it, so that this first request is over before the
        // reload after closing is counted.
        module()->myTask()->initialize("0");
        QVERIFY(idle());
        openEdit("1");
        const QString field = name ? TaskDetail::taskName : TaskDetail::taskDsc;
        const QString before = topField(field);
        QVERIFY(app->stage().tapNamed(name ? "editName_btn" : "editDsc_btn"));
        // The dialog opens with the stored text, not empty, so a small correction does not mean
        // typing the whole name again.
        QCOMPARE(inputDialog()->field()->text(), before);
        typeInDialog("Yeni metin");
        QVERIFY(fx->waitForRequests(action));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest(action);
        // Compares the first three keys in the order sent. Anything after them is left out of the
        // comparison on purpose.
        QCOMPARE(keysOf(sent, 3), (QStringList{"do", "id", name ? "task-name" : "dsc"}));
        QCOMPARE(sent.value(name ? "task-name" : "dsc"), "Yeni metin");
        const bool taken = answer.isEmpty();
        if (taken) {
            QVERIFY(!alertDialog()->isOpen());
            QCOMPARE(topField(field), "Yeni metin");
            QCOMPARE(labelText(body(), name ? "name_txt" : "dsc_txt"), "Yeni metin");
            // The expected value is the name flag itself: a rename must send the refresh message
            // and set changed(), while a new description must do neither, although both are stored
            // and shown.
            QCOMPARE(fromEdit.contains("TaskRefreshSuccess"), name);
            QCOMPARE(details()->changed(), name);
        } else {
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, name ? TaskEdit::NAME_FAILED : TaskEdit::DSC_FAILED);
            QCOMPARE(topField(field), before);
            QVERIFY(!details()->changed());
            // What was typed comes back in the dialog.
            closeAlert();
            // The dialog comes back after the alert is closed, holding the rejected text. It has
            // to be dismissed here, or it would still lie over the form's back button that is
            // tapped next.
            QVERIFY(inputDialog()->isVisible());
            QCOMPARE(inputDialog()->field()->text(), "Yeni metin");
            QVERIFY(app->stage().tapNamed("no_btn"));
        }
        // Closing the form shows the card from the record; closing the details reloads the
        // list only after a name change.
        QVERIFY(app->stage().tapNamed("taskEditBack_btn"));
        QVERIFY(!edit()->isVisible());
        QVERIFY(details()->card());
        // The card must have been built again from the current record. An old card would still
        // hold the text from before the edit.
        QCOMPARE(TaskDetail::field(details()->card()->record(), field), topField(field));
        // The count is taken just before closing, so that lists + 1 can be reached by a reload
        // that closing caused and not by the load at the start of the test.
        const int lists = int(fx->requests("new-my-task-list").size());
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QCOMPARE(toShell.contains("hideDetails"), taken && name);
        if (taken && name)
            QVERIFY(fx->waitForRequests("new-my-task-list", lists + 1));
    }

    // An emptied name, and "Vazgeç", send nothing.
    void nothingSent()
    {
        openModule();
        openEdit("1");
        // Opening the task already made requests to the same endpoint. They are cleared here, so
        // whatever is found at the end was sent by the steps below.
        fx->clearRequests();
        // An empty text and one of three spaces must give the same alert, so the name is judged
        // without its surrounding blanks.
        for (const QString &typed : {QString(), QStringLiteral("   ")}) {
            QVERIFY(app->stage().tapNamed("editName_btn"));
            typeInDialog(typed);
            QCOMPARE(Alert::title, "Bilgi");
            QCOMPARE(Alert::msg, TaskEdit::NAME_EMPTY);
            QCOMPARE(Alert::yesBtnName, "Kapat");
            closeAlert();
        }
        QVERIFY(app->stage().tapNamed("editDsc_btn"));
        // The text differs from the stored description, so that cancelling is shown to drop a real
        // change and not merely an unchanged field.
        inputDialog()->field()->setText("Vazgeçilen");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(app->stage().tapNamed("taskEditDelete_btn"));
        QCOMPARE(Alert::msg, "Görevi silmek istediğine emin misin?");
        QVERIFY(app->stage().tapNamed("no_btn"));
        // A request that must not be sent cannot be waited for. The short pause gives one sent by
        // mistake the time to reach the log before the list is read.
        QTest::qWait(50);
        // Requests to other endpoints are left aside, since the test is about the task actions.
        // Comparing the list of names rather than a count makes a failure print which action was
        // sent.
        QStringList sent;
        for (const LoggedRequest &r : fx->requests())
            if (r.endpoint == StandInService::TASK_ENDPOINT)
                sent << r.action;
        QCOMPARE(sent, QStringList{});
        QCOMPARE(topField(TaskDetail::taskName), "Aylık rapor hazırla");
        QVERIFY(edit()->isVisible());
    }

    // A task without a due date offers one from today; the chosen day is sent in the form's text.
    void dueDate()
    {
        openModule();
        openEdit("5");
        QCOMPARE(labelText(body(), "placeholder_txt"), "Göreve Tarih Ekle");
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QVERIFY(AppHarness::picker().isOpen());
        // Without a stored date there is no day to start from, so the picker is asked to open at
        // today.
        QCOMPARE(AppHarness::picker().requests().last().date, QDate::currentDate());
        // A second tap while it is open opens nothing more.
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        // requests() logs one entry per opening, so a size of 1 after two taps shows that the
        // second was ignored while the dialog was open.
        QCOMPARE(AppHarness::picker().requests().size(), 1);
        QVERIFY(AppHarness::picker().chooseDate(QDate(2030, 3, 5)));
        QVERIFY(fx->waitForRequests("update-task-duedate"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("update-task-duedate");
        QCOMPARE(sent.value("id"), "5");
        // The month is padded to two digits and the day is not: 5 March 2030 becomes "2030-03-5".
        // The same text has to appear in the request, on the label and in the record; a padded day
        // would fail all three comparisons.
        QCOMPARE(sent.value("due-date"), "2030-03-5");
        QCOMPARE(labelText(body(), "date_txt"), "2030-03-5");
        QCOMPARE(topField(TaskDetail::taskDate), "2030-03-5");
        QVERIFY(fromEdit.contains("TaskRefreshSuccess"));

        // The dialog opens at the task's day; a refusal keeps the day shown.
        answer("update-task-duedate", "r=x");
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        // The form has to read its own text back, day without a leading zero included: "2030-03-5"
        // opens the picker at 5 March 2030.
        QCOMPARE(AppHarness::picker().requests().last().date, QDate(2030, 3, 5));
        QVERIFY(AppHarness::picker().chooseDate(QDate(2031, 1, 2)));
        // Counts run from the start of the test, so 2 means the second due-date request. Waiting
        // for 1 would return at once on the accepted one.
        QVERIFY(fx->waitForRequests("update-task-duedate", 2));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, TaskEdit::DATE_FAILED);
        QCOMPARE(labelText(body(), "date_txt"), "2030-03-5");
    }

    // Deletion: refused with sub-tasks, failed otherwise, and leaving the task when it went.
    void deletion()
    {
        openModule();
        openEdit("1");
        // Asks and confirms in one go. It does not wait for the answer, because the request to
        // wait for differs from one case to the next.
        const auto askDelete = [&] {
            QVERIFY(app->stage().tapNamed("taskEditDelete_btn"));
            QCOMPARE(Alert::yesBtnName, "Evet, Sil");
            QVERIFY(app->stage().tapNamed("yes_btn"));
        };
        askDelete();
        QVERIFY(fx->waitForRequests("delete-task"));
        QVERIFY(idle());
        QCOMPARE(keysOf(fx->lastRequest("delete-task"), 2), (QStringList{"do", "task-id"}));
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, TaskEdit::DELETE_REFUSED);
        QVERIFY(edit()->isVisible());
        closeAlert();

        // An empty reply is neither success nor the refusal for sub-tasks, so it must lead to the
        // general failure text. The fault is cleared afterwards, as it would otherwise spoil the
        // deletions that follow.
        fx->setFault("delete-task", "empty");
        askDelete();
        QVERIFY(fx->waitForRequests("delete-task", 2));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, TaskEdit::DELETE_FAILED);
        QVERIFY(edit()->isVisible());
        closeAlert();
        fx->clearFaults();

        // A sub-task opened from its parent: gone, and the parent shows again without it.
        const QList<QStringList> subs = TaskDetail::entries(topField(TaskDetail::subTask), 4);
        QString leaf;
        for (const QStringList &s : subs)
            if (s[1] == "Özet metnini yaz")
                leaf = s[0];
        QVERIFY(!leaf.isEmpty());
        QVERIFY(app->stage().tapNamed("taskEditBack_btn"));
        tapCard("task_" + leaf + "_btn");
        // The first details request came from opening task 1, so the second is that of the
        // sub-task.
        QVERIFY(fx->waitForRequests("details-task", 2));
        QVERIFY(idle());
        // details_ar works as a stack of opened tasks: the parent stays below and the sub-task
        // lies on top, which gives 2. Deleting the top one has to bring the parent back.
        QCOMPARE(Task_db::details_ar.size(), 2);
        QVERIFY(app->stage().tapNamed("taskEdit_btn"));
        askDelete();
        // The third request is the parent being fetched again. Without it the parent would show
        // its old record, which still lists the deleted sub-task.
        QVERIFY(fx->waitForRequests("details-task", 3));
        QVERIFY(idle());
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, "Görev başarıyla silindi.");
        QVERIFY(!edit()->isVisible());
        QCOMPARE(Task_db::detailsTaskId(), "1");
        // The id is searched together with its separator, which ties the match to the end of an id
        // field instead of to the same digits followed by others.
        QVERIFY(!topField(TaskDetail::subTask).contains(leaf + "~"));
        QVERIFY(details()->isVisible() && details()->card());
        closeAlert();

        // A task opened from the list: the details close and the list below reloads.
        QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(!details()->isVisible());
        // Task 4 has no sub-tasks, so the deletion goes through at the first try. No parent lies
        // below it on the stack, so the details close and the stack ends empty.
        openEdit("4");
        askDelete();
        QVERIFY(idle());
        QCOMPARE(Alert::msg, "Görev başarıyla silindi.");
        QVERIFY(!details()->isVisible());
        QVERIFY(toShell.contains("hideDetails"));
        QVERIFY(Task_db::details_ar.isEmpty());
    }

    // The four lists of the form open their editors above it; the form shows the lists anew
    // when an editor closes.
    void formOpensEditors()
    {
        openModule();
        openEdit("1");
        QCOMPARE(body()->chips("project").first().text, "Üye ziyaret programı");
        // The table is filled after the module is open, because the editor pointers come from the
        // live details screen. Each case names the band to tap, the editor expected and that
        // editor's own back button.
        const struct {
            const char *band;
            Screen *editor;
            const char *back;
        } cases[] = {{"editAssigned_btn", details()->assignedEditor(), "taskAssignedBack_btn"},
                     {"editInfo_btn", details()->infoEditor(), "taskInfoBack_btn"},
                     {"editGroup_btn", details()->groupEditor(), "taskGroupBack_btn"},
                     {"editProject_btn", details()->projectEditor(), "taskProjectBack_btn"}};
        for (const auto &c : cases) {
            QVERIFY2(app->stage().tapNamed(c.band), c.band);
            QVERIFY2(c.editor->isVisible(), c.band);
            // The form must stay visible below the open editor. Closing the editor then leads back
            // to the form and not to the card.
            QVERIFY(edit()->isVisible());
            QVERIFY(app->stage().tapNamed(c.back));
            QVERIFY(!c.editor->isVisible());
            QVERIFY(edit()->isVisible() && body());
        }
        // A person added in the editor is a chip of the form once it closes.
        QVERIFY(app->stage().tapNamed("editInfo_btn"));
        QVERIFY(app->stage().tapNamed("taskInfoAdd_btn"));
        // Calls the picker's own pick() instead of tapping through its list, so the test does not
        // depend on what the picker loads or where the person stands in it.
        Scn::ADD_USER->pick("10107", "Selin Koç");
        QVERIFY(fx->waitForRequests("assign-task-to"));
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("taskInfoBack_btn"));
        QStringList cc;
        for (const TaskNewList::Chip &c : body()->chips("cc"))
            cc << c.text;
        QVERIFY(cc.contains("Selin Koç"));
        // The comment bar belongs to the card and stays hidden as long as the form is up, even
        // after an editor over the form has closed. Leaving the form brings it back.
        QVERIFY(!details()->commentBar()->isVisible());
        QVERIFY(app->stage().tapNamed("taskEditBack_btn"));
        QVERIFY(details()->commentBar()->isVisible());
        // The card and the record in Task_db have to agree on the copied people, which shows that
        // the change made through the form reached the card too.
        QCOMPARE(details()->card()->record().taskInfo, Task_db::detailsObject()->taskInfo);
    }

    // What each editor sends, in order, and what a confirmed change leaves in the record.
    void editorRequests_data()
    {
        // The key lists hold the order of sending as well as the names. They differ between
        // editors: adding a person sends "assignerName" and adding a copied person does not, and
        // removing a person sends "assignerId" where adding sends "assigner".
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("pickId");
        QTest::addColumn<QString>("pickName");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("removeAction");
        QTest::addColumn<QStringList>("removeKeys");
        QTest::newRow("people") << "taskAssigned_btn" << "taskAssignedAdd_btn" << "10108" << "Emre Arslan"
                                << TaskDetail::taskAssigned << "assign-task-to"
                                << QStringList{"do", "task-id", "assigner", "assignerName", "assignee", "assigneeName",
                                               "type", "zone"}
                                << "delete-assign-task-to"
                                << QStringList{"do", "task-id", "assignerId", "assignerName", "assignee", "assigneeName",
                                               "type", "zone"};
        QTest::newRow("copied") << "taskInfo_btn" << "taskInfoAdd_btn" << "10101" << "Ayşe Yılmaz" << TaskDetail::taskInfo
                                << "assign-task-to"
                                << QStringList{"do", "task-id", "assigner", "assignee", "assigneeName", "type", "zone"}
                                << "delete-assign-task-to" << QStringList{"do", "task-id", "assignee", "type", "zone"};
        QTest::newRow("groups") << "taskGroup_btn" << "taskGroupAdd_btn" << "3" << "Üye İlişkileri Ekibi"
                                << TaskDetail::taskGroup << "assign-task-to"
                                << QStringList{"do", "task-id", "assigner", "assignerName", "assignee", "assigneeName",
                                               "type", "zone"}
                                << "delete-assign-task-to" << QStringList{"do", "task-id", "assignee", "type", "zone"};
        QTest::newRow("projects") << "taskDetailsProject_btn" << "taskProjectAdd_btn" << "4" << "Arşiv düzenleme"
                                  << TaskDetail::taskProject << "add-task-project-to"
                                  << QStringList{"do", "task-id", "project-id"} << "delete-task-project-to"
                                  << QStringList{"do", "task-id", "project-id", "zone"};
    }
    void editorRequests()
    {
        QFETCH(QString, band);
        QFETCH(QString, add);
        QFETCH(QString, pickId);
        QFETCH(QString, pickName);
        QFETCH(QString, field);
        QFETCH(QString, action);
        QFETCH(QStringList, keys);
        QFETCH(QString, removeAction);
        QFETCH(QStringList, removeKeys);
        const bool projects = action == "add-task-project-to";
        const bool groups = field == TaskDetail::taskGroup;
        openModule();
        // Task 3: the demo account's own, with one person and nothing else.
        openTask("3");
        // The assignment type tells the three kinds apart: "0" for people, "1" for groups, "2" for
        // copied people. Projects fall through to "1", which is harmless since the checks on type
        // are skipped for them.
        const QString type = field == TaskDetail::taskAssigned ? "0" : field == TaskDetail::taskInfo ? "2" : "1";
        tapCard(band);
        // The branches have unrelated pointer types as far as the conditional operator is
        // concerned, so each is cast to the common base. From here on the test treats all four
        // editors alike.
        TaskAssignEditor *editor = projects ? static_cast<TaskAssignEditor *>(details()->projectEditor())
                                   : groups ? static_cast<TaskAssignEditor *>(details()->groupEditor())
                                   : field == TaskDetail::taskInfo ? static_cast<TaskAssignEditor *>(details()->infoEditor())
                                                                   : static_cast<TaskAssignEditor *>(details()->assignedEditor());
        QVERIFY(editor->isVisible());
        const QString before = topField(field);
        // An empty list opens the picker at once, over the placeholder row.
        EntityPicker *picker = projects ? static_cast<EntityPicker *>(Scn::ADD_PROJECT)
                               : groups ? static_cast<EntityPicker *>(Scn::ADD_GROUP)
                                        : static_cast<EntityPicker *>(Scn::ADD_USER);
        // Task 3 has one person, so the people editor opens with a list and its add button must be
        // tapped. The other three lists are empty, and there the picker is already open.
        if (before.isEmpty()) {
            QVERIFY(picker->isVisible());
            QCOMPARE(editorIds(editor), QStringList{"-1"});
        } else {
            QVERIFY(app->stage().tapNamed(add));
        }
        picker->pick(pickId, pickName);
        QVERIFY(fx->waitForRequests(action));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest(action);
        // The expected list sets how many keys are compared, so a data row states just the leading
        // keys that matter.
        QCOMPARE(keysOf(sent, int(keys.size())), keys);
        QCOMPARE(sent.value("task-id"), "3");
        if (projects) {
            QCOMPARE(sent.value("project-id"), pickId);
            // Only the facade's own keys follow.
            QCOMPARE(keysOf(sent, 5).at(3), "zone");
        } else {
            QCOMPARE(sent.value("assigner"), "10101");
            QCOMPARE(sent.value("assignee"), pickId);
            QCOMPARE(sent.value("type"), type);
        }
        QVERIFY(!alertDialog()->isOpen());
        QVERIFY(Task_db::nameListHas(topField(field), pickId));
        QVERIFY(editorIds(editor).contains(pickId));
        if (!projects) {
            // The key is the type, the picked id and the task id joined without separators: person
            // "10108" on task 3 is stored under "0101083", group "3" under "133". The entry must
            // name the signed-in account as the assigner.
            QCOMPARE(Task_db::assignments_dict.value(type + pickId + "3").assigner, "10101");
            QCOMPARE(Task_db::assignments_dict.value(type + pickId + "3").assignType, type);
        }

        // Picked again: nothing sent, nothing changed.
        const QString after = topField(field);
        QVERIFY(app->stage().tapNamed(add));
        picker->pick(pickId, pickName);
        QTest::qWait(50);
        // The total is still 1, the request of the first pick. A second entry for the same id
        // would also make the later removal ambiguous.
        QCOMPARE(fx->requests(action).size(), 1);
        QCOMPARE(topField(field), after);

        // Removal of the row just added, at its delete mark.
        const int row = int(editorIds(editor).indexOf(pickId));
        // The same row is tapped twice: away from the mark nothing may open, at the mark the
        // question appears. This keeps a plain tap on a row from leading to a removal.
        tapRow(editor, row, false);
        QVERIFY(!alertDialog()->isOpen());
        tapRow(editor, row, true);
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::msg.startsWith(pickName), true);
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests(removeAction));
        QVERIFY(idle());
        const LoggedRequest removed = fx->lastRequest(removeAction);
        QCOMPARE(keysOf(removed, int(removeKeys.size())), removeKeys);
        QCOMPARE(removed.value(projects ? "project-id" : "assignee"), pickId);
        QVERIFY(!Task_db::nameListHas(topField(field), pickId));
        // Adding and then removing must give back the very same text, with no stray separator
        // left. An empty text matters further on, as it is what brings the placeholder row back.
        QCOMPARE(topField(field), before);
        if (before.isEmpty())
            QCOMPARE(editorIds(editor), QStringList{"-1"});
        // The assignment entry stays after a removal.
        if (!projects)
            QVERIFY(Task_db::assignments_dict.contains(type + pickId + "3"));
        // The card shows what the record holds once the editor closes.
        QVERIFY(app->stage().tapNamed(editor->backName()));
        QVERIFY(details()->card());
        QCOMPARE(TaskDetail::field(details()->card()->record(), field), before);
    }

    // A failed change leaves the record and the rows; the alert is the editor's own.
    void editorFailures_data()
    {
        // The number is used as an index into the message, editor and picker lists of
        // editorFailures, so those lists have to keep this order.
        QTest::addColumn<int>("editor"); // 0 people, 1 copied, 2 groups, 3 projects
        QTest::addColumn<QString>("addFailed");
        QTest::newRow("people") << 0 << "Kişi eklenirken bir hata oluştu. Lütfen tekrar deneyin.";
        QTest::newRow("copied") << 1 << "Kişi eklenirken bir hata oluştu. Lütfen tekrar deneyin.";
        QTest::newRow("groups") << 2 << "Grup eklenirken hata oluştu. Daha sonra tekrar deneyin";
        QTest::newRow("projects") << 3 << "Proje göreve bağlanırken hata oluştu. Daha sonra tekrar deneyin";
    }
    void editorFailures()
    {
        QFETCH(int, editor);
        QFETCH(QString, addFailed);
        const QString action = editor == 3 ? "add-task-project-to" : "assign-task-to";
        answer(action, "r=x");
        openModule();
        openTask("3");
        toCard(QStringList{"AssignedUserListShow", "InfoUserListShow", "groupEditShow",
                                            "projectEditShow"}[editor]);
        TaskAssignEditor *shown = QList<TaskAssignEditor *>{details()->assignedEditor(), details()->infoEditor(),
                                                            details()->groupEditor(), details()->projectEditor()}[editor];
        QVERIFY(shown->isVisible());
        const QStringList before = editorIds(shown);
        EntityPicker *picker = QList<EntityPicker *>{Scn::ADD_USER, Scn::ADD_USER, Scn::ADD_GROUP, Scn::ADD_PROJECT}[editor];
        // The picker opens by itself for an empty list. With people present it does not, and
        // tapping add is what opens it.
        if (!picker->isVisible())
            QVERIFY(app->stage().tapNamed(shown->addName()));
        picker->pick(editor == 2 ? "3" : editor == 3 ? "4" : "10108", "X");
        QVERIFY(fx->waitForRequests(action));
        QVERIFY(idle());
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, addFailed);
        // The rows must equal those from before the request, so a failed addition leaves no
        // half-added row, and an empty list keeps its placeholder.
        QCOMPARE(editorIds(shown), before);
        QVERIFY(shown->isVisible());
        closeAlert();
        // Cancelling the picker an empty list opened closes the editor back to the card.
        if (before == QStringList{"-1"}) {
            // The picker went away with the failed pick, so the editor is closed and opened again
            // to get back to the state where an empty list opens the picker by itself.
            QVERIFY(app->stage().tapNamed(shown->backName()));
            toCard(QStringList{"AssignedUserListShow", "InfoUserListShow", "groupEditShow",
                                                "projectEditShow"}[editor]);
            QVERIFY(picker->isVisible());
            picker->cancel();
            QVERIFY(!shown->isVisible());
            QVERIFY(details()->card() && details()->commentBar()->isVisible());
        }
    }

    // Rights worked out on the device: a copied-only colleague adds nothing and removes only
    // the copied people he copied; a task editor removes every row; anyone unlinks a project.
    void rights()
    {
        openModule();
        // Task 12 (a colleague's) copies the demo account; the demo account copied Emre.
        answer("details-task", "10106~Bilgi notu~~0000-00-00~0~0~0||"
                               "|10106~10107~Selin Koç~0#10106~10101~Ayşe Yılmaz~2#10101~10108~Emre Arslan~2"
                               "#10106~9~Teknik Kurul~1#10101~3~Üye İlişkileri Ekibi~1|2~Web sitesi yenileme");
        // In the prepared answer "#" parts the assignments and "~" their fields: assigner,
        // assignee, name, type. So "10101~10108" with type 2 is a person copied by the signed-in
        // account 10101, while the creator, named first, is 10106.
        openTask("12");
        // The account appears on this task with type 2 alone, so it counts as copied-only. The
        // limits checked below follow from this flag.
        QVERIFY(Task_db::taskInfoUser());
        toCard("InfoUserListShow");
        InfoUser *info = details()->infoEditor();
        QVERIFY(info->isVisible());
        QVERIFY(!info->addShown());
        QVERIFY(!Scn::ADD_USER->isVisible());
        // Two of the five assignments have type 2. The first was made by 10106 and may not be
        // removed; the second was made by 10101, the signed-in account, and may be.
        auto rows = rowsOf<AssignedUserList>(info);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]->removable(), false);
        QCOMPARE(rows[1]->removable(), true);
        QCOMPARE(rows[1]->assignerName(), "Ayşe Yılmaz");
        // The answer carries the id of the assigner but no name for it, so the row has to find the
        // name for 10106 elsewhere.
        QCOMPARE(rows[0]->assignerName(), "Burak Aydın");
        QVERIFY(app->stage().tapNamed("taskInfoBack_btn"));

        toCard("AssignedUserListShow");
        AssignedUser *people = details()->assignedEditor();
        QVERIFY(!people->addShown());
        for (AssignedUserList *row : rowsOf<AssignedUserList>(people))
            QVERIFY(!row->removable());
        // From here to the loop at the end of this part the editors are just opened, looked at and
        // closed. The log is cleared so that any task request found there was sent by one of these
        // steps.
        fx->clearRequests();
        tapRow(people, 0, true);
        QVERIFY(!alertDialog()->isOpen());
        QVERIFY(app->stage().tapNamed("taskAssignedBack_btn"));

        toCard("groupEditShow");
        auto groups = rowsOf<AssignedUserList>(details()->groupEditor());
        // Groups follow the same rule as copied people: the one assigned by 10106 stays, the one
        // assigned by 10101 can be removed.
        QCOMPARE(groups.size(), 2);
        QVERIFY(!groups[0]->removable());
        QVERIFY(groups[1]->removable());
        QVERIFY(!details()->groupEditor()->addShown());
        QVERIFY(app->stage().tapNamed("taskGroupBack_btn"));

        toCard("projectEditShow");
        ProjectTaskEdit *projects = details()->projectEditor();
        QVERIFY(!projects->addShown());
        // Unlinking is not tied to the right to add: the row can be removed although the add
        // control is hidden on the same editor.
        QVERIFY(rowsOf<AssignedUserList>(projects).first()->removable());
        QVERIFY(app->stage().tapNamed("taskProjectBack_btn"));
        for (const LoggedRequest &r : fx->requests())
            QVERIFY2(r.endpoint != StandInService::TASK_ENDPOINT, qPrintable(r.action));

        // No project on the task: no picker, and the placeholder row does nothing.
        answer("details-task", "10106~Bilgi notu~~0000-00-00~0~0~0|||10106~10101~Ayşe Yılmaz~2|");
        openTask("12");
        toCard("projectEditShow");
        // An empty list opens the picker just for someone who may add. Here the placeholder row is
        // shown and tapping it has no effect either.
        QVERIFY(!Scn::ADD_PROJECT->isVisible());
        QCOMPARE(editorIds(projects), QStringList{"-1"});
        tapRow(projects, 0, false);
        QVERIFY(!Scn::ADD_PROJECT->isVisible());
        QVERIFY(app->stage().tapNamed("taskProjectBack_btn"));

        // The creator: every row removable, and the placeholder of projects opens the picker.
        fx->service().registerAction(StandInService::TASK_ENDPOINT, "details-task", [](const ActionRequest &) {
            // The first field now names the signed-in account as creator. Both assignments were
            // made by 10106, so a removable row shows that the creator's right does not depend on
            // who assigned the person.
            return QString("10101~Ana~~0000-00-00~0~0~0|||10106~10107~Selin Koç~0#10106~10108~Emre Arslan~2|");
        });
        openTask("3");
        toCard("AssignedUserListShow");
        QVERIFY(details()->assignedEditor()->addShown());
        QVERIFY(rowsOf<AssignedUserList>(details()->assignedEditor()).first()->removable());
        QVERIFY(app->stage().tapNamed("taskAssignedBack_btn"));
        toCard("projectEditShow");
        QVERIFY(Scn::ADD_PROJECT->isVisible());
        QCOMPARE(Scn::ADD_PROJECT->shownTitle(), "Göreve Proje Bağla");
        Scn::ADD_PROJECT->cancel();
        // With no project linked there is nothing to show behind the picker, so cancelling it
        // closes the editor as well.
        QVERIFY(!projects->isVisible());
    }

    // The quick sub-task editor on task 1's three sub-tasks and on a task without any.
    void subTaskEditor()
    {
        openModule();
        openTask("1");
        SubTaskEdit *sub = details()->subTaskEditor();
        // The message goes straight to the editor, not to the card list as toCard does, and the
        // editor opens itself on it.
        platform::DataEvent show(ListRow::DATA, "subTaskEditListShow");
        sub->dispatchEvent(show);
        QVERIFY(sub->isVisible());
        QCOMPARE(sub->rows().size(), 3);
        // A copy is kept because later steps change the row. Its id and name stay the same and are
        // used to find the entry in the record.
        const SubTaskRow inProgress = sub->rows().at(0);
        QCOMPARE(inProgress.complete, "2");

        // Entries are counted from 1 here while the sheet's clips are named from 0: entry 1, the
        // date, is "PickerListClip0", and entry 2, the status, is "PickerListClip1". The choice
        // takes effect with the confirming button.
        const auto sheet = [&](int row, int entry) {
            sub->rowSettings(row);
            QVERIFY(app->screen("PickerList")->isVisible());
            QVERIFY(app->stage().tapNamed("PickerListClip" + QString::number(entry - 1)));
            QVERIFY(app->stage().tapNamed("tamam_btn"));
        };
        // A date goes to the service first and shows only once it is taken.
        sheet(0, 1);
        QVERIFY(AppHarness::picker().isOpen());
        QVERIFY(AppHarness::picker().chooseDate(QDate(2030, 3, 7)));
        QVERIFY(fx->waitForRequests("update-task-duedate"));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("update-task-duedate").value("id"), inProgress.id);
        QCOMPARE(fx->lastRequest("update-task-duedate").value("due-date"), "2030-03-7");
        QCOMPARE(sub->rows().at(0).date, "2030-03-7");
        // The new date must also reach the parent's record, in the third field of this sub-task's
        // entry. Searching with id and name in front makes sure that it is this entry that
        // changed.
        QVERIFY(topField(TaskDetail::subTask).contains(inProgress.id + "~" + inProgress.name + "~2030-03-7~"));
        QCOMPARE(labelText(rowsOf<SubTaskList>(sub).at(0), "date_txt"), "2030-03-7");

        answer("update-task-duedate", "r=x");
        sheet(0, 1);
        QVERIFY(AppHarness::picker().chooseDate(QDate(2031, 1, 1)));
        QVERIFY(fx->waitForRequests("update-task-duedate", 2));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, SubTaskEdit::DATE_FAILED);
        // After the refusal the row keeps the date accepted before, 7 March 2030, and the record
        // must not contain the refused one.
        QCOMPARE(sub->rows().at(0).date, "2030-03-7");
        QVERIFY(!topField(TaskDetail::subTask).contains("2031-01-1"));
        closeAlert();

        // An in-progress sub-task is marked done; a refusal turns the row back.
        sheet(0, 2);
        QVERIFY(fx->waitForRequests("change-task-status"));
        QVERIFY(idle());
        // The request carries the new status, not the old one: a sub-task in progress, "2", is
        // sent as "1", done.
        QCOMPARE(fx->lastRequest("change-task-status").value("st"), "1");
        QCOMPARE(Task_db::status_change_task_id, inProgress.id);
        QCOMPARE(sub->rows().at(0).complete, "1");
        answer("change-task-status", "r=x");
        sheet(0, 2);
        QVERIFY(fx->waitForRequests("change-task-status", 2));
        QVERIFY(idle());
        // The sub-task is done now, so the same entry asks for the opposite and sends "0". As this
        // is refused, row and record must both still say "1".
        QCOMPARE(fx->lastRequest("change-task-status").value("st"), "0");
        QCOMPARE(Alert::msg, SubTaskEdit::STATUS_FAILED);
        QCOMPARE(sub->rows().at(0).complete, "1");
        QVERIFY(topField(TaskDetail::subTask).contains(inProgress.id + "~" + inProgress.name + "~2030-03-7~1"));
        closeAlert();
        QVERIFY(app->stage().tapNamed("subTaskBack_btn"));
        QVERIFY(!sub->isVisible());
        QVERIFY(details()->card() && details()->commentBar()->isVisible());
    }

    void subTaskCreation()
    {
        openModule();
        openTask("4");
        SubTaskEdit *sub = details()->subTaskEditor();
        platform::DataEvent show(ListRow::DATA, "subTaskEditListShow");
        // No sub-task: the name dialog at once over the placeholder; cancelling it closes.
        sub->dispatchEvent(show);
        // Without sub-tasks the editor has just a placeholder row, so it asks for a name straight
        // away, in the way the other editors open their picker. Cancelling then closes the editor.
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(sub->rows().first().id, "-1");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(!sub->isVisible());
        QVERIFY(details()->card());

        sub->dispatchEvent(show);
        // Clearing the log lets the counts for "new-task" below start from zero, so the failed
        // attempt is request 1 and the repeated one request 2.
        fx->clearRequests();
        typeInDialog("  ");
        QCOMPARE(Alert::msg, "Görev adı boş olamaz.");
        closeAlert();
        QVERIFY(fx->requests("new-task").isEmpty());

        answer("new-task", "r=x");
        // The blank name ended the first dialog without a new one, so the placeholder row is
        // tapped to ask for a name again.
        tapRow(sub, 0, false);
        typeInDialog("Alt iş");
        QVERIFY(fx->waitForRequests("new-task"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("new-task");
        // A sub-task is made with the ordinary action for new tasks. What makes it a sub-task is
        // "parent-task-id", here the open task 4; the first assignment travels in the same
        // request.
        QCOMPARE(keysOf(sent, 12), (QStringList{"do", "task-name", "created-id", "created-name", "dsc", "due-date",
                                                "parent-task-id", "assigner", "assignee", "assigneeName", "type", "zone"}));
        QCOMPARE(sent.value("parent-task-id"), "4");
        QCOMPARE(Alert::msg, SubTaskEdit::CREATE_FAILED);
        QCOMPARE(sub->rows().first().id, "-1");
        // The name comes back; now the service takes it.
        closeAlert();
        QCOMPARE(inputDialog()->field()->text(), "Alt iş");
        // The reply to a creation is the new id. The blanks around it have to be cut off before it
        // is stored, as the row and the record below must hold "77".
        answer("new-task", " 77 ");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("new-task", 2));
        QVERIFY(idle());
        QCOMPARE(sub->rows().size(), 1);
        QCOMPARE(sub->rows().first().id, "77");
        // The new entry replaces the empty text without a leading separator. It has the date
        // "0000-00-00", meaning none, and status "0"; the row therefore shows no date label at
        // all.
        QCOMPARE(topField(TaskDetail::subTask), "77~Alt iş~0000-00-00~0");
        QCOMPARE(labelText(rowsOf<SubTaskList>(sub).first(), "date_txt"), "<none>");
    }

    // The stand-in creates the sub-task under a task the caller may change.
    void standInCreates()
    {
        openModule();
        openTask("4");
        SubTaskEdit *sub = details()->subTaskEditor();
        platform::DataEvent show(ListRow::DATA, "subTaskEditListShow");
        sub->dispatchEvent(show);
        typeInDialog("Tahmini bütçe");
        QVERIFY(fx->waitForRequests("new-task"));
        QVERIFY(idle());
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(sub->rows().size(), 1);
        const QString id = sub->rows().first().id;
        // toInt() gives 0 for text that is not a number, so this also fails if something other
        // than an id was stored.
        QVERIFY(id.toInt() > 13);
        QVERIFY(app->stage().tapNamed("subTaskBack_btn"));
        // Asks for the details again, so the check that follows reads the sub-task from the
        // service's answer and not from the entry the app added to its own record.
        toCard("TaskShowDetails");
        QVERIFY(fx->waitForRequests("details-task", 2));
        QVERIFY(idle());
        QVERIFY(topField(TaskDetail::subTask).startsWith(id + "~Tahmini bütçe~0000-00-00~0"));
    }

    // The stand-in changes only what the caller may change, whatever the app sends.
    void serviceRights_data()
    {
        // The first item of pairs is the action; names and values alternate after it. The expected
        // text is compared literally, except "number", which stands for any positive id.
        QTest::addColumn<QString>("who"); // "burak" (on task 1 in person) or "emre" (only copied)
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rename by an assignee") << "burak" << QStringList{"update-task-name", "id", "1", "task-name", "X"} << "r=x";
        QTest::newRow("description by an assignee") << "burak" << QStringList{"update-task-dsc", "id", "1", "dsc", "X"} << "r=x";
        QTest::newRow("delete by an assignee") << "burak" << QStringList{"delete-task", "task-id", "3"} << "r=x";
        QTest::newRow("link by an assignee") << "burak" << QStringList{"add-task-project-to", "task-id", "3", "project-id", "4"}
                                             << "r=x";
        QTest::newRow("assignee adds a copied person")
            << "burak"
            << QStringList{"assign-task-to", "task-id", "1", "assigner", "10106", "assignee", "10107", "assigneeName", "S",
                           "type", "2", "zone", "34"}
            << "r=s";
        QTest::newRow("assigner not the caller")
            << "burak"
            << QStringList{"assign-task-to", "task-id", "1", "assigner", "10101", "assignee", "10107", "assigneeName", "S",
                           "type", "2", "zone", "34"}
            << "r=x";
        QTest::newRow("copied-only adds a person")
            << "emre"
            << QStringList{"assign-task-to", "task-id", "1", "assigner", "10108", "assignee", "10107", "assigneeName", "S",
                           "type", "0", "zone", "34"}
            << "r=x";
        QTest::newRow("removal of another's assignment")
            << "burak" << QStringList{"delete-assign-task-to", "task-id", "1", "assignee", "10108", "type", "2", "zone", "34"}
            << "r=x";
        QTest::newRow("sub-task by a copied-only colleague")
            << "emre"
            << QStringList{"new-task", "task-name", "A", "created-id", "10108", "parent-task-id", "1", "zone", "34"} << "r=x";
        QTest::newRow("sub-task by an assignee")
            << "burak"
            << QStringList{"new-task", "task-name", "A", "created-id", "10106", "parent-task-id", "1", "zone", "34"} << "number";
    }
    void serviceRights()
    {
        QFETCH(QString, who);
        QFETCH(QStringList, pairs);
        QFETCH(QString, expected);
        const bool burak = who == "burak";
        // Boots the app without openModule, because the stored sign-in must be that of another
        // account and has to be in place before boot() reads it.
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn({who, burak ? "Burak123" : "Emre1234", burak ? "106" : "108",
                                 burak ? "Burak Aydın" : "Emre Arslan", burak ? "10106" : "10108", "7", "34"});
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        // Turns the flat list into request pairs: {"delete-task", "task-id", "3"} becomes
        // do=delete-task and task-id=3. The loop starts behind the action, and its bound leaves
        // out a name that has no value.
        QList<std::pair<QString, QString>> values{{"do", pairs.first()}};
        for (int i = 1; i + 1 < pairs.size(); i += 2)
            values.append({pairs[i], pairs[i + 1]});
        QString got = "<none>";
        Scn::SERVICE->sendData(values, Domain::app, true, [&](const QString &a) { got = a; }, [&] { got = "<failed>"; });
        QVERIFY(AppHarness::waitFor([&] { return got != "<none>"; }));
        if (expected == "number")
            QVERIFY2(got.toInt() > 0, qPrintable(got));
        else
            QCOMPARE(got, expected);
    }

    void copiedBar()
    {
        openModule();
        openTask("1");
        // The bar is put on the details screen by hand and reads its count from the current record
        // when initialized.
        auto *bar = new InfoTaskClip;
        details()->addChild(bar);
        QStringList heard;
        bar->addEventListener(ListRow::DATA, [&](platform::Event &e) { heard << static_cast<platform::DataEvent &>(e).data; });
        bar->initialize();
        QCOMPARE(bar->countText(), "1 Kişi");
        QVERIFY(app->stage().tapNamed("info_bar_bg"));
        QCOMPARE(heard, QStringList{"InfoUserListShow"});
        // Works on a copy of the record and writes it back, then initializes the bar again, as it
        // takes its count at that moment. Three entries parted by "|" give "3 Kişi"; an empty text
        // gives the invitation to add someone instead of a zero.
        TaskDetailRecord r = *Task_db::detailsObject();
        r.taskInfo = "1~a|2~b|3~c";
        Task_db::detailsUpdate(r);
        bar->initialize();
        QCOMPARE(labelText(bar, "info_bar_count"), "3 Kişi");
        r.taskInfo.clear();
        Task_db::detailsUpdate(r);
        bar->initialize();
        QCOMPARE(labelText(bar, "info_bar_count"), "Kişi Ekle");
    }

    // Sign-out: the editors drop what they showed; a late answer changes nothing.
    void signOut()
    {
        openModule();
        openEdit("1");
        // Holds the answer back for 300 ms, which leaves time to sign out while the rename is
        // still under way.
        fx->setFault("update-task-name", "delay:300");
        QVERIFY(app->stage().tapNamed("editName_btn"));
        typeInDialog("Geç cevap");
        signOutDuring("update-task-name");
        QTest::qWait(50);
        QVERIFY(!edit()->isVisible());
        // The late answer must find nothing to change: no open task, no refresh message, no alert
        // over the login screen.
        QVERIFY(Task_db::details_ar.isEmpty());
        QVERIFY(!fromEdit.contains("TaskRefreshSuccess"));
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
    }

    void looks_data() { addLookSizes(); }
    void looks()
    {
        QFETCH(QSize, size);
        openModule(size);
        const QString tag = sizeTag(size);
        openEdit("1");
        QVERIFY(QFileInfo::exists(app->savePng("taskedit-form-" + tag)));
        QImage img = app->stage().grabImage();
        // Reads one pixel and drops its alpha byte, so it can be compared with a plain 0xRRGGBB
        // value.
        const auto at = [&](const QImage &i, QPointF p) { return i.pixel(p.toPoint()) & 0xFFFFFF; };
        // The dark top bar; the grey fill of the project chip.
        QCOMPARE(at(img, QPointF(App::width / 2, px(6))), QRgb(0x222B37));
        // The chip's rectangle is in the form's own coordinates and is mapped to the scene first.
        // The sample lies 4 units inside the left edge, on the fill and short of the text.
        const TaskNewList::Chip chip = body()->chips("project").first();
        QCOMPARE(at(img, body()->mapToScene(chip.rect.topLeft() + QPointF(px(4), px(17)))), QRgb(0xEDF1F2));

        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        QVERIFY(QFileInfo::exists(app->savePng("taskedit-people-" + tag)));
        // Each screen needs a new grab; the earlier image would still show the form.
        img = app->stage().grabImage();
        // The light bar, a red delete mark on the first row and the green add control.
        QCOMPARE(at(img, QPointF(App::width / 2, px(6))), QRgb(0xF6F8F9));
        const auto rows = rowsOf<AssignedUserList>(details()->assignedEditor());
        QVERIFY(!rows.isEmpty() && rows.first()->removable());
        const QRectF first = rows.first()->mapToScene(rows.first()->boundingRect()).boundingRect();
        bool red = false;
        // The mark is a drawn shape, so no single point is sure to be red. The whole delete zone
        // of the first row is searched for one pixel of the exact colour, which smoothed edges
        // alone would not supply.
        for (int x = int(App::width - px(AssignedUserList::DELETE_ZONE)); x < App::width; ++x)
            for (int y = int(first.top()); y < int(first.top() + px(120)); ++y)
                red = red || at(img, QPointF(x, y)) == QRgb(0xFD1200);
        QVERIFY(red);
        QVERIFY(app->stage().tapNamed("taskAssignedBack_btn"));

        SubTaskEdit *sub = details()->subTaskEditor();
        platform::DataEvent show(ListRow::DATA, "subTaskEditListShow");
        sub->dispatchEvent(show);
        QVERIFY(QFileInfo::exists(app->savePng("taskedit-subtasks-" + tag)));
        img = app->stage().grabImage();
        QCOMPARE(at(img, QPointF(px(4), App::top_height + px(10))), QRgb(0xFFFFFF));
        // Status icons in the task lists' colours, the settings control three dots.
        const QHash<QString, QRgb> tints{{"0", 0xF0A030}, {"1", 0x3CB371}, {"2", 0x3C8DDE}};
        const auto subRows = rowsOf<SubTaskList>(sub);
        QCOMPARE(subRows.size(), 3);
        for (SubTaskList *row : subRows) {
            // The drawn row is matched to its data by index, and its status picks the colour to
            // look for. A status missing from the table would give 0, black.
            const QString status = sub->rows().at(row->index()).complete;
            auto *icon = dynamic_cast<platform::Symbol *>(row->getChildByName("status_icon"));
            QVERIFY(icon);
            const QRectF box = icon->mapToScene(icon->boundingRect()).boundingRect();
            bool tinted = false;
            // The icon does not fill its box, so the box is searched until the first pixel in the
            // full tint is found; both loops stop there.
            for (int x = int(box.left()); x < int(box.right()) && !tinted; ++x)
                for (int y = int(box.top()); y < int(box.bottom()) && !tinted; ++y)
                    tinted = at(img, QPointF(x, y)) == tints.value(status);
            QVERIFY2(tinted, qPrintable(status));
            auto *dots = dynamic_cast<platform::Symbol *>(row->getChildByName("settings_icon"));
            QVERIFY(dots);
            QCOMPARE(dots->symbolName(), "icon_dots_32");
        }
    }
};

// Supplies main() for the test. The generated moc source is included below it because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestTaskEdit)
#include "tst_taskedit.moc"
