/*
 * Runs the task module's screens under one shell and fills the task store at start-up. Bar taps
 * come in through onTouch and the children's messages through onMessage; both hide what is open,
 * initialize the next screen and, for the lists, note it in m_active. The loads form a chain:
 * persons, then groups, then targets and projects side by side, all under one timer. An answer
 * counts only while the shell lives, the session is the same and m_run has not moved on, so each
 * way of ending a run raises that number.
 */
#include "TaskManager.h"

#include "AddUser.h"
#include "Dashboard.h"
#include "Group.h"
#include "GroupAdd.h"
#include "GroupNew.h"
#include "GroupNewEdit.h"
#include "MyTask.h"
#include "Project.h"
#include "ProjectAdd.h"
#include "ProjectEdit.h"
#include "TargetAdd.h"
#include "TaskCalendar.h"
#include "TaskDetails.h"
#include "WorkingArea.h"
#include "WorkingAreaAdd.h"
#include "component/Create.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/data/Task_db.h"
#include "net/service/PhpData.h"
#include "net/service/Service.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "settings/SettingsFile.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBottomBar.h"

#include <algorithm>

namespace {

// These names are given to the bottom bar when it is built and matched again in onTouch, so both
// places must use the same constants.
const QString kGorev = QStringLiteral("gorev_btn");
const QString kAtanan = QStringLiteral("atanan_btn");
const QString kBilgi = QStringLiteral("bilgi_btn");
const QString kTakvim = QStringLiteral("takvim_btn");

void hideScreen(Screen *screen)
{
    if (screen && screen->isVisible())
        screen->disposeTemporarily();
}

} // namespace

namespace {
// Lets the static askStaff find the shell; it turns null by itself when the shell is destroyed.
QPointer<TaskManager> s_module;
}

TaskManager::TaskManager() : Screen(QStringLiteral("TaskManager"))
{
    s_module = this;
    m_giveUp.setSingleShot(true);
    m_giveUp.setTimerType(Qt::PreciseTimer);
    connect(&m_giveUp, &QTimer::timeout, this, [this] { giveUp(); });
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<TaskManager> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

// Adds a screen hidden, on top of those added before, and records it in m_order. The order of the
// calls is therefore the stacking order. With hears false the screen's data messages do not reach
// onMessage.
template <class T>
T *TaskManager::inner(T *screen, bool hears)
{
    addChild(screen);
    screen->disposeTemporarily();
    m_order.append(static_cast<platform::Node *>(screen));
    if (hears) {
        screen->addEventListener(ListRow::DATA, [this](platform::Event &e) {
            onMessage(static_cast<platform::DataEvent &>(e).data);
        });
    }
    return screen;
}

void TaskManager::onAddedToStage()
{
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_dashboard = inner(new Dashboard, true);
    m_workingArea = inner(new WorkingArea, true);
    m_project = inner(new Project, true);
    m_myTask = inner(new MyTask, true);
    m_group = inner(new Group, true);
    m_calendar = inner(new TaskCalendar, true);
    // Made between the lists and the editors: it lies above the dashboard and the lists, and below
    // the details, the editors and the pickers. It does not go through inner, so it is put into
    // m_order by hand and is not hidden at first.
    m_bottomBar = new NavigationBottomBar(App::bottom_height,
                                          {QStringLiteral("Görevlerim"), QStringLiteral("Bana Atananlar"),
                                           QStringLiteral("Bilgi(CC)"), QStringLiteral("Calendar")},
                                          {QStringLiteral("icon_menu_32"), QStringLiteral("icon_edit_32"),
                                           QStringLiteral("icon_info_user_32"), QStringLiteral("icon_calendar_32")},
                                          {kGorev, kAtanan, kBilgi, kTakvim});
    addChild(m_bottomBar);
    m_order.append(m_bottomBar.data());
    m_projectEdit = inner(new ProjectEdit, true);
    m_details = inner(new TaskDetails, true);
    m_groupNew = inner(new GroupNew, true);
    m_groupNewEdit = inner(new GroupNewEdit, true);
    m_addUser = inner(new AddUser, false);
    m_groupAdd = inner(new GroupAdd, false);
    m_projectAdd = inner(new ProjectAdd, false);
    m_workingAreaAdd = inner(new WorkingAreaAdd, false);
    m_targetAdd = inner(new TargetAdd, false);
}

Dashboard *TaskManager::dashboard() const
{
    return m_dashboard;
}

WorkingArea *TaskManager::workingArea() const
{
    return m_workingArea;
}

Project *TaskManager::project() const
{
    return m_project;
}

MyTask *TaskManager::myTask() const
{
    return m_myTask;
}

Group *TaskManager::group() const
{
    return m_group;
}

TaskCalendar *TaskManager::taskCalendar() const
{
    return m_calendar;
}

NavigationBottomBar *TaskManager::bottomBar() const
{
    return m_bottomBar;
}

ProjectEdit *TaskManager::projectEdit() const
{
    return m_projectEdit;
}

TaskDetails *TaskManager::taskDetails() const
{
    return m_details;
}

GroupNew *TaskManager::groupNew() const
{
    return m_groupNew;
}

GroupNewEdit *TaskManager::groupNewEdit() const
{
    return m_groupNewEdit;
}

Screen *TaskManager::activeScreen() const
{
    return m_active;
}

QList<platform::Node *> TaskManager::innerScreens() const
{
    QList<platform::Node *> out;
    // The entries are weak pointers, so a screen destroyed meanwhile is left out.
    for (const auto &n : m_order) {
        if (n)
            out.append(n);
    }
    return out;
}

void TaskManager::initialize()
{
    Task_db::loader();
    Screen::initialize();
    // Loads start when none are under way and either the staff is missing or the last run was
    // given up. Otherwise a reopening sends no start-up request.
    if (!m_loading && (Task_db::person_list.isEmpty() || m_incomplete))
        startLoads();
}

void TaskManager::startLoads()
{
    // Raised first, so an answer still on its way from an earlier run no longer counts as current.
    ++m_run;
    m_loading = true;
    m_incomplete = false;
    m_open = 0;
    m_requests.clear();
    // One timer spans the whole chain, not each request. The lower bound of 1 ms keeps the
    // interval valid when the setting is zero or negative.
    m_giveUp.start(std::max(1, SettingsFile::current().timeoutMs));
    // After a run that failed past its first step the staff is already held, so the chain resumes
    // at the groups.
    if (Task_db::person_list.isEmpty())
        loadPersons();
    else
        loadGroups();
}

// Called once for the targets and once for the projects. loadGroups sets m_open to 2: the first
// answer brings it to 1 and returns, the second brings it to 0 and ends the run.
void TaskManager::loadEnded()
{
    if (--m_open > 0)
        return;
    m_giveUp.stop();
    m_loading = false;
    m_requests.clear();
}

void TaskManager::giveUp()
{
    if (!m_loading)
        return;
    m_giveUp.stop();
    // What is still under way reaches nothing and holds the shield no more.
    ++m_run;
    // m_run has moved on by now, so a callback that runs during these calls finds its run over and
    // can neither resend nor give up again.
    for (const QPointer<PhpData> &r : std::as_const(m_requests))
        Service::abandon(r);
    m_requests.clear();
    m_loading = false;
    m_incomplete = true;
    // A module out of sight raises no alert; m_incomplete alone makes the next opening load again.
    if (!isVisible())
        return;
    // Without the staff the dashboard never opened: it shows what it holds, asking nothing.
    if (m_dashboard && !m_dashboard->isVisible() && !m_active && !(m_details && m_details->isVisible())) {
        if (m_bottomBar)
            m_bottomBar->menuSelectClear();
        m_dashboard->showHeld();
    }
    Alert::connectionFailed();
}

// A single request outside the start-up chain, with no resend. It is skipped while the staff is
// held, while the start-up loads run or while an earlier request is open, so screens may call it
// freely. It is tied to the session and not to m_run, so giving up a start-up run does not cancel
// it.
void TaskManager::askStaff()
{
    TaskManager *self = s_module;
    if (!self || !Scn::SERVICE || !Task_db::person_list.isEmpty() || self->m_loading || self->m_staffPending)
        return;
    self->m_staffPending = true;
    const LatestLoad::Guard live = self->m_session.session();
    QPointer<TaskManager> weak(self);
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("get-persons")}, {QStringLiteral("zone"), User_db::ZONE}}, Domain::app,
        true,
        [weak, live](const QString &answer) {
            if (!weak)
                return;
            weak->m_staffPending = false;
            // The start-up loads may have brought the staff while this request was open; the list
            // they stored then stays.
            if (!live() || !Task_db::person_list.isEmpty())
                return;
            storePersons(answer);
            // An answer without persons leaves the list empty, so nothing is redrawn and a later
            // call asks again.
            if (!Task_db::person_list.isEmpty())
                weak->staffArrived();
        },
        [weak] {
            // The next screen that needs the staff asks again.
            if (weak)
                weak->m_staffPending = false;
        });
}

void TaskManager::staffArrived()
{
    // The list that is open shows the names now.
    if (m_myTask && m_myTask->isVisible())
        m_myTask->initialize(m_myTask->listType(), m_myTask->filter());
    else if (m_calendar && m_calendar->isVisible())
        m_calendar->initialize();
    // Checked apart from the lists, as the picker can be open over one of them and then both need
    // the names.
    if (Scn::ADD_USER && Scn::ADD_USER->isVisible())
        Scn::ADD_USER->reloadRows();
}

void TaskManager::disposeTemporarily()
{
    Screen::disposeTemporarily();
}

void TaskManager::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("back_btn")) {
        backClick();
        return;
    }
    if (name == kGorev || name == kAtanan || name == kBilgi) {
        // The three entries share one screen and differ in the list type: 0, 1 or 2. The empty
        // entry makes openList leave the bar's selection alone.
        openList(m_myTask, name == kGorev ? QStringLiteral("0") : name == kAtanan ? QStringLiteral("1") : QStringLiteral("2"),
                 QStringLiteral("4"), QString());
    } else if (name == kTakvim) {
        // The steps of openList done by hand, since openList initializes only a MyTask screen.
        askStaff();
        hideLists();
        if (m_calendar)
            m_calendar->initialize();
        m_active = m_calendar;
    }
}

// The task list and the calendar are reached here only through m_active. Callers must run this
// before they assign m_active, or the screen being left stays open.
void TaskManager::hideLists()
{
    hideScreen(m_dashboard);
    hideScreen(m_project);
    hideScreen(m_workingArea);
    hideScreen(m_group);
    hideScreen(m_active);
}

void TaskManager::openList(Screen *screen, const QString &listType, const QString &filter, const QString &entry)
{
    askStaff();
    hideLists();
    // The cast picks out the screen whose initialize takes a type and a filter. Another kind of
    // screen would become active without being opened.
    if (auto *list = qobject_cast<MyTask *>(screen))
        list->initialize(listType, filter);
    m_active = screen;
    if (!entry.isEmpty() && m_bottomBar)
        m_bottomBar->updateMenuSelect(entry);
}

// Closes the details and every list, and opens the projects or the groups in front.
void TaskManager::switchTo(Screen *screen)
{
    if (m_bottomBar)
        m_bottomBar->menuSelectClear();
    hideScreen(m_details);
    Task_db::details_ar.clear();
    hideScreen(m_myTask);
    hideScreen(m_calendar);
    hideLists();
    // Opened after all the hiding: the projects and the groups are themselves in hideLists, so an
    // earlier initialize would be undone.
    if (screen)
        screen->initialize();
    m_active = screen;
}

// Works in two stages. The first checks match only the start or the end of the message and may
// begin loads; the chain after them compares the whole text, runs one branch and ignores an
// unknown message. So "DashboardMyTaskShow" first asks for the staff and then opens the list,
// while "taskBackDashboard" may restart the loads and then closes it.
void TaskManager::onMessage(const QString &message)
{
    // A screen that names the staff asks for them while the list is still empty.
    if (message == QLatin1String("showDetails") || message.startsWith(QLatin1String("Dashboard")))
        askStaff();
    // Back on the dashboard after start-up loads that did not all arrive: they go again.
    if (message.endsWith(QLatin1String("BackDashboard")) && !m_loading && m_incomplete)
        startLoads();
    const auto clearBar = [this] {
        if (m_bottomBar)
            m_bottomBar->menuSelectClear();
    };
    if (message == QLatin1String("showDetails")) {
        if (m_details)
            m_details->initialize();
    } else if (message == QLatin1String("hideDetails")) {
        hideScreen(m_details);
        // Only the first visible screen of the three is drawn again, so that changes made in the
        // details show up. The task list gets its own type and filter back and thus stays on the
        // same selection.
        for (Screen *s : std::initializer_list<Screen *>{m_group, m_myTask, m_calendar}) {
            if (s && s->isVisible()) {
                if (s == m_myTask)
                    m_myTask->initialize(m_myTask->listType(), m_myTask->filter());
                else
                    s->initialize();
                break;
            }
        }
    } else if (message == QLatin1String("TaskStatusUpdate")) {
        // One screen takes the new status, the task list before the projects; when neither is
        // visible the message has no effect.
        if (m_myTask && m_myTask->isVisible())
            m_myTask->taskStatusUpdate();
        else if (m_project && m_project->isVisible())
            m_project->taskStatusUpdate();
    } else if (message == QLatin1String("GetProjectScreenStart")) {
        switchTo(m_project);
    } else if (message == QLatin1String("GetGroupScreenStart")) {
        switchTo(m_group);
    } else if (message == QLatin1String("ShowProject")) {
        hideScreen(m_dashboard);
        if (m_project)
            m_project->initialize();
    } else if (message == QLatin1String("ShowGroup")) {
        hideScreen(m_dashboard);
        if (m_group)
            m_group->initialize();
    } else if (message == QLatin1String("ShowWorking")) {
        hideScreen(m_dashboard);
        if (m_workingArea)
            m_workingArea->initialize();
        m_active = m_workingArea;
    } else if (message == QLatin1String("DashboardMyTaskShow")) {
        openList(m_myTask, QStringLiteral("0"), Task_db::GOREVLERIM_FILTER, kGorev);
    } else if (message == QLatin1String("DashboardAtananShow")) {
        openList(m_myTask, QStringLiteral("1"), Task_db::ATANANLAR_FILTER, kAtanan);
    } else if (message == QLatin1String("WorkingAreaBackDashboard")) {
        hideScreen(m_workingArea);
        if (m_dashboard)
            m_dashboard->initialize();
    } else if (message == QLatin1String("projectBackDashboard")) {
        hideScreen(m_project);
        if (m_dashboard)
            m_dashboard->initialize();
    } else if (message == QLatin1String("groupBackDashboard") || message == QLatin1String("taskBackDashboard") ||
               message == QLatin1String("calendarBackDashboard")) {
        clearBar();
        // The message names the screen that is being left, and that one alone is hidden before the
        // dashboard opens.
        hideScreen(message == QLatin1String("groupBackDashboard")  ? static_cast<Screen *>(m_group)
             : message == QLatin1String("taskBackDashboard") ? static_cast<Screen *>(m_myTask)
                                                             : static_cast<Screen *>(m_calendar));
        if (m_dashboard)
            m_dashboard->initialize();
    } else if (message == QLatin1String("EditProject")) {
        if (m_projectEdit)
            m_projectEdit->initialize();
    } else if (message == QLatin1String("ProjectEditClose")) {
        hideScreen(m_projectEdit);
    } else if (message == QLatin1String("ProjectRefreshSuccess")) {
        // The editor can be open over either screen. A visible working area takes the update;
        // otherwise the projects get it, even while they are hidden.
        if (m_workingArea && m_workingArea->isVisible())
            m_workingArea->refreshUpdate();
        else if (m_project)
            m_project->refreshUpdate();
        hideScreen(m_projectEdit);
    } else if (message == QLatin1String("ProjectDeleteSuccess")) {
        // A project deleted from a plan's targets: the targets screen shows it gone.
        if (m_workingArea && m_workingArea->isVisible())
            m_workingArea->deleteUpdate();
        else if (m_project)
            m_project->deleteUpdate();
        hideScreen(m_projectEdit);
    } else if (message == QLatin1String("createProject")) {
        if (m_groupNew)
            m_groupNew->initialize();
    } else if (message == QLatin1String("newProjectSuccess")) {
        if (m_group && m_group->isVisible())
            m_group->initialize();
    } else if (message == QLatin1String("GroupEdit")) {
        if (m_groupNewEdit)
            m_groupNewEdit->initialize();
    } else if (message == QLatin1String("LeaveGroupSuccess")) {
        hideScreen(m_groupNewEdit);
        if (m_group)
            m_group->initialize();
    } else if (message == QLatin1String("HideBottomMenu")) {
        if (m_bottomBar)
            m_bottomBar->disposeTemporarily();
    } else if (message == QLatin1String("ShowBottomMenu")) {
        if (m_bottomBar)
            m_bottomBar->initialize();
    } else if (message == QLatin1String("ExitTaskManager")) {
        // The one branch that speaks to the outside: it raises a navigation event instead of
        // moving between inner screens.
        NavigationEvent::raise(this, QStringLiteral("GorevClose"));
    }
}

// Sends one step of the start-up chain. The caller passes the number of earlier sends and a resend
// that repeats the step with one more. With RESENDS at 2, attempts 0, 1 and 2 go out, so a step is
// sent three times at most before the whole run is given up.
void TaskManager::send(const QString &action, const QList<std::pair<QString, QString>> &pairs,
                       std::function<void(const QString &)> onAnswer, std::function<void()> resend, int attempt)
{
    // Neither callback runs in this case; the timer begun in startLoads then ends the run.
    if (!Scn::SERVICE)
        return;
    RequestPairs all{{QStringLiteral("do"), action}};
    all.append(pairs);
    const LatestLoad::Guard live = m_session.session();
    QPointer<TaskManager> self(this);
    const int run = m_run;
    // The pointer is tested first, because the last comparison reads a member of the shell.
    auto current = [self, live, run] { return self && live() && self->m_run == run; };
    m_requests.append(Scn::SERVICE->sendData(
        all, Domain::app, true,
        [current, onAnswer = std::move(onAnswer)](const QString &answer) {
            if (current())
                onAnswer(answer);
        },
        [self, current, resend, attempt] {
            // A failure that belongs to an ended session or an earlier run must not resend or give
            // up the present one.
            if (!current())
                return;
            // Sent again only within the time-out, so the chain never waits longer than one.
            if (attempt < RESENDS && self->m_giveUp.isActive())
                resend();
            else
                self->giveUp();
        }));
}

// Fills both forms of the staff: the names by id and one joined text. Persons 7 Ada and 9 Bo
// become "7~Ada|9~Bo". An answer without persons gives an empty text, which the rest of the class
// takes as staff not yet loaded.
void TaskManager::storePersons(const QString &answer)
{
    const QList<NameEntry> people = TaskAnswer::persons(answer);
    QStringList list;
    for (const NameEntry &p : people) {
        Task_db::personObjAdd(p.id, p.name);
        list.append(p.id + QLatin1Char('~') + p.name);
    }
    Task_db::person_list = list.join(QLatin1Char('|'));
}

void TaskManager::loadPersons(int attempt)
{
    send(QStringLiteral("get-persons"), {{QStringLiteral("zone"), User_db::ZONE}},
         [this](const QString &answer) {
             // The names are stored before the dashboard opens and before the groups are asked
             // for, because reading the groups looks names up by id.
             storePersons(answer);
             if (m_bottomBar)
                 m_bottomBar->menuSelectClear();
             if (m_dashboard)
                 m_dashboard->initialize();
             loadGroups();
         },
         [this, attempt] { loadPersons(attempt + 1); }, attempt);
}

void TaskManager::loadGroups(int attempt)
{
    send(QStringLiteral("get-group"),
         {{QStringLiteral("reg-id"), User_db::SICIL_NO}, {QStringLiteral("zone"), User_db::ZONE}},
         [this](const QString &answer) {
             Task_db::storeGroups(TaskAnswer::groups(answer, &Task_db::personObjName));
             // Set before either request goes out, so the first answer cannot end the run while
             // the other is still open.
             m_open = 2;
             loadTargets();
             loadProjects();
         },
         [this, attempt] { loadGroups(attempt + 1); }, attempt);
}

void TaskManager::loadTargets(int attempt)
{
    send(QStringLiteral("get-target"),
         {{QStringLiteral("reg-id"), User_db::SICIL_NO}, {QStringLiteral("zone"), User_db::ZONE}},
         [this](const QString &answer) {
             TaskRows::storeTargets(answer);
             // Counts the step as done whatever the answer held. If the targets fail for good
             // instead, giveUp also drops a projects request still under way.
             loadEnded();
         },
         [this, attempt] { loadTargets(attempt + 1); }, attempt);
}

void TaskManager::loadProjects(int attempt)
{
    // The group id comes from the store, so this must not be sent before loadGroups has stored its
    // answer.
    send(QStringLiteral("get-project"),
         {{QStringLiteral("reg-id"), User_db::SICIL_NO},
          {QStringLiteral("group-id"), Task_db::groupServiceId()},
          {QStringLiteral("zone"), User_db::ZONE}},
         [this](const QString &answer) {
             // An answer that yields no result leaves the held projects untouched but still ends
             // the step. A valid empty list clears project_full_list.
             if (const auto projects = TaskAnswer::projects(answer)) {
                 Task_db::project_full_list.clear();
                 for (const TaskProjectRecord &p : *projects) {
                     Task_db::project_dict.insert(p.id, p);
                     Task_db::project_full_list.append(p);
                 }
             }
             loadEnded();
         },
         [this, attempt] { loadProjects(attempt + 1); }, attempt);
}

void TaskManager::forget()
{
    m_giveUp.stop();
    // Together with the session check this drops the answers of loads still open. The flags below
    // must be reset too: with m_loading left set, initialize would never start the loads for the
    // next user.
    ++m_run;
    m_requests.clear();
    m_loading = false;
    m_incomplete = false;
    m_staffPending = false;
    m_active = nullptr;
    for (const auto &n : m_order) {
        // The shell is hidden by now, so ask each screen itself.
        if (auto *s = qobject_cast<Screen *>(n.data()); s && s->isVisibleTo(this))
            s->disposeTemporarily();
    }
    // A screen may have hidden the bar with "HideBottomMenu", so it is brought back, with its
    // first entry selected.
    if (m_bottomBar) {
        m_bottomBar->initialize();
        m_bottomBar->updateMenuSelect(kGorev);
    }
}
