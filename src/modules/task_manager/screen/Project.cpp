#include "Project.h"

#include "MyTask.h"
#include "ProjectNew.h"
#include "TaskManager.h"
#include "TaskNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/ProjectCreate.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/ProjectList.h"
#include "modules/task_manager/list/ProjectTaskList.h"
#include "net/service/Service.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/ActionSheet.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "setup/Scn.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {
const QString kTitle = QStringLiteral("Projeler");
const QString kTaskTitle = QStringLiteral("Projeye Bağlı Görevler");

// "" and null are no rows; any other text that is no JSON collection is no answer at all.
bool readable(const QString &answer)
{
    return answer.isEmpty() || answer == QLatin1String("null") || TaskAnswer::jsonRows(answer).has_value();
}
} // namespace

Project::Project() : Screen(QStringLiteral("Project"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<Project> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void Project::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_projectList = new ListLoader(top, bottom, rowClass<ProjectList>(), 1);
    m_projectList->setName(QStringLiteral("project_list"));
    addChild(m_projectList);
    m_projectList->disposeTemporarily();
    // A project row has stored its id in project_list_id.
    m_projectList->addEventListener(ListRow::DATA, [this](platform::Event &) { loadTasks(); });

    m_taskList = new ListLoader(top, bottom, rowClass<ProjectTaskList>(), 1);
    m_taskList->setName(QStringLiteral("project_task_list"));
    addChild(m_taskList);
    m_taskList->disposeTemporarily();
    m_taskList->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onTaskRow(static_cast<platform::DataEvent &>(e).data);
    });

    m_notice = Create::text_field(this, QStringLiteral("notice_txt"), QString(), Theme::fontSize(0),
                                  platform::Label::Align::Center, Theme::regularFontName, 0x848F99,
                                  QRectF(px(40), top + px(200), App::width - px(80), 0), false);
    if (m_notice)
        m_notice->setVisible(false);

    m_bar = new NavigationBar(top, kTitle, QStringLiteral("icon_home_32"), QStringLiteral("home_btn"),
                              QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
    addChild(m_bar);

    // The "+" in the corner over the module's bottom bar.
    const double barTop = App::height - bottom;
    platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(),
                                          false, true, true, 0x3CB371, IconSize::SMALL);
    if (plus)
        plus->setXY(App::width - px(30) - plus->width(), barTop - px(30) - plus->height());
    const double side = px(124);
    Create::movie_clip(this, QStringLiteral("newAdd_btn"), 0x000000, QRectF(App::width - side, barTop - side, side, side),
                       0, true);

    m_taskForm = new TaskNew;
    addChild(m_taskForm);
    m_taskForm->disposeTemporarily();
    m_taskForm->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onTaskForm(static_cast<platform::DataEvent &>(e).data);
    });
    m_projectForm = new ProjectNew;
    addChild(m_projectForm);
    m_projectForm->disposeTemporarily();
    m_projectForm->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onProjectForm(static_cast<platform::DataEvent &>(e).data);
    });
}

void Project::initialize()
{
    project_filter = Task_db::PROJECT_FILTER;
    showFirstLevel();
    // What the list showed stays until the answer comes.
    if (m_projectList && !m_projects.isEmpty())
        m_projectList->setVisible(true);
    loadProjects();
    loadTargets();
    Screen::initialize();
}

void Project::disposeTemporarily()
{
    if (m_projectList)
        m_projectList->disposeTemporarily();
    if (m_taskList)
        m_taskList->disposeTemporarily();
    Screen::disposeTemporarily();
}

void Project::backClick()
{
    if (!m_taskEnabled) {
        send(QStringLiteral("ExitTaskManager"));
        return;
    }
    ++m_taskLoad;
    showFirstLevel();
    showProjects(true);
    if (project_refresh) {
        project_refresh = false;
        loadProjects();
    }
}

void Project::refreshUpdate()
{
    if (m_taskEnabled) {
        if (m_taskList && !m_rows.isEmpty())
            m_taskList->initialize(int(m_rows.size()), QVariant::fromValue(m_rows));
        return;
    }
    if (m_projectList && m_projectList->isVisible() && !m_projects.isEmpty())
        m_projectList->initialize(int(m_projects.size()), QVariant::fromValue(m_projects));
}

void Project::deleteUpdate()
{
    if (m_taskEnabled) {
        ++m_taskLoad;
        showFirstLevel();
    }
    loadProjects();
}

void Project::taskStatusUpdate()
{
    if (!m_taskEnabled)
        return;
    project_refresh = true;
    loadTasks();
}

void Project::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

QString Project::noticeShown() const
{
    return m_notice && m_notice->isVisible() ? m_notice->text() : QString();
}

QString Project::title() const
{
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : kTitle;
}

void Project::showFirstLevel()
{
    m_taskEnabled = false;
    if (m_bar) {
        m_bar->titleUpdate(kTitle);
        m_bar->iconLeftLoad(QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
    }
    if (m_taskList)
        m_taskList->disposeTemporarily();
    if (m_notice)
        m_notice->setVisible(false);
}

void Project::onTouch(platform::TouchEvent &e)
{
    // Taps inside an open form are its own.
    for (Screen *form : {static_cast<Screen *>(m_taskForm), static_cast<Screen *>(m_projectForm)}) {
        if (form && form->isVisible() && e.target() && (e.target() == form || form->isAncestorOf(e.target())))
            return;
    }
    const QString name = e.targetName();
    if (name == QLatin1String("home_btn"))
        send(QStringLiteral("projectBackDashboard"));
    else if (name == QLatin1String("projectTaskBack_btn"))
        backClick();
    else if (name == QLatin1String("filter_btn"))
        openFilter();
    else if (name == QLatin1String("newAdd_btn"))
        plus();
}

void Project::loadProjects()
{
    if (!Scn::SERVICE)
        return;
    const int load = ++m_projectLoad;
    QPointer<Project> self(this);
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("get-project")},
         {QStringLiteral("reg-id"), User_db::SICIL_NO},
         {QStringLiteral("group-id"), Task_db::groupServiceId()},
         {QStringLiteral("zone"), User_db::ZONE}},
        Domain::app, true,
        [self, load](const QString &answer) {
            if (!self || self->m_projectLoad != load)
                return;
            if (answer == QLatin1String("r=x") || !readable(answer)) {
                self->projectsFailed();
                return;
            }
            self->project_full_data = answer;
            TaskRows::storeProjects(answer, QStringLiteral("4"), platform::Clock::nowMs());
            self->m_answered.clear();
            for (const TaskProjectRecord &p : Task_db::project_full_list)
                self->m_answered.append(p.id);
            self->applyProjectFilter();
        },
        [self, load] {
            if (self && self->m_projectLoad == load)
                self->projectsFailed();
        });
}

// The projects of the last answer stay; nothing claims there are none.
void Project::projectsFailed()
{
    Alert::connectionFailed();
    if (m_taskEnabled)
        return;
    if (m_notice)
        m_notice->setVisible(false);
    showProjects(!m_projects.isEmpty());
}

// A failed load is sent again at once, as the shell's start-up load is.
void Project::loadTargets(int attempt)
{
    if (!Scn::SERVICE)
        return;
    const int load = attempt == 0 ? ++m_targetLoad : m_targetLoad;
    QPointer<Project> self(this);
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("get-target")},
         {QStringLiteral("reg-id"), User_db::SICIL_NO},
         {QStringLiteral("zone"), User_db::ZONE}},
        Domain::app, true,
        [self, load](const QString &answer) {
            if (self && self->m_targetLoad == load)
                TaskRows::storeTargets(answer);
        },
        [self, load, attempt] {
            if (self && self->m_targetLoad == load && attempt < TaskManager::RESENDS)
                self->loadTargets(attempt + 1);
        });
}

// The projects of the last answer that pass the filter, read from the store, sorted.
void Project::applyProjectFilter()
{
    const qint64 now = platform::Clock::nowMs();
    QList<TaskRowRecord> kept;
    for (const QString &id : m_answered) {
        const TaskProjectRecord p = Task_db::project_dict.value(id);
        const QString due = p.date == QLatin1String("-") ? TaskRows::NO_DUE : p.date;
        if (!TaskRows::keeps(project_filter, p.status, due, now))
            continue;
        TaskRowRecord r;
        r.id = id;
        r.sort_st = TaskRows::rank(p.status);
        if (const std::optional<QDate> day = Task_db::dueDay(due))
            r.sort_dt = day->startOfDay().toMSecsSinceEpoch();
        kept.append(r);
    }
    TaskRows::sort(kept);
    Task_db::project_list.clear();
    m_projects.clear();
    for (const TaskRowRecord &r : kept) {
        Task_db::project_list.append(Task_db::project_dict.value(r.id));
        m_projects.append(r.id);
    }
    if (m_taskEnabled)
        return;
    showProjects(true);
}

void Project::showProjects(bool rebuild)
{
    if (m_projects.isEmpty()) {
        if (m_projectList)
            m_projectList->disposeTemporarily();
        if (rebuild)
            showNotice(NO_PROJECT);
        return;
    }
    if (m_notice)
        m_notice->setVisible(false);
    if (m_projectList) {
        m_projectList->setVisible(true);
        if (rebuild)
            m_projectList->initialize(int(m_projects.size()), QVariant::fromValue(m_projects));
    }
}

void Project::loadTasks()
{
    if (!Scn::SERVICE)
        return;
    const int load = ++m_taskLoad;
    const QString project = Task_db::project_list_id;
    QPointer<Project> self(this);
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("project-task-list")}, {QStringLiteral("project-id"), project}},
        Domain::app, true,
        [self, load](const QString &answer) {
            if (!self || self->m_taskLoad != load)
                return;
            if (answer == QLatin1String("r=x") || !readable(answer)) {
                self->tasksFailed();
                return;
            }
            if (!self->m_taskEnabled) {
                self->m_taskEnabled = true;
                if (self->m_bar) {
                    self->m_bar->titleUpdate(kTaskTitle);
                    self->m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), QStringLiteral("projectTaskBack_btn"));
                }
            }
            self->task_filter = QStringLiteral("4");
            self->task_full_data = answer;
            self->applyTaskFilter();
        },
        [self, load] {
            if (self && self->m_taskLoad == load)
                self->tasksFailed();
        });
}

// A reload at the task level goes back to the projects; a first load stays on them.
void Project::tasksFailed()
{
    Alert::show(QStringLiteral("Uyarı"), TASKS_FAILED, QStringLiteral("Kapat"));
    if (m_taskEnabled)
        backClick();
}

void Project::applyTaskFilter()
{
    m_rows = TaskRows::projectTasks(Task_db::project_list_id, task_full_data, task_filter, platform::Clock::nowMs());
    if (m_projectList)
        m_projectList->disposeTemporarily();
    if (m_rows.size() <= 1)
        showNotice(NO_TASK);
    else if (m_notice)
        m_notice->setVisible(false);
    if (m_taskList) {
        m_taskList->setVisible(true);
        m_taskList->initialize(int(m_rows.size()), QVariant::fromValue(m_rows));
    }
}

void Project::onTaskRow(const QString &message)
{
    if (message != QLatin1String("0")) {
        send(QStringLiteral("showDetails"));
        return;
    }
    if (Task_db::projectCreatedBy(Task_db::project_list_id) == User_db::SICIL_NO)
        send(QStringLiteral("EditProject"));
    else
        Alert::show(QStringLiteral("Bilgi"), NOT_CREATOR, QStringLiteral("Kapat"));
}

void Project::openFilter()
{
    const bool tasks = m_taskEnabled;
    QList<ActionSheet::Action> entries;
    for (const QString &label : tasks ? MyTask::FILTER_LABELS : FILTER_LABELS)
        entries.append({label});
    QPointer<Project> self(this);
    ActionSheet::show(QStringLiteral("Filtre Seçenekleri"), QString(), entries, [self, tasks](const QString &chosen) {
        bool ok = false;
        const int n = chosen.toInt(&ok);
        // The level may have changed under the sheet.
        if (!self || self->m_taskEnabled != tasks || !ok || n < 1 || n > 5)
            return;
        const QString code = QString::number(n - 1);
        if (tasks) {
            self->task_filter = code;
            self->applyTaskFilter();
        } else {
            self->project_filter = code;
            self->applyProjectFilter();
        }
    });
}

void Project::plus()
{
    send(QStringLiteral("HideBottomMenu"));
    if (m_taskEnabled) {
        if (m_taskForm)
            m_taskForm->initialize(QString(), QString());
    } else if (m_projectForm) {
        m_projectForm->initialize();
    }
}

void Project::onTaskForm(const QString &message)
{
    if (message != QLatin1String("NewTaskBackClose") && message != QLatin1String("NewTaskDataSuccess"))
        return;
    send(QStringLiteral("ShowBottomMenu"));
    if (m_taskForm)
        m_taskForm->disposeTemporarily();
    if (message == QLatin1String("NewTaskBackClose"))
        return;
    const QString project = Task_db::project_list_id;
    const int session = m_session;
    QPointer<Project> self(this);
    TaskCreate::send(
        this, QStringLiteral("0"), project,
        [self, project, session] {
            if (!self || self->m_session != session)
                return;
            Alert::show(QStringLiteral("Bilgi"), CREATED, QStringLiteral("Kapat"));
            // Still in the same project: its tasks again, all of them.
            if (self->m_taskEnabled && Task_db::project_list_id == project) {
                self->task_filter = QStringLiteral("4");
                self->loadTasks();
            }
        },
        [self, session] {
            // The form comes back with what was typed.
            if (!self || self->m_session != session || !self->m_taskForm || !self->isVisible())
                return;
            self->send(QStringLiteral("HideBottomMenu"));
            self->m_taskForm->reopen();
        },
        CREATE_FAILED);
}

void Project::onProjectForm(const QString &message)
{
    if (message == QLatin1String("NewProjectBackClose")) {
        send(QStringLiteral("ShowBottomMenu"));
        if (m_projectForm)
            m_projectForm->disposeTemporarily();
        return;
    }
    if (message != QLatin1String("NewProjectDataSuccess"))
        return;
    const int session = m_session;
    QPointer<Project> self(this);
    ProjectCreate::send(this, [self, session] {
        if (!self || self->m_session != session)
            return;
        self->send(QStringLiteral("ShowBottomMenu"));
        if (self->m_projectForm)
            self->m_projectForm->disposeTemporarily();
        self->project_filter = QStringLiteral("4");
        if (!self->m_taskEnabled)
            self->loadProjects();
    });
}

void Project::showNotice(const QString &text)
{
    if (!m_notice)
        return;
    m_notice->setText(text);
    m_notice->setVisible(true);
}

void Project::forget()
{
    ++m_projectLoad;
    ++m_taskLoad;
    ++m_targetLoad;
    ++m_session;
    m_taskEnabled = false;
    project_filter = QStringLiteral("4");
    task_filter = QStringLiteral("4");
    project_full_data.clear();
    task_full_data.clear();
    project_refresh = false;
    m_answered.clear();
    m_projects.clear();
    m_rows.clear();
    if (m_projectList)
        m_projectList->clear();
    if (m_taskList)
        m_taskList->clear();
    if (m_notice)
        m_notice->setVisible(false);
    if (m_taskForm)
        m_taskForm->disposeTemporarily();
    if (m_projectForm)
        m_projectForm->disposeTemporarily();
    if (m_bar) {
        m_bar->titleUpdate(kTitle);
        m_bar->iconLeftLoad(QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
    }
}
