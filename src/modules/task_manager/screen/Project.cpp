/*
 * Runs a screen with two levels, the projects and one project's tasks, leaving lists, forms,
 * filters and notices to m_levels and keeping the requests, the touch routing and the way back.
 * initialize enters the project level and sends the project and the target load; a failed project
 * load comes back to projectsFailed. The update handlers and backClick ask taskEnabled which level
 * is open and act on that one. project_refresh carries a task's status change from
 * taskStatusUpdate to backClick, which then loads the projects again.
 */
#include "Project.h"

#include "FormFlow.h"
#include "TaskManager.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/SettingsFile.h"
#include "settings/icon/IconSize.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {
const QString kTitle = QStringLiteral("Projeler");
} // namespace

// m_levels is built from m_projectLoad and m_taskLoad, so the class must go on declaring those two
// before it: members are initialised in the order of their declaration.
Project::Project()
    : Screen(QStringLiteral("Project")),
      m_levels(this, m_projectLoad, m_taskLoad,
               {.projectListName = QStringLiteral("project_list"),
                .taskListName = QStringLiteral("project_task_list"),
                .projectsTitle = kTitle,
                .projectsIcon = QStringLiteral("icon_home_32"),
                .projectsButton = QStringLiteral("home_btn"),
                .tasksFailStay = true,
                .loadProjects = [this] { loadProjects(); },
                .projectsFailed = [this](bool lost) { projectsFailed(lost); }})
{
    m_levels.setLevel(ProjectLevels::Level::Projects);
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // The registered callback can outlive the screen. It holds a QPointer, which turns null when
    // the screen is deleted, instead of a bare this.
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
    m_levels.buildLists(top, bottom);

    m_levels.buildNotice(top, 0x848F99);

    m_bar = new NavigationBar(top, kTitle, QStringLiteral("icon_home_32"), QStringLiteral("home_btn"),
                              QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
    addChild(m_bar);
    m_levels.attach(m_bar);

    // The "+" in the corner over the module's bottom bar.
    const double barTop = App::height - bottom;
    platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(),
                                          false, true, true, 0x3CB371, IconSize::SMALL);
    // The place is counted back from the right edge and from the top of the bottom bar. With a
    // width of 1080, px(30) giving 30 and an icon 60 wide, x is 990.
    if (plus)
        plus->setXY(App::width - px(30) - plus->width(), barTop - px(30) - plus->height());
    // The tap area is a square of its own in the same corner, so a tap need not hit the icon. Its
    // name must stay the one onTouch compares with.
    const double side = px(124);
    Create::movie_clip(this, QStringLiteral("newAdd_btn"), 0x000000, QRectF(App::width - side, barTop - side, side, side),
                       0, true);
    m_levels.buildForms();
}

void Project::initialize()
{
    // The filter is set before loadProjects, so the list is asked for under the current one.
    m_levels.setProjectFilter(Task_db::PROJECT_FILTER);
    showFirstLevel();
    // What the list showed stays until the answer comes.
    if (projectList() && !projects().isEmpty())
        projectList()->setVisible(true);
    loadProjects();
    loadTargets();
    Screen::initialize();
}

void Project::disposeTemporarily()
{
    for (ListLoader *l : {projectList(), taskList()})
        if (l)
            l->disposeTemporarily();
    Screen::disposeTemporarily();
}

void Project::backClick()
{
    if (!taskEnabled()) {
        send(QStringLiteral("ExitTaskManager"));
        return;
    }
    // The task load is dropped before the level changes, so that a late answer does not act on a
    // level already left.
    m_taskLoad.drop();
    showFirstLevel();
    m_levels.showProjects(true);
    if (project_refresh) {
        project_refresh = false;
        loadProjects();
    }
}

void Project::refreshUpdate()
{
    // Nothing is requested here: the rows are built again from what is already held. An empty list
    // is left alone.
    if (taskEnabled()) {
        if (taskList() && !rows().isEmpty())
            taskList()->initialize(int(rows().size()), QVariant::fromValue(rows()));
        return;
    }
    if (projectList() && projectList()->isVisible() && !projects().isEmpty())
        projectList()->initialize(int(projects().size()), QVariant::fromValue(projects()));
}

void Project::deleteUpdate()
{
    if (taskEnabled()) {
        m_taskLoad.drop();
        showFirstLevel();
    }
    // Loaded at either level, since the deleted project may still be among the rows.
    loadProjects();
}

void Project::taskStatusUpdate()
{
    if (!taskEnabled())
        return;
    project_refresh = true;
    m_levels.reloadTasks();
}

void Project::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

// The bar's label is the source once it exists; before the bar is built the fixed title stands in.
QString Project::title() const
{
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : kTitle;
}

void Project::showFirstLevel()
{
    m_levels.enterProjects();
    m_levels.showProjectBar();
}

void Project::onTouch(platform::TouchEvent &e)
{
    // Taps inside an open form are its own.
    if (m_levels.holds(e.target()))
        return;
    const QString name = e.targetName();
    if (name == QLatin1String("home_btn"))
        send(QStringLiteral("projectBackDashboard"));
    else if (name == QLatin1String("projectTaskBack_btn"))
        backClick();
    else if (name == QLatin1String("filter_btn"))
        m_levels.openFilter();
    else if (name == QLatin1String("newAdd_btn"))
        m_levels.openForm();
}

void Project::loadProjects()
{
    m_levels.loadProjects({{QStringLiteral("do"), QStringLiteral("get-project")},
                           {QStringLiteral("reg-id"), User_db::SICIL_NO},
                           {QStringLiteral("group-id"), Task_db::groupServiceId()},
                           {QStringLiteral("zone"), User_db::ZONE}});
}

// The projects of the last answer stay; nothing claims there are none.
void Project::projectsFailed(bool lost)
{
    // A failure is reported at either level, but while tasks are open the project list and the
    // notice stay untouched.
    FormFlow::loadFailed(lost);
    if (taskEnabled())
        return;
    m_levels.hideNotice();
    m_levels.showProjects(!projects().isEmpty());
}

// A failed load is sent again at once, as the shell's start-up load is.
void Project::loadTargets(int attempt, QDeadlineTimer within)
{
    // The first send replaces the default endless deadline, and the resends carry it on. With a
    // time-out of 10 seconds, a failure after 4 seconds is sent again and one after 12 is not,
    // even if attempts are left.
    if (attempt == 0)
        within = QDeadlineTimer(SettingsFile::current().timeoutMs);
    m_targetLoad.send({{QStringLiteral("do"), QStringLiteral("get-target")},
                       {QStringLiteral("reg-id"), User_db::SICIL_NO},
                       {QStringLiteral("zone"), User_db::ZONE}},
                      [](const QString &answer) { TaskRows::storeTargets(answer); },
                      [this, attempt, within] {
                          if (attempt < TaskManager::RESENDS && !within.hasExpired())
                              loadTargets(attempt + 1, within);
                      });
}

// Run through the callback registered with User_db, so a pending project reload does not carry
// over.
void Project::forget()
{
    project_refresh = false;
    m_levels.forget();
    showFirstLevel();
}
