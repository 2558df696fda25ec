// The project forms: the people, groups and target editors of an existing project (each change
// sent at once), the new-project form with its body and its three lists, and the
// create-project-new request with what its owner does around it; pictures at two sizes. The
// projects screen does not hold them yet, so a small owner here holds them as it will.

#include "support/AppHarness.h"
#include "support/Pixels.h"
#include "support/TaskModuleTest.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/ProjectCreate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/ProjectNewList.h"
#include "modules/task_manager/screen/AddUser.h"
#include "modules/task_manager/screen/GroupAdd.h"
#include "modules/task_manager/screen/ProjectEdit.h"
#include "modules/task_manager/screen/ProjectGroup.h"
#include "modules/task_manager/screen/ProjectNew.h"
#include "modules/task_manager/screen/ProjectNewAssignedUser.h"
#include "modules/task_manager/screen/ProjectNewGroupEdit.h"
#include "modules/task_manager/screen/ProjectNewTargetEdit.h"
#include "modules/task_manager/screen/ProjectTarget.h"
#include "modules/task_manager/screen/ProjectUser.h"
#include "modules/task_manager/screen/TargetAdd.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "net/service/Preloader.h"
#include "platform/Clock.h"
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
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QDateTime>
#include <QtTest>

namespace {

const QString kOwnEntry = QStringLiteral("10101~Ayşe Yılmaz"); // the demo account

} // namespace

class TestProjectForms : public TaskModuleTest {
    Q_OBJECT

    QPointer<ProjectNew> m_form;
    QStringList m_messages; // what the form and editors told their owner
    NewProjectRecord m_record;

    void openModule(QSize size = QSize(540, 960))
    {
        QVERIFY(bootModule(size));
        QVERIFY(AppHarness::waitFor([] { return !Task_db::target_dict.isEmpty() && !Task_db::project_ar.isEmpty(); }));
    }
    // A screen where the projects screen will hold it: above the module's screens, under its pickers.
    template <class T>
    T *hold(T *screen)
    {
        TaskManager *m = module();
        m->addChildAt(screen, int(m->children().indexOf(m->projectEdit())) + 1);
        screen->disposeTemporarily();
        recordMessages(screen, m_messages);
        return screen;
    }
    // The form with the owner's steps: "+" hides the bottom bar; the form's success sends the project.
    void openForm(QSize size = QSize(540, 960))
    {
        openModule(size);
        m_form = hold(new ProjectNew);
        QPointer<ProjectNew> form = m_form;
        TaskManager *m = module();
        m_form->addEventListener(ListRow::DATA, [form, m](platform::Event &e) {
            const QString message = static_cast<platform::DataEvent &>(e).data;
            if (message == QLatin1String("NewProjectDataSuccess"))
                ProjectCreate::send(
                    form,
                    [form, m] {
                        Alert::show("Bilgi", ProjectCreate::CREATED, "Kapat");
                        m->bottomBar()->initialize();
                        form->disposeTemporarily();
                    },
                    [] { Alert::show("Uyarı", ProjectCreate::FAILED, "Kapat"); });
            else if (message == QLatin1String("NewProjectBackClose"))
                form->disposeTemporarily();
        });
        m->bottomBar()->disposeTemporarily();
        m_form->initialize();
        QVERIFY(m_form->isVisible());
        QVERIFY(body());
    }
    ProjectNewList *body() const
    {
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *row = dynamic_cast<ProjectNewList *>(item);
            if (row && row->isVisible())
                return row;
        }
        return nullptr;
    }
    QString bodyText(const QString &name) const
    {
        QList<platform::Label *> labels;
        if (ProjectNewList *row = body())
            labelsUnder(row, labels);
        for (platform::Label *l : labels)
            if (l->name() == name && l->isVisible())
                return l->text();
        return QString();
    }
    QStringList chipTexts(const QString &band) const
    {
        QStringList out;
        if (ProjectNewList *row = body())
            for (const TaskNewList::Chip &c : row->chips(band))
                out << c.text;
        return out;
    }
    template <class T>
    T *editor(const NewProjectRecord &record)
    {
        m_record = record;
        T *e = hold(new T);
        e->initialize(m_record);
        return e;
    }
    static NewProjectRecord project(const QString &id, const QString &people, const QString &groups,
                                    const QString &target)
    {
        NewProjectRecord r;
        r.projectId = id;
        r.projectUser = people;
        r.projectGroup = groups;
        r.projectTarget = target;
        return r;
    }

private slots:
    void init()
    {
        QVERIFY(startService());
        m_messages.clear();
    }
    void cleanup()
    {
        stopAll();
    }

    // A fresh form: the creator alone, today, no target; the name is checked first; a created
    // project closes the form and brings the bottom bar back.
    void freshCreate()
    {
        platform::Clock::setSource([] { return QDateTime(QDate(2024, 5, 10), QTime(10, 0)).toMSecsSinceEpoch(); });
        openForm();
        QCOMPARE(bodyText("name_txt"), "Projenin İsmini Yaz");
        QCOMPARE(bodyText("date_txt"), "2024-05-10");
        QCOMPARE(bodyText("placeholder_txt"), "Projeye Açıklama Ekle");
        QCOMPARE(chipTexts("assigned"), (QStringList{"Ayşe Yılmaz", "+ Kişi Ekle"}));
        QCOMPARE(chipTexts("target"), QStringList{"+ Hedef Ekle"});
        QCOMPARE(chipTexts("group"), QStringList{"+ Grup Ekle"});

        QVERIFY(app->stage().tapNamed("projectNew_btn"));
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, "Lütfen bir proje adı yazın.");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // Blanks alone are no name: the band keeps its prompt and the form refuses them.
        typeInto("editName_btn", "   ");
        QCOMPARE(bodyText("name_txt"), "Projenin İsmini Yaz");
        QVERIFY(app->stage().tapNamed("projectNew_btn"));
        QCOMPARE(Alert::msg, "Lütfen bir proje adı yazın.");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->requests("create-project-new").isEmpty());

        typeInto("editName_btn", "Saha Denetimi");
        QCOMPARE(bodyText("name_txt"), "Saha Denetimi");
        Task_db::PROJECT_FILTER = "1";
        QVERIFY(app->stage().tapNamed("projectNew_btn"));
        QVERIFY(fx->waitForRequests("create-project-new"));
        QVERIFY(idle());
        const LoggedRequest sent = fx->lastRequest("create-project-new");
        QCOMPARE(sentKeys(sent), (QStringList{"do", "project-name", "created-id", "created-name", "dsc", "due-date",
                                          "assigner", "assigneeUser", "assigneeGroup", "assigneeWorking", "zone"}));
        QCOMPARE(sent.value("project-name"), "Saha Denetimi");
        QCOMPARE(sent.value("assigneeUser"), kOwnEntry);
        QCOMPARE(sent.value("assigneeGroup"), "");
        QCOMPARE(sent.value("assigneeWorking"), "");
        QCOMPARE(sent.value("due-date"), "2024-05-10");
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::msg, "Yeni proje başarıyla oluşturuldu.");
        QVERIFY(!m_form->isVisible());
        QVERIFY(module()->bottomBar()->isVisible());
        QCOMPARE(Task_db::PROJECT_FILTER, "4");
    }

    // Every refused or failed creation keeps the form open with its record; the bottom bar
    // stays hidden; a second tap sends the same record again.
    void refusedCreate_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("r=x") << "r=x";
        QTest::newRow("empty") << "";
        QTest::newRow("no number") << "12a";
    }
    void refusedCreate()
    {
        QFETCH(QString, answer);
        openForm();
        this->answer("create-project-new", answer);
        typeInto("editName_btn", "Rapor");
        QVERIFY(app->stage().tapNamed("editDsc_btn"));
        inputDialog()->field()->setText("Ayrıntılar");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(app->stage().tapNamed("editDate_btn"));
        QVERIFY(AppHarness::picker().chooseDate(QDate(2030, 3, 5)));
        const NewProjectRecord typed = Task_db::new_project;
        QCOMPARE(typed.date, "2030-03-5");

        for (int attempt = 1; attempt <= 2; ++attempt) {
            QVERIFY(app->stage().tapNamed("projectNew_btn"));
            QVERIFY(fx->waitForRequests("create-project-new", attempt));
            QVERIFY(idle());
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, "Proje oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
            QVERIFY(app->stage().tapNamed("yes_btn"));
            QVERIFY(m_form->isVisible());
            QVERIFY(!module()->bottomBar()->isVisible());
            QCOMPARE(Task_db::new_project.projectName, "Rapor");
            QCOMPARE(Task_db::new_project.dsc, "Ayrıntılar");
            QCOMPARE(bodyText("dsc_txt"), "Ayrıntılar");
        }
        const QList<LoggedRequest> sent = fx->requests("create-project-new");
        QCOMPARE(sentValues(sent.first()), sentValues(sent.last()));
        QCOMPARE(sent.last().value("due-date"), "2030-03-5");
    }

    // Opened from a plan's targets screen, the form starts with that target; the target list
    // shows it, its removal leaves the add row, whose picker's cancel closes the list. Long
    // names are cut on the chips only.
    void presetTarget()
    {
        openModule();
        const QString target = Task_db::target_dict.keys().first();
        const QString name = Task_db::targetName(target);
        Task_db::target_list_id = target;
        m_form = hold(new ProjectNew);
        m_form->initialize();
        QCOMPARE(Task_db::new_project.projectTarget, target + "~" + name);
        QCOMPARE(chipTexts("target"), QStringList{name});

        QVERIFY(app->stage().tapNamed("editTarget_btn"));
        ProjectNewTargetEdit *list = m_form->targetList();
        QVERIFY(list->isVisible());
        QVERIFY(!Scn::ADD_TARGET->isVisible());
        QVERIFY(!app->stage().findVisible("projectNewTargetAdd_btn"));
        tapRowUnder(list, 0, App::width - px(40));
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Hedef Sil");
        QCOMPARE(Alert::msg, name + " adlı hedefi projeden çıkarmak istiyor musun?");
        QCOMPARE(Alert::yesBtnName, "Evet, Çıkar");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(Task_db::new_project.projectTarget, "");
        QCOMPARE(list->rows(),
                 (QList<NameEntry>{{"-1", "Projeye bağlı hiç hedef bulunamadı.\nHedef eklemek için sağ alttaki + "
                                          "butonuna basınız."}}));
        tapRowUnder(list, 0, px(200));
        QVERIFY(Scn::ADD_TARGET->isVisible());
        QCOMPARE(Scn::ADD_TARGET->shownTitle(), "Hedef Ekle");
        Scn::ADD_TARGET->cancel();
        QVERIFY(!list->isVisible());
        QVERIFY(body());
        QCOMPARE(chipTexts("target"), QStringList{"+ Hedef Ekle"});

        // A long group name is cut on its chip and sent whole.
        const QString longName = QString(60, QLatin1Char('i'));
        Task_db::new_project.projectGroup = "3~" + longName;
        Task_db::target_list_id.clear();
        QVERIFY(app->stage().tapNamed("editProject_btn"));
        QVERIFY(app->stage().tapNamed("projectNewGroupBack_btn"));
        QCOMPARE(chipTexts("group"), (QStringList{QString(50, QLatin1Char('i')) + "...", "+ Grup Ekle"}));
    }

    // The new lists: the creator is never added twice nor removed; a listed group changes
    // nothing; an empty group list opens its picker at once and its cancel closes the list.
    void newLists()
    {
        openForm();
        QVERIFY(app->stage().tapNamed("editAssigned_btn"));
        ProjectNewAssignedUser *people = m_form->assignedList();
        QVERIFY(people->isVisible());
        QVERIFY(app->stage().tapNamed("projectNewUserAdd_btn"));
        Scn::ADD_USER->pick("10101", "Ayşe Yılmaz");
        QCOMPARE(Task_db::new_project.projectUser, kOwnEntry);
        QVERIFY(app->stage().tapNamed("projectNewUserAdd_btn"));
        Scn::ADD_USER->pick("10106", "Burak Aydın");
        QCOMPARE(Task_db::new_project.projectUser, kOwnEntry + "|10106~Burak Aydın");
        // The own row asks nothing.
        tapRowUnder(people, 0, App::width - px(40));
        QVERIFY(!alertDialog()->isOpen());
        QVERIFY(app->stage().tapNamed("projectNewUserBack_btn"));
        QVERIFY(!people->isVisible());
        QCOMPARE(chipTexts("assigned"), (QStringList{"Ayşe Yılmaz", "Burak Aydın", "+ Kişi Ekle"}));

        QVERIFY(app->stage().tapNamed("editProject_btn"));
        QVERIFY(Scn::ADD_GROUP->isVisible());
        QCOMPARE(Scn::ADD_GROUP->shownTitle(), "Grup Ekle");
        Scn::ADD_GROUP->cancel();
        QVERIFY(!m_form->groupList()->isVisible());
        QVERIFY(body());

        const TaskGroupRecord first = Task_db::project_ar.first();
        QVERIFY(app->stage().tapNamed("editProject_btn"));
        Scn::ADD_GROUP->pick(first.id, first.name);
        QVERIFY(app->stage().tapNamed("projectNewGroupAdd_btn"));
        Scn::ADD_GROUP->pick(first.id, first.name);
        QCOMPARE(Task_db::new_project.projectGroup, first.id + "~" + first.name);
        QCOMPARE(m_form->groupList()->rows().size(), 1);
    }

    // Hiding the form hides whichever of its lists is open, the target list too.
    void hideHidesLists()
    {
        openForm();
        QVERIFY(app->stage().tapNamed("editTarget_btn"));
        QVERIFY(m_form->targetList()->isVisible());
        Scn::ADD_TARGET->disposeTemporarily();
        m_form->disposeTemporarily();
        QVERIFY(!m_form->targetList()->isVisible());
        QVERIFY(!m_form->isVisible());
        // The next opening starts afresh.
        Task_db::new_project.projectName = "eski";
        m_form->initialize();
        QCOMPARE(Task_db::new_project.projectName, "");
        QCOMPARE(Task_db::new_project.projectUser, kOwnEntry);
    }

    // The people editor: a listed person sends nothing; an addition and a removal are sent and
    // change the record on "r=s" only.
    void projectPeople()
    {
        openModule();
        auto *e = editor<ProjectUser>(project("1", kOwnEntry + "|10106~Burak Aydın", "", ""));
        QVERIFY(e->isVisible());
        QVERIFY(!Scn::ADD_USER->isVisible());
        QCOMPARE(e->rows().size(), 2);
        QVERIFY(app->stage().tapNamed("projectUserAdd_btn"));
        Scn::ADD_USER->pick("10106", "Burak Aydın");
        QVERIFY(idle());
        QVERIFY(fx->requests("assign-project-to").isEmpty());

        QVERIFY(app->stage().tapNamed("projectUserAdd_btn"));
        Scn::ADD_USER->pick("10107", "Selin Demir");
        QVERIFY(fx->waitForRequests("assign-project-to"));
        QVERIFY(idle());
        const LoggedRequest add = fx->lastRequest("assign-project-to");
        QCOMPARE(sentKeys(add), (QStringList{"do", "id", "assigner", "assignee", "assigneeName", "type", "zone"}));
        QCOMPARE(add.value("id"), "1");
        QCOMPARE(add.value("assignee"), "10107");
        QCOMPARE(add.value("type"), "0");
        QCOMPARE(m_record.projectUser, kOwnEntry + "|10106~Burak Aydın|10107~Selin Demir");
        QCOMPARE(e->rows().size(), 3);

        tapRowUnder(e, 1, App::width - px(40));
        QVERIFY(alertDialog()->isOpen());
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-assign-project-to"));
        QVERIFY(idle());
        const LoggedRequest removal = fx->lastRequest("delete-assign-project-to");
        QCOMPARE(sentKeys(removal), (QStringList{"do", "id", "assignee", "type", "zone"}));
        QCOMPARE(removal.value("assignee"), "10106");
        QCOMPARE(m_record.projectUser, kOwnEntry + "|10107~Selin Demir");
    }

    // The target editor: removal names the project alone and leaves target "0" in the store; a
    // new target's id goes there; the row names the plan, the question the target alone.
    void projectTarget()
    {
        openModule();
        const QString first = Task_db::target_dict.keys().first();
        // The plans screen fills the plans; here the target's plan alone.
        const QString planId = Task_db::target_dict.value(first).w_id;
        Task_db::workarea_dict.insert(planId, {planId, "10101", "Yıllık Çalışma Planı", "", ""});
        const QString plan = Task_db::targetWorkingName(first);
        QVERIFY(!plan.isEmpty());
        auto *e = editor<ProjectTarget>(project("1", kOwnEntry, "", first + "~" + Task_db::targetName(first)));
        QVERIFY(!app->stage().findVisible("projectTargetAdd_btn"));
        QList<platform::Label *> labels;
        labelsUnder(e, labels);
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](platform::Label *l) {
            return l->isVisible() && l->text() == Task_db::targetName(first) + " (" + plan + ")";
        }));

        tapRowUnder(e, 0, App::width - px(40));
        QCOMPARE(Alert::msg, Task_db::targetName(first) + " adlı hedefi projeden çıkarmak istiyor musun?");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("delete-project-to-target"));
        QVERIFY(idle());
        QCOMPARE(sentKeys(fx->lastRequest("delete-project-to-target")), (QStringList{"do", "id", "zone"}));
        QCOMPARE(m_record.projectTarget, "");
        QCOMPARE(Task_db::projectTargetId("1"), "0");
        QCOMPARE(e->rows(),
                 (QList<NameEntry>{{"-1", "Projeye bağlı hedef yok.\nProjeye yeni hedef eklemek için buraya tıkla."}}));

        tapRowUnder(e, 0, px(200));
        QCOMPARE(Scn::ADD_TARGET->shownTitle(), "Hedef Ekle");
        const QString other = Task_db::target_dict.keys().last();
        Scn::ADD_TARGET->pick(other, Task_db::targetName(other));
        QVERIFY(fx->waitForRequests("assign-project-to-target"));
        QVERIFY(idle());
        const LoggedRequest add = fx->lastRequest("assign-project-to-target");
        QCOMPARE(sentKeys(add), (QStringList{"do", "id", "target_id", "target_name", "zone"}));
        QCOMPARE(add.value("target_id"), other);
        QCOMPARE(Task_db::projectTargetId("1"), other);
        QCOMPARE(m_record.projectTarget, other + "~" + Task_db::targetName(other));
    }

    // The groups editor of a project without groups opens its picker at once, whose cancel
    // closes it; a refused add shows its alert over the add row and changes nothing.
    void projectGroups_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("answer"); // "" for the stand-in's own
        QTest::newRow("refused") << "1" << "r=x";
        QTest::newRow("empty answer") << "1" << "<empty>";
        QTest::newRow("another's project") << "5" << "";
    }
    void projectGroups()
    {
        QFETCH(QString, project);
        QFETCH(QString, answer);
        openModule();
        if (!answer.isEmpty())
            this->answer("assign-project-to", answer == "<empty>" ? QString() : answer);
        auto *e = editor<ProjectGroup>(this->project(project, kOwnEntry, "", ""));
        QVERIFY(e->isVisible());
        QVERIFY(Scn::ADD_GROUP->isVisible());
        QCOMPARE(Scn::ADD_GROUP->shownTitle(), "Projeye Grup Ekle");
        Scn::ADD_GROUP->cancel();
        QCOMPARE(m_messages, QStringList{"AssignedGroupListHide"});

        e->initialize(m_record);
        const TaskGroupRecord first = Task_db::project_ar.first();
        Scn::ADD_GROUP->pick(first.id, first.name);
        QVERIFY(fx->waitForRequests("assign-project-to"));
        QVERIFY(idle());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Grup eklenirken hata oluştu. Daha sonra tekrar deneyin");
        QCOMPARE(m_record.projectGroup, "");
        QCOMPARE(e->rows(),
                 (QList<NameEntry>{{"-1", "Projeye bağlı grup yok.\nProjeye yeni grup eklemek için buraya tıkla."}}));
        QVERIFY(e->isVisible());
    }

    // The form and an editor at two sizes: the dark bar, the green create band, the white page.
    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void pictures()
    {
        QFETCH(QSize, size);
        openForm(size);
        Task_db::new_project.dsc = "Bölge üyeleriyle yüz yüze görüşmeler";
        Task_db::new_project.projectGroup = "3~Üye İlişkileri Ekibi";
        Task_db::new_project.projectUser = kOwnEntry + "|10130~" + wideName();
        typeInto("editName_btn", "Saha Denetimi");
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const QImage shot = app->shot("projectforms_new_" + tag);
        QCOMPARE(rgbAt(shot, App::width / 2, App::top_height / 2 - px(30)), 0x222B37u);
        QCOMPARE(rgbAt(shot, px(10), App::height - App::bottom_height + px(10)), 0xFFFFFFu);
        // The band's green line, smoothed over the row it falls on.
        const QColor line(QRgb(rgbAt(shot, px(10), App::height - App::bottom_height)));
        QVERIFY2(line.green() > line.red() + 30 && line.green() > line.blue() + 30, qPrintable(line.name()));
        QCOMPARE(rgbAt(shot, App::width / 2, px(125)), 0xFFFFFFu);
        QCOMPARE(chipTexts("group"), (QStringList{"Üye İlişkileri Ekibi", "+ Grup Ekle"}));
        // A name wider than the row: its chip ends at the margin, the name cut with "...".
        QVERIFY(chipTexts("assigned").value(1).endsWith("..."));
        for (const QString &band : {"assigned", "group"})
            for (const TaskNewList::Chip &c : body()->chips(band))
                QVERIFY2(c.rect.right() <= App::width - px(10), qPrintable(c.text));

        m_form->disposeTemporarily();
        auto *e = editor<ProjectTarget>(project("1", kOwnEntry, "", ""));
        Scn::ADD_TARGET->cancel();
        e->initialize(m_record);
        Scn::ADD_TARGET->disposeTemporarily();
        const QImage editorShot = app->shot("projectforms_target_" + tag);
        QCOMPARE(rgbAt(editorShot, px(10), App::height - px(10)), 0xFFFFFFu);
    }
};

QTEST_MAIN(TestProjectForms)
#include "tst_projectforms.moc"
