// The new-task form from the own task list: its body drawn from new_task, the people, copied
// people and group lists with their pickers, the name and date dialogs, the checks, and the
// create-task request it leads to, refused or not; pictures at two sizes.

#include "support/AppHarness.h"
#include "support/Pixels.h"
#include "support/TaskModuleTest.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/TaskNewAssignedUserList.h"
#include "modules/task_manager/list/TaskNewList.h"
#include "modules/task_manager/screen/AddUser.h"
#include "modules/task_manager/screen/GroupAdd.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "modules/task_manager/screen/TaskNewAssignedUser.h"
#include "modules/task_manager/screen/TaskNewCCUser.h"
#include "modules/task_manager/screen/TaskNewGroupEdit.h"
#include "net/service/Preloader.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QDateTime>
#include <QtTest>

namespace {

// The lists refuse this number when it is picked, and the request carries it both as created-id
// and as assigner.
const QString kOwn = QStringLiteral("10101"); // the demo account's registration number
// Second line of three different empty texts: the two lists that were not filled yet, and the
// people list after its last removal.
const QString kPeopleHint = QStringLiteral("Kişi eklemek için sağ alttaki + butonuna basınız.");

} // namespace

// Each test opens the form with openForm() and then works on Task_db::new_task, the one static
// record that the form, its lists and the request share. A test that writes the record directly
// has to call reopen(), or tap a list open, before the screen can be expected to match. The screen
// is read back through bodyText() and chipTexts(), which look at drawn items and not at the
// record.
class TestTaskNew : public TaskModuleTest {
    Q_OBJECT

    MyTask *owner() const { return module()->myTask(); }
    // Looked up through the module on each call, so no pointer to a form is kept in this class
    // from one test to the next.
    TaskNew *form() const { return owner()->form(); }
    // The module on the own list, the form opened by its "+".
    void openForm(QSize size = QSize(540, 960))
    {
        // QVERIFY returns from the enclosing function when it fails, so this helper has to be
        // void; tests reach the form through form() afterwards.
        QVERIFY(bootModule(size));
        // The own list has to be open and idle() true before the tap, since "+" belongs to that
        // list.
        owner()->initialize("0");
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QVERIFY(form()->isVisible());
        QVERIFY(body());
    }
    // Finds the form's drawn body by type, as the scene offers no direct way to it here. The
    // result is null when no body is shown, for example while a people list covers it, so a caller
    // either tests it or has just checked that the form is open.
    TaskNewList *body() const
    {
        // items() gives the topmost item first, and the cast leaves null for items of other
        // classes. An item under a hidden parent counts as hidden too, so a body inside a closed
        // form is passed over.
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *row = dynamic_cast<TaskNewList *>(item);
            if (row && row->isVisible())
                return row;
        }
        return nullptr;
    }
    // The text of the body's label of that name, "" when none is shown.
    QString bodyText(const QString &name) const
    {
        // Gathers the labels under the body, then takes the first shown one with the name; a
        // hidden label of the same name does not end the search. An empty result can mean no body,
        // no such label, or a label whose own text is empty.
        QList<platform::Label *> labels;
        if (TaskNewList *row = body())
            labelsUnder(row, labels);
        for (platform::Label *l : labels) {
            if (l->name() == name && l->isVisible())
                return l->text();
        }
        return QString();
    }
    // The band here is the body's own key, "assigned", "group" or "cc", and not the button name
    // that tapNamed() takes. The add chip is part of the result, so a band without entries still
    // gives one text, while an empty result means that no body is shown.
    QStringList chipTexts(const QString &band) const
    {
        QStringList out;
        if (TaskNewList *row = body()) {
            for (const TaskNewList::Chip &c : row->chips(band))
                out << c.text;
        }
        return out;
    }
    // Opens a list from its band and picks one entry; back to the form.
    void pickInto(const QString &band, const QString &id, const QString &name)
    {
        // The band must still be empty: only then does the tap bring up the picker by itself. With
        // an entry already in it just the list would open, and the pick would reach a hidden
        // picker, which calls nothing. That is why each test uses this helper once per band.
        QVERIFY(app->stage().tapNamed(band));
        // Every band but the group one goes to the person picker, which serves both the assigned
        // and the copied people.
        if (band == "editGroup_btn")
            Scn::ADD_GROUP->pick(id, name);
        else
            Scn::ADD_USER->pick(id, name);
        // The two people lists share one name for their back button; the group list has its own.
        const QString back = band == "editGroup_btn" ? "groupEditBack_btn" : "assignedUserBack_btn";
        QVERIFY(app->stage().tapNamed(back));
        // For a people list this shows that the list has closed, since it hides the body. The
        // group list leaves the body visible all along, so there it proves less.
        QVERIFY(form()->body()->isVisible());
    }

private slots:
    // Qt Test runs this before every data row and cleanup() after it, even when the row failed, so
    // no row starts on the service of another.
    void init()
    {
        QVERIFY(startService());
    }
    void cleanup()
    {
        stopAll();
    }

    // What each opening starts with: today or the opener's day, the opener's group.
    void opening_data()
    {
        // An empty date stands for "none given". The other two columns say what has to be stored
        // and drawn from it.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shownDate");
        QTest::addColumn<QStringList>("groupChips");
        // The expected day is the one opening() sets as the clock's source; the two have to be
        // changed together.
        QTest::newRow("from the list: today") << "" << "" << "2024-05-10" << QStringList{"+ Grup Ekle"};
        // A given day is kept letter by letter: "2018-3-5" gets no leading zeros.
        QTest::newRow("a calendar day as given") << "" << "2018-3-5" << "2018-3-5" << QStringList{"+ Grup Ekle"};
        // The chip drops the id and the "~", then cuts by count: of 60 letters 50 stay and "..."
        // follows, 53 characters in all. The letter is a narrow one, so the count is reached
        // before the width of the row matters. The stored group stays uncut.
        QTest::newRow("a group, a long name cut")
            << "7~" + QString(60, QLatin1Char('i')) << "" << "2024-05-10"
            << QStringList{QString(50, QLatin1Char('i')) + "...", "+ Grup Ekle"};
    }
    void opening()
    {
        QFETCH(QString, group);
        QFETCH(QString, date);
        QFETCH(QString, shownDate);
        QFETCH(QStringList, groupChips);
        // Set before the application starts, so the "+" opening and the direct one below see the
        // same day. Ten o'clock is local time, which keeps the date at the 10th in whatever zone
        // the test runs.
        platform::Clock::setSource([] { return QDateTime(QDate(2024, 5, 10), QTime(10, 0)).toMSecsSinceEpoch(); });
        openForm();
        // What the last opening left is gone.
        Task_db::new_task.taskName = "eski";
        Task_db::new_task.taskAssigned = "10106~Burak Aydın";
        // The "+" tap in openForm() hands in neither group nor day, so the opening under test is
        // this second, direct call on a form that is already open.
        form()->initialize(group, date);
        QCOMPARE(Task_db::new_task.taskName, "");
        QCOMPARE(Task_db::new_task.taskAssigned, "");
        // The record keeps id and name in full; only the chip text is shortened.
        QCOMPARE(Task_db::new_task.taskGroup, group);
        QCOMPARE(Task_db::new_task.taskDate, shownDate);
        // An empty name is drawn as a hint in the same label, so the label's text alone does not
        // tell whether a name is stored.
        QCOMPARE(bodyText("name_txt"), "Görevin adını yazmak için buraya tıkla");
        QCOMPARE(bodyText("date_txt"), shownDate);
        QCOMPARE(chipTexts("group"), groupChips);
        QCOMPARE(chipTexts("assigned"), QStringList{"+ Kişi Ekle"});
        // The module's bottom bar gives way to the form and comes back when a task has been
        // created, see dateAndCreate().
        QVERIFY(!module()->bottomBar()->isVisible());
    }

    // The people and copied lists: an empty list opens the picker at once; the own number and
    // repeats are refused without a word; the add row and "+" open the picker untitled.
    void peopleLists_data()
    {
        // entryTitle is the picker's title only when the empty list opens it. Opened from the add
        // row or "+" it is "Kişi Ekle" for both lists, so only the "people" row can tell the two
        // ways apart.
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("entryTitle");
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<bool>("copied");
        QTest::newRow("people") << "editAssigned_btn" << "Kişi Görevlendir"
                                << "Göreve kimseyi eklemedin.\n" + kPeopleHint << false;
        QTest::newRow("copied") << "editCC_btn" << "Kişi Ekle" << "Göreve bilgi kişisi eklemedin.\n" + kPeopleHint
                                << true;
    }
    void peopleLists()
    {
        QFETCH(QString, band);
        QFETCH(QString, entryTitle);
        QFETCH(QString, emptyText);
        QFETCH(bool, copied);
        openForm();
        // The list and the record field below must be of the same side, or the test would compare
        // one list with the other's text.
        TaskNewAssignedUser *list = copied ? form()->ccList() : form()->assignedList();
        // A reference, so each comparison further down reads what the form has stored by then.
        QString &text = copied ? Task_db::new_task.taskCC : Task_db::new_task.taskAssigned;
        QVERIFY(app->stage().tapNamed(band));
        QVERIFY(list->isVisible());
        // One tap has opened two layers: the list in place of the body, and the picker because the
        // list has no entries.
        QVERIFY(!form()->body()->isVisible());
        QVERIFY(Scn::ADD_USER->isVisible());
        QCOMPARE(Scn::ADD_USER->shownTitle(), entryTitle);

        // A refused pick still closes the picker but leaves the list open, so the user lands on
        // the empty list and not on the form.
        Scn::ADD_USER->pick(kOwn, User_db::NAME);
        QCOMPARE(text, "");
        // The row with id "-1" exists only for display; the stored text stays empty beside it.
        QCOMPARE(list->rows(), (QList<NameEntry>{{"-1", emptyText}}));
        QVERIFY(list->isVisible());

        // The middle of the row is enough here because the empty row acts as an add button. On a
        // row with a person only the right end reacts, see removal().
        tapRowUnder(list, 0, App::width / 2);
        QVERIFY(Scn::ADD_USER->isVisible());
        QCOMPARE(Scn::ADD_USER->shownTitle(), "Kişi Ekle");
        Scn::ADD_USER->pick("10106", "Burak Aydın");
        QCOMPARE(text, "10106~Burak Aydın");

        QVERIFY(app->stage().tapNamed("taskNewAdd_btn"));
        QCOMPARE(Scn::ADD_USER->shownTitle(), "Kişi Ekle");
        // The repeat is judged after the next pick: had it been stored, the text below would hold
        // three entries instead of two.
        Scn::ADD_USER->pick("10106", "Burak Aydın");
        QVERIFY(app->stage().tapNamed("taskNewAdd_btn"));
        Scn::ADD_USER->pick("10108", "Can Kaya");
        // Entries are written as id~name and joined by "|", in the order they were picked; the
        // rows and the chips keep that order.
        QCOMPARE(text, "10106~Burak Aydın|10108~Can Kaya");
        QCOMPARE(list->rows(), (QList<NameEntry>{{"10106", "Burak Aydın"}, {"10108", "Can Kaya"}}));
        QVERIFY(!alertDialog()->isOpen());

        // A picker left with its close icon, opened by "+", leaves the list open.
        QVERIFY(app->stage().tapNamed("taskNewAdd_btn"));
        Scn::ADD_USER->cancel();
        QVERIFY(list->isVisible());

        QVERIFY(app->stage().tapNamed("assignedUserBack_btn"));
        QVERIFY(!list->isVisible());
        QVERIFY(form()->body()->isVisible());
        QCOMPARE(chipTexts(copied ? "cc" : "assigned"), (QStringList{"Burak Aydın", "Can Kaya", "+ Kişi Ekle"}));
        // The other list is untouched.
        QCOMPARE(chipTexts(copied ? "assigned" : "cc"), QStringList{"+ Kişi Ekle"});
    }

    // Leaving the picker that an empty list opened leaves the list as well.
    void emptyListCancel_data()
    {
        QTest::addColumn<QString>("band");
        QTest::newRow("people") << "editAssigned_btn";
        QTest::newRow("copied") << "editCC_btn";
        QTest::newRow("groups") << "editGroup_btn";
    }
    void emptyListCancel()
    {
        QFETCH(QString, band);
        openForm();
        // A precondition of the "groups" row: without any group the tap shows an alert instead of
        // the picker, as groupTapWithoutGroups() expects.
        QVERIFY(!Task_db::project_ar.isEmpty());
        QVERIFY(app->stage().tapNamed(band));
        // The two pickers are of different classes, so both branches are cast to their common base
        // to give the conditional one type.
        EntityPicker *picker = band == "editGroup_btn" ? static_cast<EntityPicker *>(Scn::ADD_GROUP)
                                                       : static_cast<EntityPicker *>(Scn::ADD_USER);
        QVERIFY(picker->isVisible());
        if (band == "editGroup_btn")
            QCOMPARE(picker->shownTitle(), "Grup Ekle");
        picker->cancel();
        // All three lists are checked whatever band was tapped, so a list of the wrong side left
        // open would show up as well.
        QVERIFY(!form()->assignedList()->isVisible());
        QVERIFY(!form()->ccList()->isVisible());
        QVERIFY(!form()->groupList()->isVisible());
        QVERIFY(form()->body()->isVisible());
        QVERIFY(form()->isVisible());
        QCOMPARE(Task_db::new_task.taskAssigned, "");
        QCOMPARE(Task_db::new_task.taskCC, "");
        QCOMPARE(Task_db::new_task.taskGroup, "");
    }

    // A removal asks first; only the rightmost part of a row asks; the last one leaves the text.
    void removal()
    {
        openForm();
        // Written straight into the record without a redraw, because the list reads the text when
        // the tap below opens it. As it is not empty, the picker stays closed.
        Task_db::new_task.taskAssigned = "10106~Burak Aydın|10108~Can Kaya";
        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        TaskNewAssignedUser *list = form()->assignedList();
        QVERIFY(!Scn::ADD_USER->isVisible());
        QCOMPARE(list->rows().size(), 2);

        // A tap on the name does nothing; the one below, 40 units from the right edge, hits the
        // part of the row that asks.
        tapRowUnder(list, 0, px(150));
        QVERIFY(!alertDialog()->isOpen());
        tapRowUnder(list, 0, App::width - px(40));
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Kişi Sil");
        QCOMPARE(Alert::msg, "Burak Aydın adlı kişiyi silmek istiyor musun?");
        QCOMPARE(Alert::yesBtnName, "Evet, Sil");
        QCOMPARE(Alert::noBtnName, "Vazgeç");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QCOMPARE(Task_db::new_task.taskAssigned, "10106~Burak Aydın|10108~Can Kaya");

        tapRowUnder(list, 0, App::width - px(40));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // delete_data holds the entry the question was about, and it still does after the removal.
        QCOMPARE(Task_db::delete_data, (NameEntry{"10106", "Burak Aydın"}));
        QCOMPARE(Task_db::new_task.taskAssigned, "10108~Can Kaya");
        // The remaining row has moved up, so the same tap at row 0 now asks about Can Kaya.
        tapRowUnder(list, 0, App::width - px(40));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(Task_db::new_task.taskAssigned, "");
        // A list emptied by removal has a text of its own, different from that of a list nobody
        // was added to yet, as in peopleLists_data().
        QCOMPARE(list->rows(), (QList<NameEntry>{{"-1", "Göreve ekli hiç kişi bulunamadı.\n" + kPeopleHint}}));
    }

    // The group list: the opener's group is there; a repeat changes nothing; the last removal
    // shows its text and "+" still opens the group picker untitled, without a cancel.
    void groupList()
    {
        openForm();
        const TaskGroupRecord first = Task_db::project_ar.first();
        // The form expects the group as one entry in the id~name form of the lists, so it can be
        // stored unchanged. The first known group is used, whatever the service delivered.
        form()->initialize(first.id + "~" + first.name);
        QVERIFY(app->stage().tapNamed("editGroup_btn"));
        TaskNewGroupEdit *list = form()->groupList();
        QVERIFY(list->isVisible());
        // The list has an entry, so it opens without the picker.
        QVERIFY(!Scn::ADD_GROUP->isVisible());
        // The body stays under the list.
        QVERIFY(form()->body()->isVisible());
        QCOMPARE(list->rows(), (QList<NameEntry>{{first.id, first.name}}));

        QVERIFY(app->stage().tapNamed("taskNewGroupAdd_btn"));
        QCOMPARE(Scn::ADD_GROUP->shownTitle(), "Grup Ekle");
        // Picking the group that is already there must neither double the entry nor empty it.
        Scn::ADD_GROUP->pick(first.id, first.name);
        QCOMPARE(Task_db::new_task.taskGroup, first.id + "~" + first.name);

        tapRowUnder(list, 0, App::width - px(40));
        QCOMPARE(Alert::title, "Grup Sil");
        QCOMPARE(Alert::msg, first.name + " adlı grubu silmek istiyor musun?");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // Groups have their own record for the pending removal, apart from the delete_data used
        // for people.
        QCOMPARE(Task_db::project_delete_data.id, first.id);
        QCOMPARE(Task_db::new_task.taskGroup, "");
        QCOMPARE(list->rows(),
                 (QList<NameEntry>{{"-1", "Göreve bağlı hiç grup bulunamadı.\nGrup eklemek için sağ alttaki + butonuna basınız."}}));

        QVERIFY(app->stage().tapNamed("taskNewGroupAdd_btn"));
        QCOMPARE(Scn::ADD_GROUP->shownTitle(), "Grup Ekle");
        // Here the list is empty as well, yet cancelling leaves it open. What counts is how the
        // picker was opened: by "+" and not by the tap on an empty band, as in emptyListCancel().
        Scn::ADD_GROUP->cancel();
        QVERIFY(list->isVisible());
        QVERIFY(app->stage().tapNamed("groupEditBack_btn"));
        QVERIFY(!list->isVisible());
        QCOMPARE(chipTexts("group"), QStringList{"+ Grup Ekle"});
    }

    void groupTapWithoutGroups()
    {
        openForm();
        // Cleared only after openForm(), because starting the module fills the groups.
        Task_db::project_ar.clear();
        QVERIFY(app->stage().tapNamed("editGroup_btn"));
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, "Grup listesi boş. Göreve grup eklemek için, önce yeni bir grup oluşturmalısın.");
        QCOMPARE(Alert::yesBtnName, "Kapat");
        QVERIFY(!form()->groupList()->isVisible());
        QVERIFY(!Scn::ADD_GROUP->isVisible());
    }

    // The checks in their order; a record that passes goes to the owner, which sends it.
    void checks_data()
    {
        // An empty refusal means that the record passes; checks() takes its branch from that.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QString>("cc");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("refusal");
        // Both the name and the assignee are missing, but only the name is reported, which fixes
        // the order of the two checks.
        QTest::newRow("nothing: the name first") << "" << "" << "" << "" << "Lütfen bir görev adı yazın.";
        QTest::newRow("a person, no name") << "" << "10106~Burak Aydın" << "" << "" << "Lütfen bir görev adı yazın.";
        // Copied people do not count as assignees: the name passes and the second check refuses.
        QTest::newRow("copied people only") << "Rapor" << "" << "10106~Burak Aydın" << ""
                                            << "Lütfen görevi bir kişiye veya bir gruba atamalısın.";
        QTest::newRow("a person") << "Rapor" << "10106~Burak Aydın" << "" << "" << "";
        // A group alone is enough; a person is not needed beside it.
        QTest::newRow("a group") << "Rapor" << "" << "" << "1~Grup" << "";
        // The name is not trimmed before the check, so three blanks pass as a name.
        QTest::newRow("blanks as the name") << "   " << "10106~Burak Aydın" << "" << "" << "";
    }
    void checks()
    {
        QFETCH(QString, name);
        QFETCH(QString, assigned);
        QFETCH(QString, cc);
        QFETCH(QString, group);
        QFETCH(QString, refusal);
        openForm();
        // The same refusing reply as in refusedCreate(). These rows look only at whether a request
        // leaves, not at what follows from its answer.
        answer("create-task", "r=x");
        Task_db::new_task.taskName = name;
        Task_db::new_task.taskAssigned = assigned;
        Task_db::new_task.taskCC = cc;
        Task_db::new_task.taskGroup = group;
        // Empties the log, so the wait below can be met only by the request of this tap.
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        // A record that passes is on its way at once.
        QCOMPARE(Scn::PRELOADER->requestsInFlight() > 0, refusal.isEmpty());
        if (refusal.isEmpty()) {
            // The request is seen through to its end here, so cleanup() does not stop the service
            // in the middle of it.
            QVERIFY(fx->waitForRequests("create-task"));
            QVERIFY(idle());
            return;
        }
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, refusal);
        QCOMPARE(Alert::yesBtnName, "Kapat");
        QVERIFY(form()->isVisible());
    }

    // The date dialog: preset from the field, one at a time, a choice stored in the form's own
    // text and sent unchanged; a cancel changes nothing.
    void dateAndCreate()
    {
        openForm();
        platform::RecordingDateTimePicker &picker = AppHarness::picker();
        // The recorder may already hold requests from before, so the test counts from this number
        // and not from zero.
        const int before = int(picker.requests().size());
        // A month of one digit, to show that the preset is read from such a text too: it arrives
        // as 21 July 2019.
        Task_db::new_task.taskDate = "2019-7-21";
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QCOMPARE(int(picker.requests().size()), before + 1);
        const platform::PickerRequest asked = picker.requests().last();
        QCOMPARE(asked.mode, platform::PickerRequest::Mode::Date);
        QCOMPARE(asked.date, QDate(2019, 7, 21));
        QCOMPARE(asked.title, "");
        QCOMPARE(asked.acceptLabel, "Tamam");
        QCOMPARE(asked.cancelLabel, "Vazgeç");
        // A second tap while the dialog is open must not ask again, so the count stays at before +
        // 1.
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QCOMPARE(int(picker.requests().size()), before + 1);
        picker.cancel();
        // Cancelling must not even rewrite the text in the form's own style, which would have
        // turned the month into "07".
        QCOMPARE(Task_db::new_task.taskDate, "2019-7-21");

        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QVERIFY(picker.chooseDate(QDate(2018, 3, 5)));
        // The form writes the month with two digits and the day without a leading zero: 5 March
        // becomes "2018-03-5". The service gets exactly this text, see value(5) below.
        QCOMPARE(Task_db::new_task.taskDate, "2018-03-5");
        QCOMPARE(bodyText("date_txt"), "2018-03-5");
        QVERIFY(!picker.isOpen());

        // The "&" separates fields in a form body, so this name arrives whole only when it is
        // encoded on the way.
        typeInto("editName_btn", "Rapor & özet");
        pickInto("editAssigned_btn", "10106", "Burak Aydın");
        pickInto("editCC_btn", "10108", "Can Kaya");
        // The opening has sent requests of its own; with the log emptied, first() below is the one
        // from this tap.
        fx->clearRequests();
        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        QVERIFY(fx->waitForRequests("create-task"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->requests("create-task").first();
        QStringList keys;
        for (const auto &[k, v] : sent.values)
            keys << k;
        // The request client adds its own keys after these.
        QCOMPARE(keys.mid(0, 13), (QStringList{"do", "task-name", "created-id", "created-name", "dsc", "due-date",
                                               "parent-task-id", "assigner", "assigneeUser", "assigneeCC",
                                               "assigneeGroup", "project-id", "zone"}));
        // Position i belongs to the i-th key above, so 4 is "dsc" and 8 is "assigneeUser".
        // QList::value() gives an empty pair beyond the end, so a short request fails a comparison
        // instead of ending the program.
        const auto value = [&](int i) { return sent.values.value(i).second; };
        QCOMPARE(value(1), "Rapor & özet");
        QCOMPARE(value(2), kOwn);
        QCOMPARE(value(4), "");
        QCOMPARE(value(5), "2018-03-5");
        QCOMPARE(value(6), "0");
        QCOMPARE(value(7), kOwn);
        QCOMPARE(value(8), "10106~Burak Aydın");
        QCOMPARE(value(9), "10108~Can Kaya");
        // No group was picked: the key is still sent, with an empty value.
        QCOMPARE(value(10), "");
        QCOMPARE(value(11), "");
        // Once the task is accepted the form closes and the module's bar is back; refusedCreate()
        // holds the opposite case.
        QVERIFY(!form()->isVisible());
        QVERIFY(module()->bottomBar()->isVisible());
    }

    // Only "Kaydet" stores what the dialog holds; any other close keeps the text.
    void textDialogs_data()
    {
        // An empty "close" means a close by neither button. "stored" is the record's text and
        // "shown" the label's; they differ only where an empty text is drawn as the hint.
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name, Kaydet") << "editName_btn" << "yes_btn" << "Yeni ad" << "Yeni ad" << "Yeni ad";
        // Saving an emptied field is a real change: the old name goes and the hint returns.
        QTest::newRow("name, Kaydet on an emptied field")
            << "editName_btn" << "yes_btn" << "" << "" << "Görevin adını yazmak için buraya tıkla";
        QTest::newRow("name, Vazgeç") << "editName_btn" << "no_btn" << "Yeni ad" << "Eski ad" << "Eski ad";
        QTest::newRow("name, closed otherwise") << "editName_btn" << "" << "Yeni ad" << "Eski ad" << "Eski ad";
        QTest::newRow("description, Kaydet") << "editDsc_btn" << "yes_btn" << "Yeni açıklama" << "Yeni açıklama"
                                             << "Yeni açıklama";
        // The field is emptied and then closed without saving, so an empty text must not replace
        // the old one.
        QTest::newRow("description, closed otherwise") << "editDsc_btn" << "" << "" << "Eski ad" << "Eski ad";
    }
    void textDialogs()
    {
        QFETCH(QString, band);
        QFETCH(QString, close);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        openForm();
        const bool name = band == "editName_btn";
        // A reference into the record, so the comparison at the end sees what the dialog's
        // callback wrote.
        QString &field = name ? Task_db::new_task.taskName : Task_db::new_task.taskDsc;
        field = "Eski ad";
        // reopen() draws the body from the record as it stands, where initialize() would first
        // clear the text just set.
        form()->reopen();
        QVERIFY(app->stage().tapNamed(band));
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(Dialog_db::title, name ? "Görev İsmi" : "Görev Açıklaması");
        QCOMPARE(Dialog_db::msg, name ? "Görev ismini ekle/düzenle" : "Görev açıklamasını ekle/düzenle");
        QCOMPARE(Dialog_db::yesBtnName, "Kaydet");
        QCOMPARE(Dialog_db::noBtnName, "Vazgeç");
        QCOMPARE(inputDialog()->field()->text(), "Eski ad");
        inputDialog()->field()->setText(typed);
        if (close.isEmpty()) {
            // The dialog's answer for every close but its two buttons and Enter.
            const Dialog_db::ReturnFnc fn = Dialog_db::returnFnc;
            inputDialog()->disposeTemporarily();
            // The callback gets an empty text along with false. It has to heed the false, or the
            // stored text would be lost.
            fn(false, QString());
        } else {
            QVERIFY(app->stage().tapNamed(close));
        }
        QCOMPARE(field, stored);
        QCOMPARE(bodyText(name ? "name_txt" : "dsc_txt"), shown);
    }

    // A refused create-task brings the form back with everything it held.
    void refusedCreate()
    {
        openForm();
        // With this reply the create request is answered but refused, so the form's way back is
        // what gets tested.
        answer("create-task", "r=x");
        // A copy of the record, so the comparisons below hold even if the group list is loaded
        // again meanwhile.
        const TaskGroupRecord first = Task_db::project_ar.first();
        typeInto("editName_btn", "Rapor");
        QVERIFY(app->stage().tapNamed("editDsc_btn"));
        inputDialog()->field()->setText("Ayrıntılar");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        pickInto("editAssigned_btn", "10106", "Burak Aydın");
        pickInto("editGroup_btn", first.id, first.name);
        pickInto("editCC_btn", "10108", "Can Kaya");
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QVERIFY(AppHarness::picker().chooseDate(QDate(2030, 1, 9)));
        // A copy by value, taken before sending; it keeps the name as it was, whatever happens to
        // the live record.
        const NewTaskRecord typed = Task_db::new_task;

        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        QVERIFY(fx->waitForRequests("create-task"));
        QVERIFY(idle());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        // A refusal by the service is titled "Uyarı", while the form's own checks use "Bilgi", so
        // the title shows that the request was really made.
        QCOMPARE(Alert::title, "Uyarı");
        QVERIFY(form()->isVisible());
        QVERIFY(!module()->bottomBar()->isVisible());
        QCOMPARE(Task_db::new_task.taskName, typed.taskName);
        QCOMPARE(Task_db::new_task.taskDsc, "Ayrıntılar");
        QCOMPARE(Task_db::new_task.taskDate, "2030-01-9");
        QCOMPARE(Task_db::new_task.taskAssigned, "10106~Burak Aydın");
        QCOMPARE(Task_db::new_task.taskGroup, first.id + "~" + first.name);
        QCOMPARE(Task_db::new_task.taskCC, "10108~Can Kaya");
        // The record alone is not enough: the body is checked too, since it has to be drawn again
        // from what was kept.
        QCOMPARE(bodyText("name_txt"), "Rapor");
        QCOMPARE(bodyText("dsc_txt"), "Ayrıntılar");
        QCOMPARE(bodyText("date_txt"), "2030-01-9");
        QCOMPARE(chipTexts("assigned"), (QStringList{"Burak Aydın", "+ Kişi Ekle"}));
        QCOMPARE(chipTexts("group"), (QStringList{first.name, "+ Grup Ekle"}));
        QCOMPARE(chipTexts("cc"), (QStringList{"Can Kaya", "+ Kişi Ekle"}));
    }

    // Sign-out forgets what the form and its lists showed.
    void signOut()
    {
        openForm();
        typeInto("editName_btn", "Gizli görev");
        pickInto("editAssigned_btn", "10106", "Burak Aydın");
        // The list already holds a person, so it opens without the picker and is itself on screen
        // when the session ends.
        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        QVERIFY(form()->assignedList()->isVisible());
        app->raise("OturumuKapat");
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"Login"}; }));
        QVERIFY(!form()->isVisible());
        QVERIFY(!form()->assignedList()->isVisible());
        QVERIFY(form()->assignedList()->rows().isEmpty());
        QCOMPARE(Task_db::new_task.taskName, "");
        // items() without a position also returns hidden items, and no visibility is asked here: a
        // closed form may not keep the old texts in its labels either.
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            if (auto *label = dynamic_cast<platform::Label *>(item)) {
                QVERIFY(label->text() != "Gizli görev");
                QVERIFY(label->text() != "Burak Aydın");
            }
        }
    }

    // The form and its people list at two sizes: bars, chips flowing onto new lines at the
    // left column.
    void shots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void shots()
    {
        QFETCH(QSize, size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        openForm(size);
        Task_db::new_task.taskName = "Şube toplantısı hazırlığı";
        Task_db::new_task.taskDsc = "Salonun ayarlanması ve katılımcı listesinin çıkarılması.";
        QString people;
        // Nine short names with the numbers 10110 to 10118. With the wide one below that makes ten
        // entries, and the add chip brings the row to eleven.
        for (int i = 0; i < 9; ++i)
            people = Task_db::nameListAdd(people, QString::number(10110 + i), QStringLiteral("Kişi Adı %1").arg(i));
        // A name wider than the row: its chip ends at the margin, the name cut with "...".
        people = Task_db::nameListAdd(people, "10130", wideName());
        Task_db::new_task.taskAssigned = people;
        // The second group has the wide name as well, so the right margin is tested in both bands.
        Task_db::new_task.taskGroup = "3~Eğitim Komisyonu|7~" + wideName();
        form()->reopen();

        const QList<TaskNewList::Chip> chips = body()->chips("assigned");
        QCOMPARE(chips.size(), 11);
        // Index 9 is the wide name, after the nine short ones at 0 to 8.
        QVERIFY(chips.at(9).text.endsWith("..."));
        // Without its three dots the chip's text must be the beginning of the name: cut at the
        // end, not changed.
        QVERIFY(wideName().startsWith(chips.at(9).text.chopped(3)));
        for (const TaskNewList::Chip &c : body()->chips("group"))
            QVERIFY2(c.rect.right() <= App::width - px(10), qPrintable(c.text));
        // The last chip lies lower than the first, so the chips really wrapped; without that the
        // loop below would see only one line.
        QVERIFY(chips.last().rect.y() > chips.first().rect.y());
        // No chip has this height, so the first one counts as the start of a line. After that a
        // changed y marks a new line, whose first chip must stand at the left column, while the
        // others need only keep to the right margin.
        double lineY = -1;
        for (const TaskNewList::Chip &c : chips) {
            QVERIFY(c.rect.right() <= App::width - px(10));
            if (c.rect.y() != lineY) {
                QCOMPARE(c.rect.x(), px(100));
                lineY = c.rect.y();
            }
        }

        QImage img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("tasknew_form_" + tag)).size() > 0);
        const double scale = App::scale;
        QCOMPARE(rgbAt(img, 4, 4), 0x222B37u);                                  // the dark top bar
        // One pixel below the upper edge of the bottom band, where the thin line runs; the next
        // check is halfway down the same band, below the line.
        QCOMPARE(rgbAt(img, App::width / 2, App::height - App::bottom_height + 1), 0x3EB53Au); // green line
        QCOMPARE(rgbAt(img, 4, App::height - App::bottom_height / 2), 0xFFFFFFu);
        // Chip rectangles are in the body's own coordinates and have to be mapped to the scene
        // before the picture is read. The small step inwards, scaled with the size, gets off the
        // corner and onto the chip's fill.
        const QPointF chip = body()->mapToScene(chips.first().rect.topLeft()) + QPointF(3 * scale, 3 * scale);
        QCOMPARE(rgbAt(img, chip.x(), chip.y()), 0xFD9A00u);
        const QList<TaskNewList::Chip> groups = body()->chips("group");
        const QPointF group = body()->mapToScene(groups.first().rect.topLeft()) + QPointF(3 * scale, 3 * scale);
        QCOMPARE(rgbAt(img, group.x(), group.y()), 0xEDF1F2u);

        // With people in the list no picker covers it, so the second picture shows the list
        // itself.
        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("tasknew_people_" + tag)).size() > 0);
        QCOMPARE(rgbAt(img, 4, 4), 0xF6F8F9u); // the light bar of the list
        QCOMPARE(rgbAt(img, App::width / 2, App::height - 4), 0xFFFFFFu);
    }
};

// Gives this file its own main(), so it runs as a program of its own. The class with Q_OBJECT
// stands in a .cpp file, which is why the generated .moc is included after it.
QTEST_MAIN(TestTaskNew)
#include "tst_tasknew.moc"
