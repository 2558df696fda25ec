// The targets of a working plan: the three levels of the targets screen (targets, a target's
// projects, a project's tasks), its filter sheet and the forms it owns, the target forms with
// their changes sent at once, and pictures at two sizes. The plan details do not hold the
// screen yet, so the test holds it where they will, over the working plans screen.

#include "support/AppHarness.h"
#include "support/LayoutCheck.h"
#include "support/Pixels.h"
#include "support/TaskModuleTest.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/WorkingAreaTargetNewList.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "modules/task_manager/screen/WorkingArea.h"
#include "modules/task_manager/screen/WorkingAreaTarget.h"
#include "modules/task_manager/screen/WorkingAreaTargetEdit.h"
#include "modules/task_manager/screen/WorkingAreaTargetNew.h"
#include "modules/task_manager/screen/ProjectNew.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerListClip.h"
#include "screens/dialog/PickerOptions.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/AppScene.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QDateTime>
#include <QtTest>

namespace {

// Shared by the plan record that openTargets puts in the store and by the checks on a target's
// w_name, so that createTarget can tell that a reloaded target took its plan's name from the
// store.
const QString kPlanName = QStringLiteral("Yıllık Çalışma Planı");
// Tasks of a project as the task endpoint writes them: id, creator, name, status, due date.
const QString kTasks = QStringLiteral(R"([["1","10101","Aylık rapor hazırla","0","2030-01-01"],)"
                                      R"(["2","10106","Üye listesini güncelle","2","0000-00-00"]])");

} // namespace

class TestWorkingAreaTarget : public TaskModuleTest {
    Q_OBJECT

    QPointer<WorkingAreaTarget> m_screen;
    QStringList m_messages; // what the screen told its owner

    // The module open on the demo account, the plan set as the plan screens will have loaded
    // it, and the targets screen held and opened with the owner's bottom-bar steps.
    void openTargets(const QString &plan = QStringLiteral("1"), QSize size = QSize(540, 960), bool withTargets = true)
    {
        // The plan argument decides who the user is on the screen. The demo account is 10101,
        // which created plan 1, while plan 2 belongs to 10108. So "1" shows the creator's side and
        // "2" the side of anyone else, with no second sign-in.
        QVERIFY(bootModule(size));
        Task_db::workarea_dict.insert("1", {"1", "10101", kPlanName, "Şubenin bu yılki hedefleri", "2024-03-01"});
        Task_db::workarea_dict.insert("2", {"2", "10108", "Eğitim Planı", "Meslek içi eğitimler", "2024-04-01"});
        Task_db::workarea_list_id = plan;
        // The store is static and outlives the screen, so the list is emptied first. With
        // withTargets false neither branch below fills it, and the screen opens on its notice.
        Task_db::workarea_target_list.clear();
        if (withTargets && plan == "1") {
            // Records are filled by position: id, creator, plan id, name, description and two
            // dates. The second target has no description and no real dates on purpose, which
            // deleteTarget uses to see how the form shows a missing date.
            Task_db::workarea_target_list = {{"1", "10101", "1", "Üye memnuniyeti yüzde 90", "Anket sonuçlarıyla ölçülür",
                                              "2024-04-10", "2024-09-07"},
                                             {"2", "10101", "1", "Yeni üye kaydı", "", "-", "0000-00-00"}};
        } else if (withTargets) {
            // Target 3 and its creator 10108 go with plan 2. The service tests use the same id as
            // a target that the demo account may not change.
            Task_db::workarea_target_list = {{"3", "10108", "2", "Eğitim takvimi", "Dönemin eğitimleri", "2024-04-30",
                                              "2024-07-09"}};
        }
        TaskManager *m = module();
        m_screen = new WorkingAreaTarget;
        // The index is one past the working plans screen, so the new screen lies directly above it
        // and covers it, while children that came later stay on top. With the plans screen at
        // index 3, for example, it goes in at 4.
        m->addChildAt(m_screen, int(m->children().indexOf(m->workingArea())) + 1);
        // Put into the hidden state first, so that initialize() below opens it the way an owner
        // would. The listener is added after this, so closing here leaves no message in the list.
        m_screen->disposeTemporarily();
        // Plays the owner's part. Each message is recorded, but just the two about the bottom menu
        // have an effect; "WorkingAreaTargetBack", for one, is noted and the screen stays open,
        // which lets a test go on after it. The cast relies on ListRow::DATA being sent with a
        // DataEvent.
        m_screen->addEventListener(ListRow::DATA, [this, m](platform::Event &e) {
            const QString message = static_cast<platform::DataEvent &>(e).data;
            m_messages << message;
            if (message == QLatin1String("HideBottomMenu"))
                m->bottomBar()->disposeTemporarily();
            else if (message == QLatin1String("ShowBottomMenu"))
                m->bottomBar()->initialize();
        });
        // Cleared before the screen opens, so a message sent by initialize() would count.
        // createTarget compares the whole list with "HideBottomMenu" alone after its first tap,
        // which holds only while opening sends nothing.
        m_messages.clear();
        m_screen->initialize();
        QVERIFY(m_screen->isVisible());
    }
    // Opens the target of row index (tapped at x) at the target level and waits for its projects.
    void openTarget(int index, double x = px(200))
    {
        // Counting first makes the wait hold for a second or third load in the same test. When
        // filters() opens its second target, one request is already logged, so it waits for two; a
        // plain wait for one would pass at once on the old request.
        const int before = int(fx->requests("get-target-project").size());
        tapRowUnder(m_screen->targetList(), index, x);
        QVERIFY(fx->waitForRequests("get-target-project", before + 1));
        QVERIFY(idle());
    }
    // Looks through the whole scene and keeps the visible rows that lie under the given list, so
    // rows of other lists and hidden rows are left out. Items that are not a ListRow cast to null
    // and add 0.
    int rowsShown(ListLoader *list) const
    {
        int n = 0;
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *row = dynamic_cast<ListRow *>(item);
            n += row && row->isVisible() && list->isAncestorOf(row);
        }
        return n;
    }
    // Reads a label of whichever target form is open: the new form and the edit form both show
    // their fields in a WorkingAreaTargetNewList row, and hidden rows are passed over. Hidden
    // labels are skipped too, so a prompt and the text that replaces it are told apart by name. A
    // label that is not found gives an empty string, which a comparison with "" would accept.
    QString bodyText(const QString &name) const
    {
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *row = dynamic_cast<WorkingAreaTargetNewList *>(item);
            if (!row || !row->isVisible())
                continue;
            QList<platform::Label *> labels;
            labelsUnder(row, labels);
            for (platform::Label *l : labels)
                if (l->name() == name && l->isVisible())
                    return l->text();
        }
        return QString();
    }
    // Goes the user's way: the band opens the input dialog, setText replaces whatever the dialog
    // was filled with, and "yes_btn" confirms. An empty text is therefore a real entry and clears
    // the field, as editTarget needs. The alert's button has the same name, so tests close an open
    // alert with closeAlert before typing.
    void typeText(const QString &band, const QString &text)
    {
        QVERIFY(app->stage().tapNamed(band));
        QVERIFY(inputDialog()->isVisible());
        inputDialog()->field()->setText(text);
        QVERIFY(app->stage().tapNamed("yes_btn"));
    }
    // Picks entry (from 1) of the open filter sheet, whose labels it returns.
    QStringList chooseFilter(int entry)
    {
        const QStringList shown = PickerOptions::ARRAY_DATA;
        // QVERIFY returns without a value and cannot be used in a function that returns a list. A
        // sheet that does not open is told by an empty list instead, which callers compare with
        // the expected labels or check with isEmpty().
        if (!app->stage().tapNamed("filter_btn") || !AppScene::PICKER_LIST->isVisible())
            return {};
        // Read after the sheet has opened, since the options are one static list that is filled
        // for the sheet on show. That is how filters() can tell project labels from task labels.
        const QStringList labels = PickerOptions::ARRAY_DATA;
        // Entries are counted from 1 here but named from 0 in the sheet: entry 4 is the clip with
        // suffix "3", and the filter then reads "3"; entry 2 gives "1".
        app->stage().tapNamed(PickerListClip::PREFIX + QString::number(entry - 1));
        app->stage().tapNamed(QStringLiteral("tamam_btn"));
        Q_UNUSED(shown);
        return labels;
    }
    void closeAlert()
    {
        // The check comes first so that the tap on "yes_btn" cannot land on the input dialog's
        // button of the same name when no alert is open.
        QVERIFY(alertDialog()->isOpen());
        QVERIFY(app->stage().tapNamed("yes_btn"));
    }

private slots:
    void init()
    {
        // Runs before each test function and before each data row. The service is started afresh
        // each time, so targets made or deleted by one row do not change the ids or counts another
        // row expects. The test object itself lives on, which is why the messages are cleared by
        // hand.
        QVERIFY(startService());
        m_messages.clear();
    }
    void cleanup()
    {
        // Qt Test calls this after each row even when a check has returned early from the test, so
        // the service and the module are not left running for the next one.
        stopAll();
    }

    // The plan's creator gets the "+" and the row icons, anyone else the issue dates; a tap on
    // a row opens the target's projects for both, with the "+" shown to all; back returns.
    void targetLevel_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<bool>("withTargets");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("project"); // the first target's first project
        QTest::newRow("plan creator") << "1" << true << "" << "1";
        QTest::newRow("another's plan") << "2" << true << "" << "3";
        // An empty plan has two notices, because only its creator can add a target. The project
        // column stays empty here, as the test returns before it opens a target.
        QTest::newRow("creator, no targets") << "1" << false << WorkingAreaTarget::NO_TARGET_ADD << "";
        QTest::newRow("another's, no targets") << "2" << false << WorkingAreaTarget::NO_TARGET << "";
    }
    void targetLevel()
    {
        QFETCH(QString, plan);
        QFETCH(bool, withTargets);
        QFETCH(QString, notice);
        QFETCH(QString, project);
        openTargets(plan, QSize(540, 960), withTargets);
        const bool creator = plan == "1";
        QCOMPARE(m_screen->title(), "Hedefler");
        QCOMPARE(m_screen->plusShown(), creator);
        QCOMPARE(m_screen->noticeShown(), notice);
        // The screen draws the targets that the store already holds; opening it sends no request.
        // The reload comes later, after a target was created, changed or deleted.
        QVERIFY(fx->requests("details-workingarea").isEmpty());
        if (!withTargets)
            return;
        // findVisible gives a pointer, so it is turned into a bool to be compared with creator.
        // The two icons and the arrow exclude each other: a creator's row has no arrow, and
        // another user's row has no icons.
        QCOMPARE(bool(app->stage().findVisible("target_edit_btn")), creator);
        QCOMPARE(bool(app->stage().findVisible("target_project_btn")), creator);
        QCOMPARE(bool(app->stage().findVisible("arrow_icon")), !creator);

        // The screen's taps stay with it: the plan screens beneath never hear them.
        int heard = 0;
        // A touch that the screen lets through would bubble up to the module, which is its parent.
        // The listener is added just before the tap on the row, so a count above 0 means that this
        // tap went on to the module.
        module()->addEventListener(platform::TouchEvent::END, [&heard](platform::Event &) { ++heard; });
        // The creator's projects icon opens the projects, as the name does.
        openTarget(0, creator ? App::width - px(135) : px(200));
        QCOMPARE(heard, 0);
        QCOMPARE(fx->lastRequest("get-target-project").value("target-id"), Task_db::workarea_target_list[0].id);
        // Keys are compared as an ordered list, so a missing key, an extra one or a changed order
        // fails the test.
        QCOMPARE(sentKeys(fx->lastRequest("get-target-project")), (QStringList{"do", "target-id", "zone"}));
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_PROJECTS);
        QCOMPARE(m_screen->title(), "Hedefe Bağlı Projeler");
        QVERIFY(app->stage().findVisible("targetProjectBack_btn"));
        QVERIFY(app->stage().findVisible("filter_btn"));
        // Checked for both kinds of user: at the project level the "+" makes a project, and it
        // does not depend on who created the plan.
        QVERIFY(m_screen->plusShown());
        QCOMPARE(m_screen->shownProjects(), QStringList{project});
        QVERIFY(!m_screen->targetList()->isVisible());

        QVERIFY(app->stage().tapNamed("targetProjectBack_btn"));
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TARGETS);
        QCOMPARE(m_screen->title(), "Hedefler");
        QVERIFY(!app->stage().findVisible("filter_btn"));
        QVERIFY(m_screen->targetList()->isVisible());
        QCOMPARE(m_screen->plusShown(), creator);
        // This is the whole exchange with the owner over opening the projects and going back: one
        // message. A second "ShowBottomMenu", or a "HideBottomMenu" in between, would fail here.
        QCOMPARE(m_messages, QStringList{"ShowBottomMenu"});
        // The back button has its own name at each level. At the target level it leaves the
        // screen, which the screen cannot do alone, so it tells its owner. The owner in this test
        // does nothing on that message, and the steps below go on with the open screen.
        QVERIFY(app->stage().tapNamed("workingTargetBack_btn"));
        QCOMPARE(m_messages.last(), "WorkingAreaTargetBack");

        // Hidden, it forgets the open target and opens at the target level again.
        openTarget(0);
        // Closed while a target's projects are open, the case where an old level could survive.
        // The id must be gone from the store as soon as the screen is hidden, before it opens
        // again.
        m_screen->disposeTemporarily();
        QCOMPARE(Task_db::target_list_id, "");
        m_screen->initialize();
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TARGETS);
        QVERIFY(app->stage().findVisible("workingTargetBack_btn"));
        QVERIFY(!m_screen->projectList()->isVisible());
    }

    // The new form starts today; a name is asked first; the answer counts only as an id (blanks
    // around it allowed), which closes the form and reloads the targets; anything else keeps
    // the form open with its record and the bottom bar hidden.
    void createTarget_data()
    {
        QTest::addColumn<QString>("answer"); // "-" for the stand-in's own
        QTest::addColumn<bool>("created");
        QTest::newRow("stand-in") << "-" << true;
        QTest::newRow("id with blanks") << " 42 " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("r=x") << "r=x" << false;
    }
    void createTarget()
    {
        QFETCH(QString, answer);
        QFETCH(bool, created);
        const QDate today = QDate::currentDate();
        // The clock is held at 10:00 of the real day, with the date copied into the source. The
        // form's date and the date compared with it then stay the same even when the test runs
        // across midnight.
        platform::Clock::setSource([today] { return QDateTime(today, QTime(10, 0)).toMSecsSinceEpoch(); });
        openTargets();
        if (answer != "-")
            this->answer("create-target-new", answer);
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QCOMPARE(m_messages, QStringList{"HideBottomMenu"});
        QVERIFY(m_screen->newForm()->isVisible());
        const QString todayText = TaskNew::dateText(today);
        QCOMPARE(bodyText("date_txt"), todayText);
        QCOMPARE(bodyText("name_txt"), "Hedefin İsmini Yaz");
        QCOMPARE(bodyText("placeholder_txt"), "Hedefe Açıklama Ekle");

        // The band shows "Hedefin İsmini Yaz" at this point. That prompt must not be taken for a
        // name, so the first try is refused although the band has text in it.
        QVERIFY(app->stage().tapNamed("targetNew_btn"));
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, "Lütfen bir hedef adı yazın.");
        closeAlert();
        // Blanks alone are no name: the band keeps its prompt and the form refuses them.
        typeText("editName_btn", "   ");
        QCOMPARE(bodyText("name_txt"), "Hedefin İsmini Yaz");
        QVERIFY(app->stage().tapNamed("targetNew_btn"));
        QCOMPARE(Alert::msg, "Lütfen bir hedef adı yazın.");
        closeAlert();
        // Covers both refused tries at once: the name is checked in the form, before anything goes
        // to the service.
        QVERIFY(fx->requests("create-target-new").isEmpty());

        typeText("editName_btn", "Üye eğitimleri");
        typeText("editDsc_btn", "Yılda dört eğitim");
        QCOMPARE(bodyText("name_txt"), "Üye eğitimleri");
        QVERIFY(app->stage().tapNamed("targetNew_btn"));
        QVERIFY(fx->waitForRequests("create-target-new"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("create-target-new");
        QCOMPARE(sentKeys(sent), (QStringList{"do", "target-name", "created-id", "created-name", "dsc", "due-date", "assigner",
                                          "working-id", "zone"}));
        QCOMPARE(sent.value("target-name"), "Üye eğitimleri");
        QCOMPARE(sent.value("due-date"), todayText);
        QCOMPARE(sent.value("working-id"), "1");
        QCOMPARE(sent.value("created-id"), "10101");
        // The result is told in an alert that may open a little after the answer was handled, so
        // it is waited for and not just checked.
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        // For an empty answer and for "r=x" nothing may be lost. The form, its record in
        // Task_db::new_target and the hidden bottom bar stay as they were, "ShowBottomMenu" is not
        // sent, and the plan is not loaded again.
        if (!created) {
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, WorkingAreaTarget::TARGET_FAILED);
            closeAlert();
            QVERIFY(m_screen->newForm()->isVisible());
            QVERIFY(!module()->bottomBar()->isVisible());
            QCOMPARE(Task_db::new_target.targetName, "Üye eğitimleri");
            QCOMPARE(Task_db::new_target.dsc, "Yılda dört eğitim");
            QCOMPARE(m_messages, QStringList{"HideBottomMenu"});
            QVERIFY(fx->requests("details-workingarea").isEmpty());
            return;
        }
        QCOMPARE(Alert::msg, WorkingAreaTarget::TARGET_CREATED);
        // The new target is not added to the list by hand: the plan is loaded again and the list
        // comes from that answer.
        QVERIFY(fx->waitForRequests("details-workingarea"));
        QVERIFY(idle());
        QCOMPARE(sentKeys(fx->lastRequest("details-workingarea")), (QStringList{"do", "working-area-id", "zone"}));
        QVERIFY(!m_screen->newForm()->isVisible());
        QVERIFY(module()->bottomBar()->isVisible());
        QCOMPARE(m_messages, (QStringList{"HideBottomMenu", "ShowBottomMenu"}));
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TARGETS);
        if (answer == "-") {
            // The new target, with its plan's name from the store.
            const TaskWorkareaTargetRecord last = Task_db::workarea_target_list.last();
            QCOMPARE(last.name, "Üye eğitimleri");
            QCOMPARE(Task_db::target_dict.value(last.id).w_name, kPlanName);
            // The form sent TaskNew::dateText(today), while the reloaded date is compared with a
            // two-digit month and day. editTarget shows the difference: "2030-03-5" is sent and
            // "2030-03-05" comes back.
            QCOMPARE(Task_db::targetDate(last.id), today.toString("yyyy-MM-dd"));
            // The two targets the plan began with and the new one.
            QCOMPARE(rowsShown(m_screen->targetList()), 3);
        }
    }

    // The edit form: each change is sent at once and taken on "r=s"; an empty name is never
    // sent; a refused change keeps what was typed for the next try; one date picker at a time.
    void editTarget()
    {
        openTargets();
        // openTargets fills the plan's list but not target_dict, so the record is added here
        // before the form opens. Its order differs from the list's: id, plan id, plan name,
        // creator, name, description and the two dates. The last one, 2024-09-07, is the date the
        // form shows.
        Task_db::target_dict.insert("1", {"1", "1", kPlanName, "10101", "Üye memnuniyeti yüzde 90",
                                          "Anket sonuçlarıyla ölçülür", "2024-04-10", "2024-09-07"});
        // The icons stand in columns of px(90) counted from the right edge. px(45) is the middle
        // of the last one, the edit icon; px(135), used in targetLevel, is the middle of the one
        // before it, the projects icon.
        tapRowUnder(m_screen->targetList(), 0, App::width - px(45));
        QCOMPARE(m_messages, QStringList{"HideBottomMenu"});
        QVERIFY(m_screen->editForm()->isVisible());
        // The form lies over the target level and is no level of its own, so closing it needs no
        // step back.
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TARGETS);
        QCOMPARE(Task_db::target_edit_id, "1");
        QCOMPARE(bodyText("name_txt"), "Üye memnuniyeti yüzde 90");
        QCOMPARE(bodyText("date_txt"), "2024-09-07");
        QCOMPARE(bodyText("dsc_txt"), "Anket sonuçlarıyla ölçülür");

        typeText("editName_btn", "");
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, WorkingAreaTargetEdit::NAME_EMPTY);
        closeAlert();
        // Waiting before the check gives a request sent by mistake the time to appear in the log;
        // checked at once, the log could be empty just because it was too early.
        QVERIFY(idle());
        QVERIFY(fx->requests("update-target-name").isEmpty());

        typeText("editName_btn", "Memnuniyet anketi");
        QVERIFY(fx->waitForRequests("update-target-name"));
        QVERIFY(idle());
        QCOMPARE(sentKeys(fx->lastRequest("update-target-name")), (QStringList{"do", "id", "name", "zone"}));
        QCOMPARE(fx->lastRequest("update-target-name").value("id"), "1");
        // The change must reach three places: the form's own copy, the target's record in the
        // store and the label on show.
        QCOMPARE(Task_db::target_edit_name, "Memnuniyet anketi");
        QCOMPARE(Task_db::targetName("1"), "Memnuniyet anketi");
        QCOMPARE(bodyText("name_txt"), "Memnuniyet anketi");

        // Unlike the name, a description may be emptied. It is sent as an empty text, and the band
        // goes back to its prompt.
        typeText("editDsc_btn", "");
        QVERIFY(fx->waitForRequests("update-target-dsc"));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("update-target-dsc").value("dsc"), "");
        QCOMPARE(Task_db::targetDsc("1"), "");
        QCOMPARE(bodyText("placeholder_txt"), "Hedefe Açıklama Ekle");

        QVERIFY(app->stage().tapNamed("editDate_btn"));
        // The second tap comes while the picker is still open and must not ask for another one.
        // The one picker starts at the target's stored date.
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QCOMPARE(AppHarness::picker().requests().size(), 1);
        QCOMPARE(AppHarness::picker().requests().last().date, QDate(2024, 9, 7));
        QVERIFY(AppHarness::picker().chooseDate(QDate(2030, 3, 5)));
        QVERIFY(fx->waitForRequests("update-target-date"));
        QVERIFY(idle());
        QCOMPARE(sentKeys(fx->lastRequest("update-target-date")), (QStringList{"do", "id", "date", "zone"}));
        // The month has two digits and the day has none added: 5 March 2030 goes out as
        // "2030-03-5". The store keeps that text until the plan is loaded again.
        QCOMPARE(fx->lastRequest("update-target-date").value("date"), "2030-03-5");
        QCOMPARE(Task_db::targetDate("1"), "2030-03-5");
        QCOMPARE(bodyText("date_txt"), "2030-03-5");

        // Refused: the alert, then the dialog again with the typed text.
        answer("update-target-dsc", "r=x");
        typeText("editDsc_btn", "Üç ayda bir ölçülür");
        // The emptied description was the first request of this action, so the refused one is the
        // second.
        QVERIFY(fx->waitForRequests("update-target-dsc", 2));
        QVERIFY(idle());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::msg, WorkingAreaTargetEdit::DSC_FAILED);
        closeAlert();
        // Once the alert is closed, the dialog is back with the refused text, while the store
        // still holds the last accepted value, the empty description. Leaving with "no_btn" drops
        // the typed text.
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(inputDialog()->field()->text(), "Üç ayda bir ölçülür");
        QCOMPARE(Task_db::targetDsc("1"), "");
        QVERIFY(app->stage().tapNamed("no_btn"));

        // Closing reloads the plan's targets.
        QVERIFY(app->stage().tapNamed("targetNewBack_btn"));
        QVERIFY(!m_screen->editForm()->isVisible());
        QVERIFY(fx->waitForRequests("details-workingarea"));
        QVERIFY(idle());
        QCOMPARE(m_messages, (QStringList{"HideBottomMenu", "ShowBottomMenu"}));
        // The list has been replaced by the service's answer by now, so this shows that the
        // service kept the new name and not merely that the form put it in the store.
        QCOMPARE(Task_db::workarea_target_list.first().name, "Memnuniyet anketi");
        // As the service writes it.
        QCOMPARE(Task_db::targetDate("1"), "2030-03-05");
    }

    // A deletion asks first, then closes the form and loads the targets without it; a refused
    // one keeps the form.
    void deleteTarget_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("deleted") << false;
        QTest::newRow("refused") << true;
    }
    void deleteTarget()
    {
        QFETCH(bool, refused);
        openTargets();
        if (refused)
            answer("delete-target", "r=x");
        // Row 1 is target 2, the one with no real dates.
        tapRowUnder(m_screen->targetList(), 1, App::width - px(45));
        QVERIFY(m_screen->editForm()->isVisible());
        // The store's date for none, as it is.
        QCOMPARE(bodyText("date_txt"), "-");
        // The delete button only asks. The request goes out after "yes_btn" in the alert, and the
        // result is then told in an alert as well, so the same dialog is used twice.
        QVERIFY(app->stage().tapNamed("targetEditDelete_btn"));
        QCOMPARE(Alert::msg, "Hedefi silmek istediğine emin misin?");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-target"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("delete-target");
        QCOMPARE(sentKeys(sent), (QStringList{"do", "id", "members", "zone"}));
        QCOMPARE(sent.value("id"), "2");
        // The request carries the user's own id as "members". serviceRefuses shows that the
        // service turns the deletion down when another id stands there.
        QCOMPARE(sent.value("members"), "10101");
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        if (refused) {
            QCOMPARE(Alert::msg, WorkingAreaTargetEdit::DELETE_FAILED);
            closeAlert();
            QVERIFY(m_screen->editForm()->isVisible());
            QCOMPARE(m_messages, QStringList{"HideBottomMenu"});
            return;
        }
        QVERIFY(fx->waitForRequests("details-workingarea"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, "Hedef başarıyla silindi.");
        QVERIFY(!m_screen->editForm()->isVisible());
        QCOMPARE(Task_db::workarea_target_list.size(), 1);
        QCOMPARE(Task_db::workarea_target_list.first().id, "1");
        QCOMPARE(m_messages, (QStringList{"HideBottomMenu", "ShowBottomMenu"}));
    }

    // The project filter stays when another target opens; each task list starts unfiltered;
    // the sheet names projects at the project level and tasks at the task level.
    void filters()
    {
        openTargets();
        // A set reply is given whatever project is asked for, so these two tasks appear under
        // project 4 below.
        answer("project-task-list", kTasks);
        openTarget(0);
        QCOMPARE(chooseFilter(4), WorkingAreaTarget::PROJECT_FILTER_LABELS);
        QCOMPARE(m_screen->projectFilter(), "3");
        QCOMPARE(m_screen->shownProjects(), QStringList{});
        QCOMPARE(m_screen->noticeShown(), WorkingAreaTarget::NO_PROJECT);
        // Still the one request from opening the target: choosing a filter sorts out the projects
        // already loaded and sends nothing.
        QCOMPARE(fx->requests("get-target-project").size(), 1);

        QVERIFY(app->stage().tapNamed("targetProjectBack_btn"));
        openTarget(1);
        QCOMPARE(m_screen->projectFilter(), "3");
        QCOMPARE(m_screen->shownProjects(), QStringList{});
        // The store keeps two lists. project_full_list holds what the service sent, here the one
        // project of target 2, and the filter decides what is shown of it. So nothing is shown
        // although a project was loaded, and entry 2 below brings it out with no new request.
        QCOMPARE(Task_db::project_full_list.size(), 1);
        QCOMPARE(chooseFilter(2), WorkingAreaTarget::PROJECT_FILTER_LABELS);
        QCOMPARE(m_screen->shownProjects(), QStringList{"4"});
        QCOMPARE(Task_db::project_list.size(), 1);

        tapRowUnder(m_screen->projectList(), 0, px(200));
        QVERIFY(fx->waitForRequests("project-task-list"));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("project-task-list").value("project-id"), "4");
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TASKS);
        QCOMPARE(m_screen->title(), "Projeye Bağlı Görevler");
        QCOMPARE(m_screen->taskFilter(), "4");
        // The first row of the task list is the project itself and the tasks follow, so two tasks
        // make three rows. The notice is judged by the tasks and not by the rows.
        QCOMPARE(m_screen->taskRows().size(), 3);
        QCOMPARE(m_screen->taskRows().first().id, "4");
        QCOMPARE(m_screen->noticeShown(), "");
        QCOMPARE(chooseFilter(4), MyTask::FILTER_LABELS);
        QCOMPARE(m_screen->taskFilter(), "3");
        // Neither of the two tasks passes entry 4, so the project row is left alone. The list
        // stays visible for that row, with the notice shown at the same time.
        QCOMPARE(m_screen->taskRows().size(), 1);
        QCOMPARE(m_screen->noticeShown(), WorkingAreaTarget::NO_TASK);
        QVERIFY(m_screen->taskList()->isVisible());

        // Back to the projects, loaded again under the filter as chosen.
        QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));
        // The third load: one for each target opened and one for this step back.
        QVERIFY(fx->waitForRequests("get-target-project", 3));
        QVERIFY(idle());
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_PROJECTS);
        QCOMPARE(m_screen->projectFilter(), "1");
        tapRowUnder(m_screen->projectList(), 0, px(200));
        QVERIFY(fx->waitForRequests("project-task-list", 2));
        QVERIFY(idle());
        // The task filter was left at "3" in the earlier visit and is "4" again for the new list,
        // while the project filter was kept through the same steps.
        QCOMPARE(m_screen->taskFilter(), "4");
    }

    // A project made at a target's projects starts with that target, brings the filter back to
    // all and shows after the projects are loaded again; a refused task keeps its form's text.
    void createInTarget()
    {
        openTargets();
        openTarget(0);
        // A filter that hides the target's project is chosen first. Without it, the return to "4"
        // after the creation could not be told from a filter that was never touched.
        QVERIFY(!chooseFilter(4).isEmpty());
        QCOMPARE(m_screen->projectFilter(), "3");
        m_messages.clear();
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QVERIFY(m_screen->projectForm()->isVisible());
        // A reference is held as the id, a tilde and the name. The form starts with the target
        // whose projects are open, and the same text is sent as "assigneeWorking" below.
        QCOMPARE(Task_db::new_project.projectTarget, "1~" + Task_db::targetName("1"));
        typeText("editName_btn", "Saha Denetimi");
        QVERIFY(app->stage().tapNamed("projectNew_btn"));
        QVERIFY(fx->waitForRequests("create-project-new"));
        // Two loads in all: one from opening the target and one after the project was made.
        QVERIFY(fx->waitForRequests("get-target-project", 2));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("create-project-new").value("assigneeWorking"), "1~" + Task_db::targetName("1"));
        QCOMPARE(Alert::msg, "Yeni proje başarıyla oluşturuldu.");
        closeAlert();
        QVERIFY(!m_screen->projectForm()->isVisible());
        QCOMPARE(m_messages, (QStringList{"HideBottomMenu", "ShowBottomMenu"}));
        QCOMPARE(m_screen->projectFilter(), "4");
        // The target's first project and the new one. Both can be seen because the filter went
        // back to "4" before the list was drawn.
        QCOMPARE(m_screen->shownProjects().size(), 2);
        QVERIFY(std::any_of(m_screen->shownProjects().begin(), m_screen->shownProjects().end(),
                            [](const QString &id) { return Task_db::projectName(id) == "Saha Denetimi"; }));

        answer("project-task-list", kTasks);
        answer("create-task", "r=x");
        tapRowUnder(m_screen->projectList(), 0, px(200));
        QVERIFY(fx->waitForRequests("project-task-list"));
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        typeText("editName_btn", "Saha ziyareti");
        // The assignee is written straight into the form's record, as id, tilde and name, so the
        // test does not go through the picker for people.
        Task_db::new_task.taskAssigned = "10106~Burak Aydın";
        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        QVERIFY(fx->waitForRequests("create-task"));
        QVERIFY(idle());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::msg, WorkingAreaTarget::TASK_FAILED);
        closeAlert();
        QVERIFY(m_screen->taskForm()->isVisible());
        QVERIFY(!module()->bottomBar()->isVisible());
        QCOMPARE(Task_db::new_task.taskName, "Saha ziyareti");
        // Still the load from opening the project. A refused task must not bring the list in
        // again, and the form keeps its text for another try.
        QCOMPARE(fx->requests("project-task-list").size(), 1);
    }

    // How a target's projects read: the seventh field is the project's target; an empty
    // answer is no projects; a refusal or an answer that is no JSON goes back to the targets.
    void projectAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("notice");
        // The rows name target 7 although target 1 is the one opened. This shows that a project's
        // target is read from its seventh field and not taken from the screen.
        QTest::newRow("row of target 7")
            << R"([["77","10106","Saha","","0","0000-00-00","7"]])" << QStringList{"77"} << "";
        // The service may also send an object of rows. Its key, 5 here, is not the project's id;
        // the id is the row's first field, 78.
        QTest::newRow("object of rows")
            << R"({"5":["78","10106","Arşiv","","1","2024-01-02","7"]})" << QStringList{"78"} << "";
        // An empty answer and JSON null both mean a target without projects and show the notice.
        // The two rows after them are failures and expect no notice, as the screen goes back to
        // the targets.
        QTest::newRow("empty") << "" << QStringList{} << WorkingAreaTarget::NO_PROJECT;
        QTest::newRow("JSON null") << "null" << QStringList{} << WorkingAreaTarget::NO_PROJECT;
        QTest::newRow("r=x") << "r=x" << QStringList{} << "";
        QTest::newRow("no JSON") << "<html>" << QStringList{} << "";
    }
    void projectAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        QFETCH(QString, notice);
        openTargets();
        this->answer("get-target-project", answer);
        openTarget(0);
        // Worked out from the answer, since an empty list is expected for failures and for targets
        // without projects alike and cannot tell the two apart.
        const bool failed = answer == "r=x" || answer == "<html>";
        if (failed) {
            QCOMPARE(Alert::msg, WorkingAreaTarget::PROJECTS_FAILED);
            QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TARGETS);
            QVERIFY(m_screen->targetList()->isVisible());
            QCOMPARE(m_messages, QStringList{"ShowBottomMenu"});
            return;
        }
        QCOMPARE(m_screen->shownProjects(), shown);
        QCOMPARE(m_screen->noticeShown(), notice);
        // The filter still stands at its start value, which holds nothing back, so the full list
        // and the shown list have the same length.
        QCOMPARE(Task_db::project_full_list.size(), shown.size());
        for (const QString &id : shown) {
            QCOMPARE(Task_db::projectTargetId(id), "7");
            QCOMPARE(Task_db::project_dict.value(id).working_area, "7");
        }
        // Row 77 came with the date "0000-00-00", which the store gives back as "-".
        if (shown == QStringList{"77"})
            QCOMPARE(Task_db::projectDate("77"), "-");
    }

    // A project's tasks answered with JSON null: the task level with the project row alone.
    void nullTasks()
    {
        openTargets();
        answer("project-task-list", "null");
        openTarget(0);
        tapRowUnder(m_screen->projectList(), 0, px(200));
        QVERIFY(fx->waitForRequests("project-task-list"));
        QVERIFY(idle());
        // JSON null counts as an answer without tasks and not as a failure, so no alert opens and
        // the level is reached.
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TASKS);
        QCOMPARE(m_screen->taskRows().size(), 1);
        QCOMPARE(m_screen->noticeShown(), WorkingAreaTarget::NO_TASK);
    }

    // At the task level: the project row sends its creator to the settings and tells anyone
    // else no; a task row opens the details; a created task loads the list again; the settings'
    // calls redraw from the store or go back to the projects.
    void taskLevel()
    {
        openTargets();
        answer("project-task-list", kTasks);
        openTarget(0);
        m_messages.clear();
        tapRowUnder(m_screen->projectList(), 0, px(200));
        QVERIFY(fx->waitForRequests("project-task-list"));
        QVERIFY(idle());
        // Row 0 is the project row, so the tasks start at 1 and taskRows()[1] is the first of
        // them. Project 1 was created by the demo account, which is why this tap leads to the
        // settings.
        tapRowUnder(m_screen->taskList(), 0, px(200));
        QCOMPARE(m_messages, QStringList{"EditProject"});
        tapRowUnder(m_screen->taskList(), 1, px(200));
        QCOMPARE(m_messages.last(), "showDetails");
        QCOMPARE(Task_db::task_id, m_screen->taskRows()[1].id);

        // Another's project.
        Task_db::project_dict["1"].createdBy = "10106";
        // Just the creator in the store was changed, with nothing loaded or redrawn since. The
        // right to edit is therefore judged at the moment of the tap.
        tapRowUnder(m_screen->taskList(), 0, px(200));
        QCOMPARE(Alert::msg, "Proje düzenlemeye yetkiniz bulunmamaktadır.");
        closeAlert();

        // Redrawn from the store, nothing sent.
        Task_db::project_dict["1"].name = "Yeni proje adı";
        // The screen must fetch the name from the store again here; the count below shows that it
        // does so without asking for the tasks a second time.
        m_screen->refreshUpdate();
        QVERIFY(idle());
        QCOMPARE(m_screen->taskRows().first().name, "Yeni proje adı");
        QCOMPARE(fx->requests("project-task-list").size(), 1);

        // A new task goes into the shown project.
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QVERIFY(m_screen->taskForm()->isVisible());
        typeText("editName_btn", "Saha ziyareti");
        Task_db::new_task.taskAssigned = "10106~Burak Aydın";
        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        QVERIFY(fx->waitForRequests("create-task"));
        QCOMPARE(fx->lastRequest("create-task").value("project-id"), "1");
        QCOMPARE(fx->lastRequest("create-task").value("parent-task-id"), "0");
        QVERIFY(fx->waitForRequests("project-task-list", 2));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, WorkingAreaTarget::TASK_CREATED);
        QVERIFY(!m_screen->taskForm()->isVisible());
        // The list already holds "EditProject" and "showDetails" from the steps above, so just the
        // last two messages, from opening and closing the form, are compared.
        QCOMPARE(m_messages.mid(m_messages.size() - 2), (QStringList{"HideBottomMenu", "ShowBottomMenu"}));
        closeAlert();

        // Goes back a level and loads the target's projects again, so the project list is not
        // drawn from what was loaded before.
        m_screen->deleteUpdate();
        QVERIFY(fx->waitForRequests("get-target-project", 2));
        QVERIFY(idle());
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_PROJECTS);
        QVERIFY(m_screen->projectList()->isVisible());
        QVERIFY(!m_screen->taskList()->isVisible());
    }

    // Sign-out forgets the levels, the answers and the filters; the store's plan goes with it.
    void signOut()
    {
        openTargets();
        answer("project-task-list", kTasks);
        openTarget(0);
        // The filter is moved away from "4" and the deepest level is opened, so that the values
        // checked after signing out differ from those before it. Project 1 passes this entry and
        // can still be tapped.
        QVERIFY(!chooseFilter(3).isEmpty());
        tapRowUnder(m_screen->projectList(), 0, px(200));
        QVERIFY(fx->waitForRequests("project-task-list"));
        QVERIFY(idle());
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TASKS);
        // The module is closed first and the sign-out follows, so the levels have to be reset on a
        // screen that is already hidden.
        app->raise("GorevClose");
        app->raise("OturumuKapat");
        QCOMPARE(m_screen->level(), WorkingAreaTarget::LEVEL_TARGETS);
        QCOMPARE(m_screen->title(), "Hedefler");
        QCOMPARE(m_screen->projectFilter(), "4");
        QVERIFY(m_screen->taskRows().isEmpty());
        QVERIFY(m_screen->shownProjects().isEmpty());
        QVERIFY(!m_screen->taskList()->isVisible());
        QVERIFY(!m_screen->plusShown());
        QCOMPARE(Task_db::target_list_id, "");
        QCOMPARE(Task_db::workarea_list_id, "");
        QVERIFY(Task_db::workarea_target_list.isEmpty());
    }

    // The service acts only for the target's or the plan's creator, and only on sound values.
    void serviceRefuses_data()
    {
        // Each row gives the request as a flat list of keys and values in turn. The requests go to
        // the service directly, without the forms, whose own checks would stop some of them, such
        // as a name of blanks.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("delete another's target") << "delete-target" << QStringList{"id", "3", "members", "10101"} << "r=x";
        QTest::newRow("delete in another's name") << "delete-target" << QStringList{"id", "1", "members", "10106"}
                                                  << "r=x";
        QTest::newRow("rename another's target") << "update-target-name" << QStringList{"id", "3", "name", "X"} << "r=x";
        QTest::newRow("rename to blanks") << "update-target-name" << QStringList{"id", "1", "name", "  "} << "r=x";
        // The date has the right form but February 2024 ends on the 29th. The row after it shows
        // that a day without a leading zero is accepted.
        QTest::newRow("a day that is none") << "update-target-date" << QStringList{"id", "1", "date", "2024-02-30"}
                                            << "r=x";
        QTest::newRow("a date") << "update-target-date" << QStringList{"id", "1", "date", "2030-03-5"} << "r=s";
        QTest::newRow("projects of no target") << "get-target-project" << QStringList{"target-id", "99"} << "r=x";
        // A request that is accepted as it stands. The rows below copy it and change one value
        // each, by its place: 1 is the name, 3 the creator, 5 the date and 7 the plan. A refusal
        // then has one cause.
        const QStringList create{"target-name", "Yeni", "created-id", "10101", "due-date", "2030-01-1", "working-id", "1"};
        // The answer to a creation is the new target's id. Targets 1 to 3 exist already, so it is
        // 4, and it stays 4 in any order of the rows because the service starts afresh for each.
        QTest::newRow("a target") << "create-target-new" << create << "4";
        QTest::newRow("an empty description") << "update-target-dsc" << QStringList{"id", "1"} << "r=s";
        QStringList unnamed = create;
        unnamed[1] = " ";
        QTest::newRow("a target without a name") << "create-target-new" << unnamed << "r=x";
        QStringList other = create;
        other[3] = "10106";
        QTest::newRow("a target in another's name") << "create-target-new" << other << "r=x";
        QStringList undated = create;
        undated[5] = "";
        QTest::newRow("a target without a date") << "create-target-new" << undated << "r=x";
        QStringList unknown = create;
        unknown[7] = "9";
        QTest::newRow("a target of no plan") << "create-target-new" << unknown << "r=x";
    }
    void serviceRefuses()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, pairs);
        QFETCH(QString, expected);
        openTargets();
        RequestPairs request{{"do", action}};
        // Steps by two and looks at i + 1, so a key without a value at the end would be left out
        // and not read past the list.
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            request.append({pairs[i], pairs[i + 1]});
        // A text that is neither an answer nor the failure mark, so the wait below ends even when
        // the service answers with an empty text. Both callbacks write to this local, which is why
        // the function waits here before it compares.
        QString got = QStringLiteral("<none>");
        Scn::SERVICE->sendData(request, Domain::app, true, [&](const QString &a) { got = a; }, [&] { got = "<failed>"; });
        QVERIFY(AppHarness::waitFor([&] { return got != QStringLiteral("<none>"); }));
        QCOMPARE(got, expected);
    }

    // The targets and the new form at two sizes: the light bar, white rows, the blue icons,
    // the form's dark bar and green band.
    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void pictures()
    {
        QFETCH(QSize, size);
        openTargets("1", size);
        const QString tag = sizeTag(size);
        const QImage shot = app->shot("workingareatarget_targets_" + tag);
        // Points are given through px() and the App measures and not in fixed pixels, so the same
        // checks hold for both sizes.
        QCOMPARE(rgbAt(shot, px(10), px(10)), 0xF6F8F9u);
        QCOMPARE(rgbAt(shot, App::width / 2, App::top_height + px(5)), 0xFFFFFFu);
        // A row is px(90) high, so px(89) below the top bar falls on the line that closes the
        // first row.
        QCOMPARE(rgbAt(shot, px(10), App::top_height + px(89)), 0xE0E6E8u);
        // An edit icon's stroke in the rightmost column of the first row.
        bool blue = false;
        // The icon is found by searching its column, the last px(90) of the row, until one pixel
        // has the exact blue. A single fixed point could fall beside the thin stroke.
        for (int x = int(App::width - px(90)); x < App::width && !blue; ++x)
            for (int y = int(App::top_height + px(20)); y < App::top_height + px(70) && !blue; ++y)
                blue = rgbAt(shot, x, y) == 0x008CE3u;
        QVERIFY(blue);

        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        typeText("editName_btn", "Üye eğitimleri");
        const QImage form = app->shot("workingareatarget_new_" + tag);
        QCOMPARE(rgbAt(form, App::width / 2, App::top_height / 2 - px(30)), 0x222B37u);
        QCOMPARE(rgbAt(form, px(10), App::height - App::bottom_height + px(10)), 0xFFFFFFu);
        const QColor line(QRgb(rgbAt(form, px(10), App::height - App::bottom_height)));
        // Asks for a clearly green tone, with green more than 30 above both red and blue, and not
        // for one exact colour. When it fails, the colour found is printed.
        QVERIFY2(line.green() > line.red() + 30 && line.green() > line.blue() + 30, qPrintable(line.name()));

        // Another's plan: a long name ends in "..." before the issue date; the arrow; no "+".
        QVERIFY(app->stage().tapNamed("targetNewBack_btn"));
        Task_db::workarea_list_id = "2";
        Task_db::workarea_target_list = {{"3", "10108", "2", "Eğitim takvimi ve dönemin bütün seminerlerinin ayrıntılı planı",
                                          "", "2024-04-30", "2024-07-09"}};
        // The plan and its list are exchanged in the store and the screen is opened again. It
        // reads both anew, and as this plan is not the demo account's, the "+" and the icons go.
        m_screen->initialize();
        QVERIFY(!m_screen->plusShown());
        const QImage other = app->shot("workingareatarget_other_" + tag);
        auto *name = qobject_cast<platform::Label *>(app->stage().findVisible("name_txt"));
        auto *date = qobject_cast<platform::Label *>(app->stage().findVisible("date_txt"));
        // A cast of null gives null, so a label that is not on show stops the test here, before
        // either pointer is used.
        QVERIFY(name && date);
        QVERIFY2(name->text().startsWith("Eğitim takvimi") && name->text().endsWith("..."), qPrintable(name->text()));
        // Compares what is really drawn, since a label's box may be wider than its text. The
        // name's last drawn point must lie to the left of the date's first.
        QVERIFY(LayoutCheck::drawnRect(name).right() < LayoutCheck::drawnRect(date).left());
        const double rowY = App::top_height + px(45);
        QCOMPARE(rgbAt(other, App::width - px(60), App::top_height + px(10)), 0xFFFFFFu);
        bool arrow = false;
        for (int x = int(App::width - px(40)); x < App::width && !arrow; ++x)
            for (int y = int(rowY - px(15)); y < rowY + px(15) && !arrow; ++y)
                // The small glyph is smoothed: bluish rather than its exact tint.
                arrow = QColor(QRgb(rgbAt(other, x, y))).blue() > QColor(QRgb(rgbAt(other, x, y))).red() + 80;
        QVERIFY(arrow);
        // The place of the "+", px(62) in from the right edge and up from the bottom bar. White
        // there means that the button is not drawn, and not just that plusShown() says so.
        QCOMPARE(rgbAt(other, App::width - px(62), App::height - App::bottom_height - px(62)), 0xFFFFFFu);
    }
};

// Makes the main function that runs the private slots as tests. The class with Q_OBJECT stands in
// a .cpp file, so the code moc writes for it is included after it, at the end.
QTEST_MAIN(TestWorkingAreaTarget)
#include "tst_workingareatarget.moc"
