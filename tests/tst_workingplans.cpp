// The working plans against the stand-in service: the plans read, sorted and shown (a failed load
// keeps them), a plan created through the form, a plan's details with its targets for its creator
// and for others, renaming, describing and deleting a plan, the messages between the targets
// screen, the plan screens and the shell, the hidden project and task levels; pictures at two sizes.

#include "support/AppHarness.h"
#include "support/LayoutCheck.h"
#include "support/Pixels.h"
#include "support/TaskModuleTest.h"
#include "WorkingAreaActions.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/ProjectList.h"
#include "modules/task_manager/list/ProjectTaskList.h"
#include "modules/task_manager/list/WorkingAreaDetailsList.h"
#include "modules/task_manager/list/WorkingAreaEditList.h"
#include "modules/task_manager/list/WorkingAreaList.h"
#include "modules/task_manager/list/WorkingAreaNewList.h"
#include "modules/task_manager/list/WorkingAreaTargetList.h"
#include "modules/task_manager/screen/Dashboard.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/ProjectEdit.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/WorkingArea.h"
#include "modules/task_manager/screen/WorkingAreaDetails.h"
#include "modules/task_manager/screen/WorkingAreaEdit.h"
#include "modules/task_manager/screen/WorkingAreaNew.h"
#include "modules/task_manager/screen/WorkingAreaTarget.h"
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

#include <QDate>
#include <QFileInfo>
#include <QtTest>

namespace {

const QString kNoConnection = QStringLiteral("Bağlantı Sağlanamadı!");
// A refused load, worded as a refusal.
const QString kRefusedTitle = QStringLiteral("Uyarı");
const QString kRefused = QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

QStringList planNames(const QList<TaskWorkareaRecord> &plans)
{
    QStringList out;
    for (const TaskWorkareaRecord &p : plans)
        out << p.name;
    return out;
}

} // namespace

class TestWorkingPlans : public TaskModuleTest {
    Q_OBJECT

    WorkingArea *screen() const { return module()->workingArea(); }
    WorkingAreaDetails *details() const { return screen()->details(); }
    WorkingAreaTarget *targets() const { return details()->targets(); }
    WorkingAreaEdit *editor() const { return details()->editor(); }
    bool barShown() const { return module()->bottomBar()->isVisible(); }
    // A plan of the demo zone made by Emre (10108) with no date and no target.
    void addBarePlan()
    {
        fx->service().database().exec("INSERT INTO task_workareas (id, zone, created_by, name, dsc, date_offset)"
                                      " VALUES (30, '34', '10108', 'Tarihsiz Plan', '', NULL)");
    }
    // The module opened, then the plans from the dashboard's icon.
    void openPlans(QSize size = QSize(540, 960))
    {
        QVERIFY(bootModule(size));
        QVERIFY(app->stage().tapNamed("dashboard_working_btn"));
        QVERIFY(fx->waitForRequests("get-workingarea"));
        QVERIFY(idle());
        QVERIFY(screen()->isVisible());
    }
    template <class Row>
    void tapRow(int index)
    {
        const auto rows = shown<Row>();
        QVERIFY(index < rows.size());
        Row *row = rows.at(index);
        app->stage().tap(row->mapToScene(QPointF(App::width / 2, px(Row::HEIGHT) / 2)));
    }
    // The plan of that id opened from its row; its details loaded.
    void openPlan(const QString &id)
    {
        QVERIFY(idle());
        const int before = int(fx->requests("details-workingarea").size());
        const auto rows = shown<WorkingAreaList>();
        int at = -1;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i]->record().id == id)
                at = i;
        QVERIFY(at >= 0);
        tapRow<WorkingAreaList>(at);
        QVERIFY(fx->waitForRequests("details-workingarea", before + 1));
        QVERIFY(idle());
        QVERIFY(details()->isVisible());
    }
    WorkingAreaDetailsList *detailsBody() const
    {
        const auto rows = shown<WorkingAreaDetailsList>();
        return rows.isEmpty() ? nullptr : rows.first();
    }
    QStringList chips() const
    {
        QStringList out;
        if (WorkingAreaDetailsList *b = detailsBody())
            for (const TaskNewList::Chip &c : b->chips("target"))
                out << c.text;
        return out;
    }
    // The edit screen's body (the details body lies under it).
    platform::Node *editBody() const
    {
        for (WorkingAreaEditList *row : shown<WorkingAreaEditList>())
            if (!dynamic_cast<WorkingAreaDetailsList *>(row) && row->isVisibleTo(nullptr))
                return row;
        return nullptr;
    }
    bool editIcon() const { return details()->bar()->rightIcon() != nullptr; }
    // A text dialog answered with Kaydet and the text.
    void typeInto(const QString &band, const QString &text)
    {
        TaskModuleTest::typeInto(band, text);
        QVERIFY(idle());
    }
    void closeAlert()
    {
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        TaskModuleTest::closeAlert();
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

    void readsPlans_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QStringList>("sorted"); // names, as the list shows them
        QTest::newRow("empty") << "" << true << QStringList{};
        QTest::newRow("null") << " null " << true << QStringList{};
        QTest::newRow("garbled") << "Yıllık~Plan|" << false << QStringList{};
        QTest::newRow("refusal") << "r=x" << false << QStringList{};
        QTest::newRow("by date, undated last")
            << R"([["1","10101","C","","0000-00-00"],["2","10101","A","","2024-03-05"],["3","10108","B","","2023-12-31"]])"
            << true << QStringList{"B", "A", "C"};
        QTest::newRow("object in text order, nulls and short rows")
            << R"({"9":["9",null,"X|Y",null,"2024-01-02"],"4":["4","1","kisa"],"5":["","1","no id","","2024-01-01"]})"
            << true << QStringList{"X Y"};
        // A number past qint64 is read as text, not converted.
        QTest::newRow("huge numbers") << R"([[2e200,"1","Büyük","",12]])" << true << QStringList{"Büyük"};
        QTest::newRow("a day that does not exist counts as undated")
            << R"([["1","1","Z","","2024-02-30"],["2","1","Y","","2030-01-01"]])" << true << QStringList{"Y", "Z"};
    }
    void readsPlans()
    {
        QFETCH(QString, answer);
        QFETCH(bool, json);
        QFETCH(QStringList, sorted);
        Task_db::reset();
        const auto plans = TaskAnswer::workareas(answer);
        QCOMPARE(plans.has_value(), json);
        if (!plans)
            return;
        WorkingArea::storePlans(*plans);
        QCOMPARE(planNames(Task_db::workarea_list), sorted);
        QCOMPARE(Task_db::workarea_full_list.size(), sorted.size());
        for (const TaskWorkareaRecord &p : Task_db::workarea_list) {
            QVERIFY(p.date != "0000-00-00");
            QCOMPARE(Task_db::workingName(p.id), p.name);
        }
        Task_db::reset();
    }

    // The zone's plans by date, the undated one last with "-", creators by name; a failed load
    // keeps them and says the connection failed; an empty answer says there are none.
    void planList()
    {
        addBarePlan();
        openPlans();
        const LoggedRequest sent = fx->lastRequest("get-workingarea");
        QCOMPARE(sent.value("reg-id"), "10101");
        QCOMPARE(sent.value("zone"), "34");
        QCOMPARE(screen()->title(), "Çalışma Alanları");
        QCOMPARE(planNames(screen()->plans()), (QStringList{"Yıllık Çalışma Planı", "Eğitim Planı", "Tarihsiz Plan"}));
        const auto rows = shown<WorkingAreaList>();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(childLabel(rows[0], "creator_txt"), "Ayşe Yılmaz");
        QCOMPARE(childLabel(rows[1], "creator_txt"), "Emre Arslan");
        QCOMPARE(childLabel(rows[2], "date_txt"), "-");
        QVERIFY(childLabel(rows[0], "date_txt").endsWith(QString::number(QDate::currentDate().addDays(-60).year())));
        QCOMPARE(screen()->noticeShown(), "");

        for (const char *fault : {"close", "garbled"}) {
            if (QByteArray(fault) == "close")
                fx->setFault("get-workingarea", "close");
            else
                answer("get-workingarea", "Yıllık Çalışma Planı~10101");
            screen()->initialize();
            closeAlert();
            // Lost on the network, or an answer that does not read: worded as a refusal.
            QCOMPARE(Alert::title, QByteArray(fault) == "close" ? kNoConnection : kRefusedTitle);
            QCOMPARE(shown<WorkingAreaList>().size(), 3);
            QCOMPARE(Task_db::workarea_list.size(), 3);
            QCOMPARE(screen()->noticeShown(), "");
            fx->clearFaults();
        }

        answer("get-workingarea", "");
        screen()->initialize();
        QVERIFY(idle());
        QVERIFY(shown<WorkingAreaList>().isEmpty());
        QCOMPARE(screen()->noticeShown(), WorkingArea::NO_PLAN);
        QVERIFY(!alertDialog()->isOpen());
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QVERIFY(screen()->form()->isVisible());
    }

    // The form checks the name, sends what was typed and, on a new id, closes, says so and
    // loads the plans again; a refused create keeps the form and what was typed.
    void createPlan()
    {
        openPlans();
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QVERIFY(screen()->form()->isVisible());
        QVERIFY(!barShown());
        const int loads = int(fx->requests("get-workingarea").size());
        QVERIFY(app->stage().tapNamed("workingAreaNew_btn"));
        closeAlert();
        QCOMPARE(Alert::msg, WorkingAreaNew::NAME_MISSING);
        QVERIFY(fx->requests("create-workingarea").isEmpty());

        typeInto("editName_btn", "Denetim Planı");
        // "Vazgeç" keeps the name.
        QVERIFY(app->stage().tapNamed("editName_btn"));
        inputDialog()->field()->setText("başka");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QCOMPARE(Task_db::new_workingarea.name, "Denetim Planı");

        answer("create-workingarea", "r=x");
        QVERIFY(app->stage().tapNamed("workingAreaNew_btn"));
        QVERIFY(idle());
        closeAlert();
        QCOMPARE(Alert::msg, WorkingArea::CREATE_FAILED);
        QVERIFY(screen()->form()->isVisible());
        QVERIFY(!barShown());
        QCOMPARE(Task_db::new_workingarea.name, "Denetim Planı");

        QVERIFY(WorkingAreaActions::install(fx->service())); // the real answers again
        QVERIFY(app->stage().tapNamed("workingAreaNew_btn"));
        QVERIFY(fx->waitForRequests("get-workingarea", loads + 1));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("create-workingarea");
        QStringList keys;
        for (const auto &[key, value] : sent.values)
            keys << key;
        keys.removeAll("tokenMD");
        keys.removeAll("udid");
        keys.removeAll("version");
        QCOMPARE(keys, (QStringList{"do", "name", "dsc", "created-id", "created-name", "zone"}));
        QCOMPARE(sent.value("name"), "Denetim Planı");
        QCOMPARE(sent.value("dsc"), "");
        QCOMPARE(sent.value("created-id"), "10101");
        QCOMPARE(sent.value("created-name"), "Ayşe Yılmaz");
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, WorkingArea::CREATED);
        QVERIFY(!screen()->form()->isVisible());
        QVERIFY(barShown());
        // Dated today by the service, so after the two older plans.
        QCOMPARE(planNames(screen()->plans()), (QStringList{"Yıllık Çalışma Planı", "Eğitim Planı", "Denetim Planı"}));
        closeAlert();

        // The next opening starts blank; the close icon sends nothing.
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QCOMPARE(Task_db::new_workingarea.name, "");
        QVERIFY(app->stage().tapNamed("workingAreaNewBack_btn"));
        QVERIFY(!screen()->form()->isVisible());
        QVERIFY(barShown());
        QCOMPARE(fx->requests("create-workingarea").size(), 2);
    }

    void detailsRights_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<bool>("opens");
        QTest::newRow("own plan with targets") << "1" << true << "Çalışma Planına Bağlı Hedefler"
                                               << QStringList{"Üye memnuniyeti yüzde 90", "Yeni üye kaydı", "+ Hedef Ekle"}
                                               << true;
        QTest::newRow("another's plan with a target") << "2" << false << "Çalışma Planına Bağlı Hedefler"
                                                      << QStringList{"Eğitim takvimi"} << true;
        QTest::newRow("another's plan without targets")
            << "30" << false << "Çalışma Planına Bağlı Hedef Bulunamadı." << QStringList{} << false;
        QTest::newRow("own plan without targets")
            << "31" << true << "Çalışma Planına Bağlı Hedef Bulunamadı." << QStringList{"+ Hedef Ekle"} << true;
    }
    // The edit icon and the add chip for the plan's creator alone; the band opens the targets
    // screen whenever there is something to see or to add.
    void detailsRights()
    {
        QFETCH(QString, plan);
        QFETCH(bool, own);
        QFETCH(QString, caption);
        QFETCH(QStringList, chips);
        QFETCH(bool, opens);
        addBarePlan();
        fx->service().database().exec("INSERT INTO task_workareas (id, zone, created_by, name, dsc, date_offset)"
                                      " VALUES (31, '34', '10101', 'Boş Plan', '', 5)");
        openPlans();
        openPlan(plan);
        QCOMPARE(fx->lastRequest("details-workingarea").value("working-area-id"), plan);
        QCOMPARE(fx->lastRequest("details-workingarea").value("zone"), "34");
        QCOMPARE(details()->bar()->titleLabel()->text(), "Çalışma Planı Detayları");
        QCOMPARE(editIcon(), own);
        QVERIFY(detailsBody());
        QCOMPARE(detailsBody()->targetsCaption(), caption);
        QCOMPARE(this->chips(), chips);
        QCOMPARE(Task_db::workarea_target_list.size(), qsizetype(chips.size() - (own ? 1 : 0)));
        QVERIFY(barShown());

        const bool tapped = app->stage().tapNamed("editWorkingAreaTarget_btn");
        QCOMPARE(tapped, opens);
        QCOMPARE(targets()->isVisible(), opens);
        if (opens) {
            QCOMPARE(targets()->level(), "working_area_target");
            QVERIFY(app->stage().tapNamed("workingTargetBack_btn"));
        }
        if (!own) {
            // The icon's place takes no tap either.
            QVERIFY(!app->stage().tapNamed("workingAreaEdit_btn"));
        }
        QVERIFY(idle());
        QVERIFY(!targets()->isVisible());
        QVERIFY(app->stage().tapNamed("workingDetailsBack_btn"));
        QVERIFY(!details()->isVisible());
        QCOMPARE(shown<WorkingAreaList>().size(), 4);
    }

    // A target name past 50 characters is cut with "..."; one of 50 shows whole (narrow letters:
    // no chip is wider than its row either).
    void chipNames()
    {
        openPlans();
        openPlan("2");
        const QString fifty(50, QLatin1Char('i'));
        WorkingPlanRecord record = details()->record();
        record.targetList = "7~" + fifty + "b|8~" + fifty;
        details()->body()->initialize(1, QVariant::fromValue(record));
        QCOMPARE(chips(), (QStringList{fifty + "...", fifty}));
    }

    // Each change sent at once and kept only on "r=s"; an empty name sends nothing; a refused
    // rename brings back the dialog with what was typed. The details and the list show the change.
    void editPlan()
    {
        openPlans();
        openPlan("1");
        QVERIFY(app->stage().tapNamed("workingAreaEdit_btn"));
        QVERIFY(editor()->isVisible());
        QVERIFY(!barShown());

        for (const QString &blank : {QString(), QStringLiteral("   ")}) {
            typeInto("editName_btn", blank);
            closeAlert();
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, WorkingAreaEdit::NAME_EMPTY);
        }
        QVERIFY(fx->requests("update-workingarea-name").isEmpty());

        answer("update-workingarea-name", "r=x");
        typeInto("editName_btn", "Şube Planı");
        QCOMPARE(Alert::msg, WorkingAreaEdit::NAME_FAILED);
        QCOMPARE(Task_db::workingName("1"), "Yıllık Çalışma Planı");
        QCOMPARE(editor()->record().workingAreaName, "Yıllık Çalışma Planı");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(inputDialog()->field()->text(), "Şube Planı");
        QVERIFY(WorkingAreaActions::install(fx->service()));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("update-workingarea-name").value("id"), "1");
        QCOMPARE(fx->lastRequest("update-workingarea-name").value("name"), "Şube Planı");
        QCOMPARE(Task_db::workingName("1"), "Şube Planı");
        QCOMPARE(Task_db::workarea_edit_name, "Şube Planı");
        QCOMPARE(childLabel(editBody(), "name_txt"), "Şube Planı");

        // The description cleared: the empty text is sent, the placeholder shows.
        typeInto("editDsc_btn", "");
        QCOMPARE(fx->lastRequest("update-workingarea-dsc").value("id"), "1");
        QCOMPARE(fx->lastRequest("update-workingarea-dsc").value("dsc"), "");
        QCOMPARE(Task_db::workingDsc("1"), "");
        QCOMPARE(childLabel(editBody(), "placeholder_txt"), "Çalışma Planına Açıklama Ekle");
        answer("update-workingarea-dsc", "");
        typeInto("editDsc_btn", "Yeni açıklama");
        closeAlert();
        QCOMPARE(Alert::msg, WorkingAreaEdit::DSC_FAILED);
        QCOMPARE(Task_db::workingDsc("1"), "");
        if (inputDialog()->isVisible())
            QVERIFY(app->stage().tapNamed("no_btn"));

        QVERIFY(app->stage().tapNamed("workingAreaEditBack_btn"));
        QVERIFY(!editor()->isVisible());
        QVERIFY(barShown());
        QCOMPARE(childLabel(detailsBody(), "name_txt"), "Şube Planı");
        const int loads = int(fx->requests("get-workingarea").size());
        QVERIFY(app->stage().tapNamed("workingDetailsBack_btn"));
        QVERIFY(fx->waitForRequests("get-workingarea", loads + 1));
        QVERIFY(idle());
        QVERIFY(!details()->isVisible());
        QCOMPARE(screen()->plans().first().name, "Şube Planı");
    }

    // Deleting asks first; a refusal keeps the edit screen; done, the list is loaded without
    // the plan and the bottom bar is back. The service lets only the creator delete.
    void deletePlan()
    {
        openPlans();
        openPlan("1");
        QVERIFY(app->stage().tapNamed("workingAreaEdit_btn"));
        QVERIFY(app->stage().tapNamed("workEditDelete_btn"));
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::msg, "Çalışma planını silmek istediğine emin misin?");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(fx->requests("working-area-delete").isEmpty());

        answer("working-area-delete", "r=x");
        QVERIFY(app->stage().tapNamed("workEditDelete_btn"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(idle());
        closeAlert();
        QCOMPARE(Alert::msg, WorkingAreaEdit::DELETE_FAILED);
        QVERIFY(editor()->isVisible());
        QVERIFY(WorkingAreaActions::install(fx->service()));

        const int loads = int(fx->requests("get-workingarea").size());
        QVERIFY(app->stage().tapNamed("workEditDelete_btn"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("get-workingarea", loads + 1));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("working-area-delete");
        QCOMPARE(sent.value("id"), "1");
        QCOMPARE(sent.value("members"), "10101");
        QCOMPARE(sent.value("zone"), "34");
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, WorkingAreaEdit::DELETED);
        QVERIFY(!details()->isVisible());
        QVERIFY(!editor()->isVisible());
        QVERIFY(barShown());
        QCOMPARE(planNames(screen()->plans()), QStringList{"Eğitim Planı"});
        closeAlert();
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QVERIFY(screen()->form()->isVisible());

        // Not the creator: refused.
        QCOMPARE(ask({{"do", "working-area-delete"}, {"id", "2"}, {"members", "10101"}, {"zone", "34"}}), "r=x");
        QCOMPARE(ask({{"do", "update-workingarea-name"}, {"id", "2"}, {"name", "X"}}), "r=x");
        QCOMPARE(ask({{"do", "create-workingarea"}, {"name", "X"}, {"dsc", ""}, {"created-id", "10108"},
                      {"created-name", "E"}, {"zone", "34"}}),
                 "r=x");
    }

    // The messages of the targets screen reach the shell through the plan screens; the project
    // settings' change and deletion reach the targets screen back; a failed details load closes
    // the details; leaving through the bottom bar starts the next opening at the plan list.
    void messages()
    {
        openPlans();
        openPlan("1");
        QVERIFY(app->stage().tapNamed("editWorkingAreaTarget_btn"));
        QVERIFY(targets()->isVisible());

        targets()->send("HideBottomMenu");
        QVERIFY(!barShown());
        targets()->send("ShowBottomMenu");
        QVERIFY(barShown());

        // A target's project, then its tasks: the project's own row opens the settings through the
        // plan screens, which show the project's target; a rename there shows on the targets
        // screen once the settings close, and a deletion takes it back to the target's projects.
        ProjectEdit *settings = module()->projectEdit();
        tapRow<WorkingAreaTargetList>(0);
        QVERIFY(fx->waitForRequests("get-target-project"));
        QVERIFY(idle());
        QCOMPARE(targets()->level(), "project");
        QCOMPARE(shown<ProjectList>().value(0)->projectId(), "1");
        tapRow<ProjectList>(0);
        QVERIFY(fx->waitForRequests("project-task-list"));
        QVERIFY(idle());
        QCOMPARE(targets()->level(), "task");
        tapRow<ProjectTaskList>(0);
        QVERIFY(fx->waitForRequests("details-project"));
        QVERIFY(idle());
        QVERIFY(settings->isVisible());
        QCOMPARE(settings->record().projectTarget, "1~Üye memnuniyeti yüzde 90");
        QVERIFY(app->stage().tapNamed("editName_btn"));
        QVERIFY(inputDialog()->isVisible());
        inputDialog()->field()->setText("Üye ziyaretleri");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("update-project-name"));
        QVERIFY(idle());
        const int projectLoads = int(fx->requests("get-target-project").size());
        QVERIFY(app->stage().tapNamed("projectEditBack_btn"));
        QVERIFY(!settings->isVisible());
        QVERIFY(targets()->isVisible());
        // Redrawn from the store where it stood, nothing asked of the service.
        QCOMPARE(targets()->level(), "task");
        QCOMPARE(shown<ProjectTaskList>().value(0)->record().id, "1");
        QCOMPARE(childLabel(shown<ProjectTaskList>().value(0), "name_txt"), "Üye ziyaretleri");
        QCOMPARE(int(fx->requests("get-target-project").size()), projectLoads);

        tapRow<ProjectTaskList>(0);
        QVERIFY(fx->waitForRequests("details-project", 2));
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("projectEditDelete_btn"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-project"));
        QVERIFY(fx->waitForRequests("get-target-project", projectLoads + 1));
        QVERIFY(idle());
        if (alertDialog()->isOpen())
            QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(!settings->isVisible());
        QVERIFY(targets()->isVisible());
        QCOMPARE(targets()->level(), "project");
        QVERIFY(shown<ProjectList>().isEmpty());
        QVERIFY(app->stage().tapNamed("targetProjectBack_btn"));
        QVERIFY(idle());

        Task_db::task_id = "5";
        targets()->send("showDetails");
        QVERIFY(module()->taskDetails()->isVisible() || fx->waitForRequests("details-task"));
        QVERIFY(idle());
        if (alertDialog()->isOpen())
            QVERIFY(app->stage().tapNamed("yes_btn"));
        if (module()->taskDetails()->isVisible())
            QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
        QVERIFY(idle());

        // Back from the targets: the details are loaded again; a failure there closes them.
        const int loads = int(fx->requests("details-workingarea").size());
        fx->setFault("details-workingarea", "close");
        targets()->send("WorkingAreaTargetBack");
        QVERIFY(fx->waitForRequests("details-workingarea", loads + 1));
        closeAlert();
        QCOMPARE(Alert::msg, WorkingAreaDetails::LOAD_FAILED);
        QVERIFY(!targets()->isVisible());
        QVERIFY(!details()->isVisible());
        QCOMPARE(shown<WorkingAreaList>().size(), 2);
        fx->clearFaults();

        openPlan("1");
        QVERIFY(app->stage().tapNamed("editWorkingAreaTarget_btn"));
        QVERIFY(app->stage().tapNamed("gorev_btn"));
        QVERIFY(idle());
        QVERIFY(!screen()->isVisible());
        QVERIFY(!targets()->isVisible());
        QCOMPARE(Task_db::workarea_edit_id, "");
        module()->myTask()->disposeTemporarily();
        module()->dashboard()->initialize();
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("dashboard_working_btn"));
        QVERIFY(idle());
        QVERIFY(!details()->isVisible());
        QCOMPARE(shown<WorkingAreaList>().size(), 2);
    }

    // The level no control opens: the projects bound to the plan's targets, a project's tasks
    // under it, and back.
    void hiddenLevels()
    {
        openPlans();
        answer("project-task-list", R"([["6","10101","Arşiv taraması","0","2030-01-01"],["5","10101","Sunum hazırla","2","0000-00-00"]])");
        Task_db::workarea_list_id = "1";
        screen()->showProjects();
        QVERIFY(fx->waitForRequests("get-workingarea-project"));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("get-workingarea-project").value("working-area-id"), "1");
        QCOMPARE(screen()->level(), WorkingArea::Level::Projects);
        QCOMPARE(screen()->title(), "Çalışma Planına Bağlı Projeler");
        // Project 4 is open (rank 1), project 1 in progress (rank 2).
        QCOMPARE(screen()->projectIds(), (QStringList{"4", "1"}));
        QCOMPARE(shown<ProjectList>().size(), 2);
        QVERIFY(shown<WorkingAreaList>().isEmpty());

        tapRow<ProjectList>(0);
        QVERIFY(fx->waitForRequests("project-task-list"));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("project-task-list").value("project-id"), "4");
        QCOMPARE(screen()->level(), WorkingArea::Level::Tasks);
        QCOMPARE(screen()->taskRows().first().id, "4");
        QCOMPARE(screen()->taskRows().size(), 3);
        // The project's creator: its own row asks the shell for the settings.
        tapRow<ProjectTaskList>(0);
        QVERIFY(fx->waitForRequests("details-project"));
        QVERIFY(idle());
        QVERIFY(module()->projectEdit()->isVisible());
        QVERIFY(app->stage().tapNamed("projectEditBack_btn"));
        QVERIFY(!module()->projectEdit()->isVisible());

        QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));
        QVERIFY(idle());
        QCOMPARE(screen()->level(), WorkingArea::Level::Projects);
        QVERIFY(app->stage().tapNamed("workingProjectBack_btn"));
        QCOMPARE(screen()->level(), WorkingArea::Level::Plans);
        QCOMPARE(shown<WorkingAreaList>().size(), 2);

        // A plan whose targets have no projects.
        Task_db::workarea_list_id = "2";
        answer("get-workingarea-project", "");
        screen()->showProjects();
        QVERIFY(idle());
        QCOMPARE(screen()->noticeShown(), WorkingArea::NO_PROJECT);
        answer("get-workingarea-project", "r=x");
        screen()->backClick();
        screen()->showProjects();
        QVERIFY(idle());
        closeAlert();
        QCOMPARE(Alert::msg, WorkingArea::PROJECTS_FAILED);
        QCOMPARE(screen()->level(), WorkingArea::Level::Plans);
    }

    void looks_data() { addLookSizes(); }
    void looks()
    {
        QFETCH(QSize, size);
        const QString tag = sizeTag(size);
        fx->service().database().exec("UPDATE task_workareas SET name = ? WHERE id = 2",
                                      {QStringLiteral("Eğitim Planı ve meslek içi eğitimlerin uzun adı burada sürüyor")});
        fx->service().database().exec("UPDATE task_targets SET name = ? WHERE id = 1", {wideName()});
        openPlans(size);
        QImage img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("workingplans_list_" + tag)).size() > 0);
        const double rowH = px(WorkingAreaList::HEIGHT);
        QCOMPARE(rgbAt(img, 4, 4), 0xF6F8F9u);                                              // the light bar
        QCOMPARE(rgbAt(img, App::width / 2, App::top_height + rowH - px(1)), 0xE0E6E8u);     // the row line
        QCOMPARE(rgbAt(img, App::width - px(10), App::top_height + rowH * 1.5), 0xFFFFFFu);  // the backing
        // The long name ends in "..." clear of the creator and the date beside it.
        bool cut = false;
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *row = dynamic_cast<WorkingAreaList *>(item);
            if (!row || !row->isVisible())
                continue;
            auto *name = qobject_cast<platform::Label *>(row->getChildByName("name_txt"));
            if (!name || !name->text().startsWith("Eğitim Planı ve"))
                continue;
            QVERIFY2(name->text().endsWith("..."), qPrintable(name->text()));
            for (const char *other : {"creator_txt", "date_txt"}) {
                auto *label = qobject_cast<platform::Label *>(row->getChildByName(other));
                QVERIFY(label);
                QVERIFY(LayoutCheck::drawnRect(name).right() < LayoutCheck::drawnRect(label).left());
            }
            cut = true;
        }
        QVERIFY(cut);

        openPlan("1");
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("workingplans_details_" + tag)).size() > 0);
        const TaskNewList::Chip first = detailsBody()->chips("target").first();
        const QPointF chip = detailsBody()->mapToScene(first.rect.topLeft()) + QPointF(3 * App::scale, 3 * App::scale);
        QCOMPARE(rgbAt(img, chip.x(), chip.y()), 0xEDF1F2u);
        // Every chip ends before the arrow; the wide name is cut with "...".
        platform::Node *arrow = detailsBody()->getChildByName("arrow_icon");
        QVERIFY(arrow);
        const double arrowLeft = arrow->mapToItem(detailsBody(), arrow->boundingRect().topLeft()).x();
        bool chipCut = false;
        for (const TaskNewList::Chip &c : detailsBody()->chips("target")) {
            QVERIFY2(c.rect.right() < arrowLeft, qPrintable(c.text));
            chipCut = chipCut || c.text.endsWith("...");
        }
        QVERIFY(chipCut);

        QVERIFY(app->stage().tapNamed("workingAreaEdit_btn"));
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("workingplans_edit_" + tag)).size() > 0);
        QCOMPARE(rgbAt(img, 4, 4), 0x222B37u); // the dark bar
        QVERIFY(app->stage().tapNamed("workingAreaEditBack_btn"));
        QVERIFY(app->stage().tapNamed("workingDetailsBack_btn"));

        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("workingplans_new_" + tag)).size() > 0);
        QCOMPARE(rgbAt(img, 4, 4), 0x222B37u);
        const double line = App::height - App::bottom_height;
        // The green line, one device pixel at a fractional height: green over white.
        bool green = false;
        for (int dy = -1; dy <= 2; ++dy) {
            const QColor c(rgbAt(img, App::width / 2, line + dy));
            green = green || (c.green() > c.red() + 40 && c.green() > c.blue() + 40);
        }
        QVERIFY(green);
    }
};

QTEST_MAIN(TestWorkingPlans)
#include "tst_workingplans.moc"
