// The projects screen and the project settings form against the stand-in service: the rows the
// project answer gives, each filter at both levels, a failed load of the projects or of a
// project's tasks, a task made in a project, the creator's settings (details read or refused,
// renames, due date, deletion) and what the service refuses to others; pictures at two sizes.

#include "support/AppHarness.h"
#include "support/Pixels.h"
#include "support/TaskModuleTest.h"
#include "data/User_db.h"
#include "modules/task_manager/data/ProjectDetail.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/ProjectEditList.h"
#include "modules/task_manager/list/ProjectList.h"
#include "modules/task_manager/list/ProjectTaskList.h"
#include "modules/task_manager/screen/Project.h"
#include "modules/task_manager/screen/ProjectEdit.h"
#include "modules/task_manager/screen/ProjectNew.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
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

const QString kOwn = QStringLiteral("10101"); // the demo account's registration number
const QString kNoConnection = QStringLiteral("Bağlantı Sağlanamadı!");
// A refused load, worded as a refusal.
const QString kRefusedTitle = QStringLiteral("Uyarı");
const QString kRefused = QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

} // namespace

class TestProjects : public TaskModuleTest {
    Q_OBJECT

    QStringList toShell; // what the settings form told the shell

    Project *screen() const { return module()->project(); }
    ProjectEdit *form() const { return module()->projectEdit(); }
    // The module opened, then the projects screen from the dashboard's tile.
    void openProjects(QSize size = QSize(540, 960))
    {
        QVERIFY(bootModule(size));
        QVERIFY(AppHarness::waitFor([] { return !Task_db::project_ar.isEmpty() && !Task_db::target_dict.isEmpty(); }));
        QVERIFY(idle());
        recordMessages(form(), toShell);
        QVERIFY(app->stage().tapNamed("dashboard_project_btn"));
        QVERIFY(fx->waitForRequests("get-project", 2));
        QVERIFY(fx->waitForRequests("get-target", 2));
        QVERIFY(idle());
        QVERIFY(screen()->isVisible());
    }
    QStringList shownProjects() const
    {
        QStringList out;
        for (ProjectList *row : shown<ProjectList>())
            out << row->projectId();
        return out;
    }
    template <class Row>
    void tapRow(int index)
    {
        const auto rows = shown<Row>();
        QVERIFY(index < rows.size());
        const QRectF r = rows[index]->mapToScene(rows[index]->boundingRect()).boundingRect();
        app->stage().tap(QPointF(App::width / 2, r.top() + px(Row::HEIGHT) / 2));
    }
    // A project's tasks, through its row on the project list.
    void openProject(const QString &id)
    {
        const int index = int(shownProjects().indexOf(id));
        QVERIFY(index >= 0);
        const int before = int(fx->requests("project-task-list").size());
        tapRow<ProjectList>(index);
        QVERIFY(fx->waitForRequests("project-task-list", before + 1));
        QVERIFY(idle());
    }
    // The settings of one of the demo account's projects, through the project row of its tasks.
    void openSettings(const QString &id)
    {
        openProject(id);
        QVERIFY(screen()->taskEnabled());
        const int before = int(fx->requests("details-project").size());
        tapRow<ProjectTaskList>(0);
        QVERIFY(fx->waitForRequests("details-project", before + 1));
        QVERIFY(idle());
    }
    void chooseFilter(int entry)
    {
        QVERIFY(app->stage().tapNamed("filter_btn"));
        QVERIFY(app->stage().tapNamed(QStringLiteral("PickerListClip%1").arg(entry - 1)));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
    }
    ProjectEditList *body() const
    {
        const auto rows = shown<ProjectEditList>();
        return rows.isEmpty() ? nullptr : rows.first();
    }
    QStringList chips(const QString &band) const
    {
        QStringList out;
        if (ProjectEditList *b = body()) {
            for (const TaskNewList::Chip &c : b->chips(band))
                out << c.text;
        }
        return out;
    }
    // The text dialog answered with Kaydet and the text.
    void typeInto(const QString &band, const QString &text)
    {
        TaskModuleTest::typeInto(band, text);
        QVERIFY(idle());
    }
    void closeAlert()
    {
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        // A request still on its way (the targets beside the projects) holds the touch shield up.
        QVERIFY(idle());
        TaskModuleTest::closeAlert();
    }

private slots:
    void init()
    {
        QVERIFY(startService());
        toShell.clear();
    }
    void cleanup()
    {
        app.reset();
        fx.reset();
    }

    // The details answer: people and groups in answer order, each once; short pieces and other
    // types skipped; "" has none, a refusal is no answer.
    void readsDetails_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("people");
        QTest::addColumn<QString>("groups");
        QTest::newRow("people and a group") << "1~10101~Ayşe~0#2~3~Ekip~1#3~10106~Burak~0" << true
                                            << "10101~Ayşe|10106~Burak" << "3~Ekip";
        QTest::newRow("none") << "" << true << "" << "";
        QTest::newRow("copied, short, no id, twice") << "1~10101~Ayşe~2#2~10106~0#3~~Adsız~0#4~7~Kurul~1#5~7~Kurul~1#"
                                                     << true << "" << "7~Kurul";
        QTest::newRow("refused") << "r=x" << false << "" << "";
        QTest::newRow("refusal of another kind") << "r=hata" << false << "" << "";
    }
    void readsDetails()
    {
        QFETCH(QString, answer);
        QFETCH(bool, read);
        QFETCH(QString, people);
        QFETCH(QString, groups);
        const auto a = ProjectDetail::read(answer);
        QCOMPARE(a.has_value(), read);
        if (!a)
            return;
        QCOMPARE(a->people, people);
        QCOMPARE(a->groups, groups);
    }

    // The demo's projects as the reader orders them, each row read from the store; the filters
    // of the first level work on the held answer.
    void projectRows()
    {
        openProjects();
        const LoggedRequest sent = fx->lastRequest("get-project");
        QCOMPARE(sent.value("reg-id"), kOwn);
        QCOMPARE(sent.value("group-id"), "3,7");
        QCOMPARE(sent.value("zone"), "34");
        QCOMPARE(screen()->title(), "Projeler");
        // The reader's order on the same answer.
        const QString held = ask({{"do", "get-project"}, {"reg-id", kOwn}, {"group-id", "3,7"}, {"zone", "34"}});
        const QStringList expected = TaskRows::storeProjects(held, "4", QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(expected, (QStringList{"2", "4", "1", "3"}));
        QCOMPARE(screen()->projects(), expected);
        QCOMPARE(shownProjects(), expected);
        ProjectList *first = shown<ProjectList>().first();
        QCOMPARE(childLabel(first, "name_txt"), "Web sitesi yenileme");
        QCOMPARE(childLabel(first, "creator_txt"), "Burak Aydın");
        QCOMPARE(childLabel(shown<ProjectList>().at(1), "date_txt"), "-");
        QCOMPARE(Task_db::projectDate("4"), "-");
        QCOMPARE(screen()->noticeShown(), "");

        fx->clearRequests();
        chooseFilter(3); // in progress
        QCOMPARE(shownProjects(), QStringList{"1"});
        chooseFilter(1); // overdue
        QCOMPARE(shownProjects(), QStringList{"2"});
        chooseFilter(2); // open, the undated one
        QCOMPARE(shownProjects(), QStringList{"4"});
        QCOMPARE(fx->requests().size(), 0);
        answer("get-project", R"([["3","10108","Seminer","","1","2020-01-01","0"]])");
        screen()->initialize();
        QVERIFY(idle());
        // None open among the projects held: the list goes, the notice says so.
        QCOMPARE(screen()->projectFilter(), "4");
        chooseFilter(2);
        QVERIFY(shownProjects().isEmpty());
        QCOMPARE(screen()->noticeShown(), Project::NO_PROJECT);
    }

    // No projects says so; a load that fails keeps the rows and says the connection failed, a
    // refused one that something went wrong.
    void projectLoads()
    {
        openProjects();
        for (const char *fault : {"close", "http500", "r=x"}) {
            const bool refused = QByteArray(fault) == "r=x";
            if (refused)
                answer("get-project", fault);
            else
                fx->setFault("get-project", fault);
            screen()->initialize();
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, refused ? kRefusedTitle : kNoConnection);
            if (refused) {
                QCOMPARE(Alert::msg, kRefused);
                QCOMPARE(Alert::yesBtnName, "Tamam");
            }
            QCOMPARE(shownProjects(), (QStringList{"2", "4", "1", "3"}));
            QCOMPARE(screen()->noticeShown(), "");
            closeAlert();
            QVERIFY(idle());
            fx->clearFaults();
        }
        answer("get-project", "");
        screen()->initialize();
        QVERIFY(idle());
        QVERIFY(shownProjects().isEmpty());
        QCOMPARE(screen()->noticeShown(), Project::NO_PROJECT);
        QVERIFY(!alertDialog()->isOpen());
        // With none known a failure claims nothing either.
        fx->setFault("get-project", "close");
        screen()->initialize();
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, kNoConnection);
        QCOMPARE(screen()->noticeShown(), "");
        QVERIFY(shownProjects().isEmpty());
    }

    // At the task level the project row stays first under every filter; no request is sent.
    void taskFilters_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("notice");
        QTest::newRow("overdue") << 1 << QStringList{"4", "6"} << false;
        QTest::newRow("open") << 2 << QStringList{"4"} << true;
        QTest::newRow("in progress") << 3 << QStringList{"4", "5"} << false;
        QTest::newRow("done") << 4 << QStringList{"4"} << true;
        QTest::newRow("all") << 5 << QStringList{"4", "6", "5"} << false;
    }
    void taskFilters()
    {
        QFETCH(int, entry);
        QFETCH(QStringList, rows);
        QFETCH(bool, notice);
        openProjects();
        openProject("4");
        QCOMPARE(fx->lastRequest("project-task-list").value("project-id"), "4");
        QCOMPARE(screen()->title(), "Projeye Bağlı Görevler");
        QCOMPARE(rowIds(screen()->rows()), (QStringList{"4", "6", "5"}));
        QVERIFY(!screen()->projectList()->isVisible());
        fx->clearRequests();
        chooseFilter(entry);
        QCOMPARE(screen()->taskFilter(), QString::number(entry - 1));
        QCOMPARE(rowIds(screen()->rows()), rows);
        QCOMPARE(int(shown<ProjectTaskList>().size()), int(rows.size()));
        QCOMPARE(childLabel(shown<ProjectTaskList>().first(), "name_txt"), "Arşiv düzenleme");
        QCOMPARE(screen()->noticeShown(), notice ? Project::NO_TASK : QString());
        QCOMPARE(fx->requests().size(), 0);

        // Back shows the projects as they were, without a request.
        QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));
        QVERIFY(!screen()->taskEnabled());
        QCOMPARE(screen()->title(), "Projeler");
        QCOMPARE(shownProjects(), (QStringList{"2", "4", "1", "3"}));
        QCOMPARE(screen()->noticeShown(), "");
        QCOMPARE(fx->requests().size(), 0);
    }

    // Someone else's project is not theirs to edit; the creator gets the form.
    void editRight()
    {
        openProjects();
        openProject("2");
        tapRow<ProjectTaskList>(0);
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, Project::NOT_CREATOR);
        QCOMPARE(Task_db::project_id, "2");
        QCOMPARE(Task_db::project_admin, "10106");
        closeAlert();
        QVERIFY(fx->requests("details-project").isEmpty());
        QVERIFY(!form()->isVisible());

        QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));
        openSettings("1");
        QVERIFY(form()->isVisible());
        QCOMPARE(fx->lastRequest("details-project").value("project-id"), "1");
        QCOMPARE(fx->lastRequest("details-project").value("zone"), "34");
    }

    // A failed first load of a project's tasks stays on the projects, the module open; a failed
    // reload at the task level goes back to them.
    void taskLoadFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("connection reset") << "close";
        QTest::newRow("refused") << "r=x";
        QTest::newRow("no JSON") << "<html>";
    }
    void taskLoadFails()
    {
        QFETCH(QString, fault);
        openProjects();
        const auto fail = [&] {
            if (fault == "close")
                fx->setFault("project-task-list", fault);
            else
                answer("project-task-list", fault);
        };
        fail();
        openProject("4");
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, Project::TASKS_FAILED);
        closeAlert();
        QVERIFY(!screen()->taskEnabled());
        QVERIFY(screen()->isVisible());
        QCOMPARE(shownProjects(), (QStringList{"2", "4", "1", "3"}));
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});

        fx->clearFaults();
        fx->service().registerAction(StandInService::TASK_ENDPOINT, "project-task-list",
                                     [](const ActionRequest &) { return QStringLiteral(R"([["6","10101","A","0","2020-01-01"]])"); });
        openProject("4");
        QVERIFY(screen()->taskEnabled());
        fail();
        const int before = int(fx->requests("get-project").size());
        module()->taskDetails()->send("TaskStatusUpdate");
        // The status changed meanwhile: back at the projects, they come again.
        QVERIFY(fx->waitForRequests("get-project", before + 1));
        QVERIFY(idle());
        QVERIFY(!screen()->taskEnabled());
        QCOMPARE(Alert::msg, Project::TASKS_FAILED);
        closeAlert();
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
    }

    // A task made at the task level belongs to the open project and reloads its tasks under "all";
    // a refused one brings the form back as typed. A project made at the first level is listed.
    void creates()
    {
        openProjects();
        openProject("4");
        chooseFilter(4);
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QVERIFY(screen()->taskForm()->isVisible());
        QVERIFY(!module()->bottomBar()->isVisible());
        QCOMPARE(Task_db::new_task.taskGroup, "");
        answer("create-task", "r=x");
        typeInto("editName_btn", "Raf etiketleri");
        Task_db::new_task.taskAssigned = "10106~Burak Aydın";
        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        QVERIFY(fx->waitForRequests("create-task"));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, Project::CREATE_FAILED);
        QVERIFY(screen()->taskForm()->isVisible());
        QCOMPARE(Task_db::new_task.taskName, "Raf etiketleri");
        closeAlert();
        // No answer at all has a text of its own; the form comes back all the same.
        fx->setFault("create-task", "close");
        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        QVERIFY(fx->waitForRequests("create-task", 2));
        QVERIFY(idle());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::msg, Project::CREATE_LOST);
        QVERIFY(screen()->taskForm()->isVisible());
        QCOMPARE(Task_db::new_task.taskName, "Raf etiketleri");
        closeAlert();
        fx->clearFaults();

        fx->service().registerAction(StandInService::TASK_ENDPOINT, "create-task", [](const ActionRequest &) {
            return QStringLiteral("40");
        });
        QVERIFY(app->stage().tapNamed("taskNew_btn"));
        QVERIFY(fx->waitForRequests("create-task", 2));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("create-task");
        QCOMPARE(sent.value("project-id"), "4");
        QCOMPARE(sent.value("parent-task-id"), "0");
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, Project::CREATED);
        QVERIFY(fx->waitForRequests("project-task-list", 2));
        QVERIFY(idle());
        QCOMPARE(screen()->taskFilter(), "4");
        QVERIFY(!screen()->taskForm()->isVisible());
        QVERIFY(module()->bottomBar()->isVisible());
        closeAlert();

        // A project, at the first level.
        QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));
        chooseFilter(4);
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        QVERIFY(screen()->projectForm()->isVisible());
        QVERIFY(!module()->bottomBar()->isVisible());
        typeInto("editName_btn", "Kütüphane");
        const int before = int(fx->requests("get-project").size());
        QVERIFY(app->stage().tapNamed("projectNew_btn"));
        QVERIFY(fx->waitForRequests("get-project", before + 1));
        QVERIFY(idle());
        QVERIFY(!screen()->projectForm()->isVisible());
        QVERIFY(module()->bottomBar()->isVisible());
        QCOMPARE(screen()->projectFilter(), "4");
        QCOMPARE(shownProjects().size(), 5);
        QVERIFY(shownProjects().contains(Task_db::project_full_list.last().id));
        QCOMPARE(Task_db::project_full_list.last().name, "Kütüphane");
    }

    // The form opens on the details: "" is a project without assignments, a refusal or a lost
    // answer keeps it closed with nothing pushed.
    void details_data()
    {
        QTest::addColumn<QString>("answer"); // "close": the connection fails
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("people");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("the service's") << QString() << true << QStringList{"Ayşe Yılmaz", "Burak Aydın", "Selin Koç", "+ Kişi Ekle"}
                                       << QStringList{"+ Grup Ekle"};
        QTest::newRow("no assignments") << "" << true << QStringList{"+ Kişi Ekle"} << QStringList{"+ Grup Ekle"};
        QTest::newRow("a group") << "9~3~Üye İlişkileri Ekibi~1" << true << QStringList{"+ Kişi Ekle"}
                                 << QStringList{"Üye İlişkileri Ekibi", "+ Grup Ekle"};
        QTest::newRow("refused") << "r=x" << false << QStringList{} << QStringList{};
        QTest::newRow("connection reset") << "close" << false << QStringList{} << QStringList{};
    }
    void details()
    {
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        QFETCH(QStringList, people);
        QFETCH(QStringList, groups);
        openProjects();
        if (answer == "close")
            fx->setFault("details-project", answer);
        else if (!answer.isNull())
            this->answer("details-project", answer);
        openSettings("1");
        QCOMPARE(form()->isVisible(), opens);
        if (!opens) {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, ProjectEdit::DETAILS_FAILED);
            QVERIFY(Task_db::details_ar.isEmpty());
            QVERIFY(!body());
            return;
        }
        QCOMPARE(chips("assigned"), people);
        QCOMPARE(chips("group"), groups);
        QCOMPARE(chips("target"), QStringList{"Üye memnuniyeti yüzde 90"});
        QCOMPARE(form()->record().projectName, "Üye ziyaret programı");
        QCOMPARE(form()->record().createdByName, "Ayşe Yılmaz");
        QCOMPARE(Task_db::details_ar.size(), 1);
        QVERIFY(!Task_db::details_ar.first().taskId);
        // Opened only with people changed, it closes without a refresh and leaves the stack as it was.
        QVERIFY(app->stage().tapNamed("projectEditBack_btn"));
        QCOMPARE(toShell, QStringList{"ProjectEditClose"});
        QVERIFY(!form()->isVisible());
        QVERIFY(Task_db::details_ar.isEmpty());
    }

    // Renaming: an empty name is refused before sending; a refused one keeps everything and gives
    // the typed text back; a saved one reaches the row and the shell hears of it at closing.
    void rename()
    {
        openProjects();
        openSettings("4");
        QVERIFY(form()->isVisible());
        QCOMPARE(form()->record().date, "");
        QCOMPARE(childLabel(body(), "placeholder_txt"), "Projeye Tarih Ekle");

        typeInto("editName_btn", "   ");
        QCOMPARE(Alert::msg, ProjectEdit::NAME_EMPTY);
        closeAlert();
        QVERIFY(fx->requests("update-project-name").isEmpty());

        answer("update-project-name", "r=x");
        typeInto("editName_btn", "Arşiv 2");
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::msg, ProjectEdit::NAME_FAILED);
        QCOMPARE(form()->record().projectName, "Arşiv düzenleme");
        QCOMPARE(Task_db::projectName("4"), "Arşiv düzenleme");
        QVERIFY(!form()->changed());
        closeAlert();
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(inputDialog()->field()->text(), "Arşiv 2");
        fx->service().registerAction(StandInService::TASK_ENDPOINT, "update-project-name", [](const ActionRequest &) {
            return QStringLiteral("r=s");
        });
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("update-project-name");
        QCOMPARE(sent.value("id"), "4");
        QCOMPARE(sent.value("name"), "Arşiv 2");
        QCOMPARE(childLabel(body(), "name_txt"), "Arşiv 2");
        QCOMPARE(Task_db::projectName("4"), "Arşiv 2");
        QVERIFY(form()->changed());

        QVERIFY(app->stage().tapNamed("projectEditBack_btn"));
        QCOMPARE(toShell, QStringList{"ProjectRefreshSuccess"});
        QVERIFY(!form()->isVisible());
        QVERIFY(Task_db::details_ar.isEmpty());
        QCOMPARE(childLabel(shown<ProjectTaskList>().first(), "name_txt"), "Arşiv 2");
        // The first level shows it too, also under a filter chosen after.
        QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));
        QCOMPARE(childLabel(shown<ProjectList>().at(1), "name_txt"), "Arşiv 2");
        chooseFilter(2);
        QCOMPARE(childLabel(shown<ProjectList>().first(), "name_txt"), "Arşiv 2");
    }

    // The description and the due date; the date picker opens once and starts on the project's date.
    void dscAndDate()
    {
        openProjects();
        openSettings("1");
        typeInto("editDsc_btn", "Yeni açıklama");
        QCOMPARE(fx->lastRequest("update-project-dsc").value("dsc"), "Yeni açıklama");
        QCOMPARE(Task_db::projectDsc("1"), "Yeni açıklama");
        QCOMPARE(childLabel(body(), "dsc_txt"), "Yeni açıklama");

        platform::RecordingDateTimePicker &picker = AppHarness::picker();
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QCOMPARE(picker.requests().size(), 1);
        QCOMPARE(picker.requests().first().date, *Task_db::dueDay(form()->record().date));
        QCOMPARE(picker.requests().first().acceptLabel, "Tamam");
        const QDate day = QDate::currentDate().addDays(40);
        answer("update-project-duedate", "");
        QVERIFY(picker.chooseDate(day));
        QVERIFY(idle());
        QCOMPARE(Alert::msg, ProjectEdit::DATE_FAILED);
        closeAlert();
        fx->service().registerAction(StandInService::TASK_ENDPOINT, "update-project-duedate",
                                     [](const ActionRequest &) { return QStringLiteral("r=s"); });
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QVERIFY(picker.chooseDate(QDate(day.year(), 3, 7)));
        QVERIFY(idle());
        const QString sent = QStringLiteral("%1-03-7").arg(day.year());
        QCOMPARE(fx->lastRequest("update-project-duedate").value("due-date"), sent);
        QCOMPARE(Task_db::projectDate("1"), sent);
        QCOMPARE(childLabel(body(), "date_txt"), sent);
        QVERIFY(app->stage().tapNamed("projectEditBack_btn"));
        QCOMPARE(toShell, QStringList{"ProjectRefreshSuccess"});
    }

    // Deletion asks first; a failure keeps the form; a deletion goes back to the projects, loaded
    // again without the project, and leaves its tasks without it.
    void deletion()
    {
        openProjects();
        openSettings("1");
        QVERIFY(app->stage().tapNamed("projectEditDelete_btn"));
        QCOMPARE(Alert::msg, ProjectEdit::DELETE_ASK);
        QVERIFY(app->stage().tapNamed("no_btn"));
        QVERIFY(fx->requests("delete-project").isEmpty());

        // The answer is lost (the service has deleted it all the same).
        fx->setFault("delete-project", "close");
        QVERIFY(app->stage().tapNamed("projectEditDelete_btn"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-project"));
        QVERIFY(idle());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::msg, ProjectEdit::DELETE_FAILED);
        closeAlert();
        QVERIFY(form()->isVisible());
        QCOMPARE(Task_db::details_ar.size(), 1);
        fx->clearFaults();
        QVERIFY(app->stage().tapNamed("projectEditBack_btn"));
        QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));

        openSettings("4");
        const int before = int(fx->requests("get-project").size());
        QVERIFY(app->stage().tapNamed("projectEditDelete_btn"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("get-project", before + 1));
        QVERIFY(idle());
        QCOMPARE(fx->lastRequest("delete-project").value("id"), "4");
        QCOMPARE(Alert::msg, "Proje başarıyla silindi.");
        QCOMPARE(toShell, (QStringList{"ProjectEditClose", "ProjectDeleteSuccess"}));
        QVERIFY(!form()->isVisible());
        QVERIFY(Task_db::details_ar.isEmpty());
        QVERIFY(!screen()->taskEnabled());
        QCOMPARE(screen()->title(), "Projeler");
        QCOMPARE(shownProjects(), (QStringList{"2", "3"}));
        QVERIFY(!fx->service().database().row("SELECT 1 FROM task_tasks WHERE project_id IN (1, 4)").has_value());
    }

    // A project's life on the screen: made with people, a group and a target, opened, renamed,
    // deleted; the service keeps each step.
    void lifeOfAProject()
    {
        openProjects();
        QVERIFY(app->stage().tapNamed("newAdd_btn"));
        typeInto("editName_btn", "Kütüphane");
        // The lists' own editors are the new-project form's business.
        Task_db::new_project.projectUser = "10101~Ayşe Yılmaz|10106~Burak Aydın";
        Task_db::new_project.projectGroup = "3~Üye İlişkileri Ekibi";
        Task_db::new_project.projectTarget = "1~Üye memnuniyeti yüzde 90";
        const int loads = int(fx->requests("get-project").size());
        QVERIFY(app->stage().tapNamed("projectNew_btn"));
        QVERIFY(fx->waitForRequests("get-project", loads + 1));
        QVERIFY(idle());
        closeAlert();
        const QString id = Task_db::project_full_list.last().id;
        QVERIFY(screen()->projects().contains(id));

        openSettings(id);
        QVERIFY(form()->isVisible());
        QCOMPARE(chips("assigned"), (QStringList{"Ayşe Yılmaz", "Burak Aydın", "+ Kişi Ekle"}));
        QCOMPARE(chips("group"), (QStringList{"Üye İlişkileri Ekibi", "+ Grup Ekle"}));
        QCOMPARE(chips("target"), QStringList{"Üye memnuniyeti yüzde 90"});
        typeInto("editName_btn", "Kütüphane düzeni");
        QVERIFY(app->stage().tapNamed("projectEditBack_btn"));
        QCOMPARE(toShell, QStringList{"ProjectRefreshSuccess"});
        QCOMPARE(childLabel(shown<ProjectTaskList>().first(), "name_txt"), "Kütüphane düzeni");

        tapRow<ProjectTaskList>(0);
        QVERIFY(idle());
        QVERIFY(app->stage().tapNamed("projectEditDelete_btn"));
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(idle());
        closeAlert();
        QVERIFY(!screen()->projects().contains(id));
        QCOMPARE(screen()->projects(), (QStringList{"2", "4", "1", "3"}));
        QVERIFY(!fx->service().database().row("SELECT 1 FROM task_project_people WHERE project_id = ?", {id.toInt()}));
    }

    // Sign-out forgets the projects, the open project and the settings record; the next session
    // starts at the list.
    void signOut()
    {
        openProjects();
        openSettings("1");
        QVERIFY(form()->isVisible());
        app->raise("GorevClose");
        app->raise("OturumuKapat");
        QVERIFY(!screen()->taskEnabled());
        QVERIFY(screen()->projects().isEmpty());
        QVERIFY(screen()->rows().isEmpty());
        QCOMPARE(screen()->title(), "Projeler");
        QVERIFY(!form()->isVisible());
        QCOMPARE(form()->record().projectId, "0");
        QVERIFY(Task_db::project_dict.isEmpty());
        QVERIFY(Task_db::details_ar.isEmpty());
        QVERIFY(shown<ProjectList>().isEmpty());
        QVERIFY(shown<ProjectTaskList>().isEmpty());
    }

    // Only those who see a project read it, only its maker changes or deletes it.
    void serviceRefuses()
    {
        openProjects();
        // Project 5 is the technical board's, which the demo account is not in.
        QCOMPARE(ask({{"do", "project-task-list"}, {"project-id", "5"}}), "r=x");
        QCOMPARE(ask({{"do", "details-project"}, {"project-id", "5"}, {"zone", "34"}}), "r=x");
        QVERIFY(ask({{"do", "project-task-list"}, {"project-id", "2"}}).startsWith("[["));
        for (const RequestPairs &change :
             {RequestPairs{{"do", "update-project-name"}, {"id", "2"}, {"name", "Benim"}},
              RequestPairs{{"do", "update-project-dsc"}, {"id", "2"}, {"dsc", "x"}},
              RequestPairs{{"do", "update-project-duedate"}, {"id", "2"}, {"due-date", "2030-01-1"}},
              RequestPairs{{"do", "delete-project"}, {"id", "2"}},
              RequestPairs{{"do", "update-project-name"}, {"id", "1"}, {"name", " "}},
              RequestPairs{{"do", "update-project-duedate"}, {"id", "1"}, {"due-date", "2030-02-31"}}})
            QCOMPARE(ask(change), "r=x");
        QCOMPARE(fx->service().database().row("SELECT name FROM task_projects WHERE id = 2")->at(0).toString(),
                 "Web sitesi yenileme");
        QCOMPARE(ask({{"do", "update-project-duedate"}, {"id", "1"}, {"due-date", "2030-02-1"}}), "r=s");
        QVERIFY(ask({{"do", "get-project"}, {"reg-id", kOwn}, {"group-id", "3,7"}, {"zone", "34"}}).contains("2030-02-01"));
    }

    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void pictures()
    {
        QFETCH(QSize, size);
        openProjects(size);
        const QString tag = sizeTag(size);
        QImage img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("projects_list_" + tag)).size() > 0);
        QCOMPARE(rgbAt(img, App::width / 2, App::top_height + px(StatusRow::HEIGHT) - px(1)), 0xE0E6E8u);
        QCOMPARE(rgbAt(img, App::width / 2, App::top_height + px(StatusRow::HEIGHT) / 2 - px(30)), 0xFFFFFFu);

        openProject("1");
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("projects_tasks_" + tag)).size() > 0);
        // The task rows' foot line starts further right than the project row's.
        const double secondFoot = App::top_height + 2 * px(StatusRow::HEIGHT) - px(1);
        QCOMPARE(rgbAt(img, px(10), App::top_height + px(StatusRow::HEIGHT) - px(1)), 0xE0E6E8u);
        QCOMPARE(rgbAt(img, px(10), secondFoot), 0xFFFFFFu);
        QCOMPARE(rgbAt(img, px(40), secondFoot), 0xE0E6E8u);

        tapRow<ProjectTaskList>(0);
        QVERIFY(fx->waitForRequests("details-project"));
        QVERIFY(idle());
        img = app->stage().grabImage();
        QVERIFY(QFileInfo(app->savePng("projects_settings_" + tag)).size() > 0);
        QCOMPARE(rgbAt(img, 4, 4), 0x222B37u);                                                   // the dark bar
        QCOMPARE(rgbAt(img, App::width / 2, App::height - App::bottom_height + 1), 0xFF5263u); // the red line
        const TaskNewList::Chip first = body()->chips("assigned").first();
        const QPointF chip = body()->mapToScene(first.rect.topLeft()) + QPointF(3 * App::scale, 3 * App::scale);
        QCOMPARE(rgbAt(img, chip.x(), chip.y()), 0xFD9A00u);
    }
};

QTEST_MAIN(TestProjects)
#include "tst_projects.moc"
