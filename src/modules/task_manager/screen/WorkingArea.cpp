/*
 * Shows the working plans and switches between plans, projects and tasks; this class draws the
 * plans, and ProjectLevels carries the other two on the same bar. A load runs from loadPlans()
 * through plansLoaded() and storePlans() to showPlans(), while plansFailed() keeps the plans of
 * the last good load. The held form and details screens answer with data messages, which onForm()
 * and onDetails() act on or pass to the shell. Opening the plan form sends "HideBottomMenu", so
 * the ways of closing it by back, by success or by hiding this screen send "ShowBottomMenu".
 */
#include "WorkingArea.h"

#include "FormFlow.h"
#include "WorkingAreaDetails.h"
#include "WorkingAreaNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/WorkingAreaList.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"

#include <algorithm>

namespace {
const QString kTitle = QStringLiteral("Çalışma Alanları");
const QString kProjectsTitle = QStringLiteral("Çalışma Planına Bağlı Projeler");

// The screen itself counts as inside. A null screen or target gives false, so it can be asked
// before the held screens exist.
bool inside(platform::Node *screen, platform::Node *target)
{
    return screen && target && (target == screen || screen->isAncestorOf(target));
}
} // namespace

// m_load is declared before m_levels and is therefore built first, as handing it over here
// requires. The same object is given for both of the levels' loads and also serves the plan list.
WorkingArea::WorkingArea()
    : Screen(QStringLiteral("WorkingArea")),
      m_levels(this, m_load, m_load,
               {.projectListName = QStringLiteral("working_project_list"),
                .taskListName = QStringLiteral("working_task_list"),
                .projectsTitle = kProjectsTitle,
                .projectsButton = QStringLiteral("workingProjectBack_btn"),
                .taskFilterLabels = false,
                .loadProjects = [this] { showProjects(); },
                .projectsStored =
                    [this] {
                        // The plan list is hidden in this hook and not in showProjects(), which
                        // leaves it standing when it sends the request.
                        if (m_list)
                            m_list->disposeTemporarily();
                    }})
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // User_db keeps this callback and may call it after the screen has been destroyed, hence the
    // guarded pointer.
    QPointer<WorkingArea> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void WorkingArea::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_list = new ListLoader(top, bottom, rowClass<WorkingAreaList>(), 1);
    m_list->setName(QStringLiteral("working_list"));
    addChild(m_list);
    // The list starts hidden and gets its rows and its visibility from showPlans().
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        if (static_cast<platform::DataEvent &>(e).data == QLatin1String("working_list_click") && m_details)
            m_details->initialize();
    });
    m_levels.buildLists(top, bottom);

    m_levels.buildNotice(top, 0x9CA6AF);

    m_bar = new NavigationBar(top, kTitle, QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
    addChild(m_bar);
    // attach() takes the bar, so it has to follow the bar's creation.
    m_levels.attach(m_bar);

    // The "+" in the corner over the module's bottom bar.
    const double barTop = App::height - bottom;
    // Measured from the top edge of the bottom bar. With a height of 1000, a bottom of 100,
    // W_MEDIUM 50 and px() leaving numbers as they are, barTop is 900 and inset 80, so the icon is
    // set at y 820. The touch area below has a side of 110 and runs from y 790 to 900, ending
    // where the bar begins.
    const double inset = IconSize::W_MEDIUM() + px(30);
    platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(),
                                          false, true, true, 0x3CB371, IconSize::SMALL);
    if (plus)
        plus->setXY(App::width - inset, barTop - inset);
    const double side = IconSize::W_MEDIUM() + px(60);
    Create::movie_clip(this, QStringLiteral("newAdd_btn"), 0x000000, QRectF(App::width - side, barTop - side, side, side),
                       0, true);

    // Adds a screen hidden and hands its messages to heard as plain text. The parameter is auto so
    // that the screen comes back with its own type and fits the typed member pointer.
    const auto hold = [this](auto *screen, std::function<void(const QString &)> heard) {
        addChild(screen);
        screen->disposeTemporarily();
        screen->addEventListener(ListRow::DATA,
                                 [heard](platform::Event &e) { heard(static_cast<platform::DataEvent &>(e).data); });
        return screen;
    };
    m_form = hold(new WorkingAreaNew, [this](const QString &message) { onForm(message); });
    m_levels.buildForms();
    m_details = hold(new WorkingAreaDetails, [this](const QString &message) { onDetails(message); });
}

// Owner means that neither projects nor tasks are up, so the screen holding the levels shows its
// own content: the plans.
WorkingArea::Level WorkingArea::level() const
{
    switch (m_levels.level()) {
    case ProjectLevels::Level::Projects:
        return Level::Projects;
    case ProjectLevels::Level::Tasks:
        return Level::Tasks;
    case ProjectLevels::Level::Owner:
        break;
    }
    return Level::Plans;
}

void WorkingArea::initialize()
{
    Screen::initialize();
    // The level is set back before the load starts, because plansLoaded() draws the plans only at
    // the plan level.
    showPlanLevel();
    loadPlans();
}

void WorkingArea::disposeTemporarily()
{
    // Dropped first, so that an answer still on its way does not draw on a screen that is being
    // hidden.
    m_load.drop();
    if (m_details)
        m_details->disposeTemporarily();
    // Collects whether a form of the levels or the plan form was up. The bottom menu is then
    // called back once, and not at all if no form had been open.
    bool formOpen = m_levels.hideForms();
    if (m_form && m_form->isVisible()) {
        m_form->disposeTemporarily();
        formOpen = true;
    }
    if (formOpen)
        send(QStringLiteral("ShowBottomMenu"));
    showPlanLevel();
    if (m_list)
        m_list->disposeTemporarily();
    Task_db::workarea_edit_id.clear();
    Task_db::workarea_edit_name.clear();
    Screen::disposeTemporarily();
}

void WorkingArea::backClick()
{
    if (level() == Level::Plans) {
        send(QStringLiteral("WorkingAreaBackDashboard"));
    } else if (level() == Level::Tasks) {
        // A late task answer must not be drawn over the projects. showProjects() then requests
        // them again, so changes made at the task level are picked up.
        m_load.drop();
        if (m_levels.taskList())
            m_levels.taskList()->disposeTemporarily();
        showProjects();
    } else {
        // Unlike the step from tasks to projects, this one needs no request: the plans are drawn
        // from m_plans.
        m_load.drop();
        showPlanLevel();
        showPlans();
    }
}

// Visible details take precedence over the level beneath them, and at the plan or project level
// the call does nothing.
void WorkingArea::refreshUpdate()
{
    if (m_details && m_details->isVisible())
        m_details->refreshUpdate();
    else if (level() == Level::Tasks)
        m_levels.applyTasks();
}

void WorkingArea::deleteUpdate()
{
    if (m_details && m_details->isVisible())
        m_details->deleteUpdate();
    else if (level() == Level::Tasks)
        backClick();
}

void WorkingArea::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

QString WorkingArea::title() const
{
    // Before the bar exists the plan title is given, which is also the title the bar starts with.
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : kTitle;
}

// The plan list's bar; the project and task levels gone.
void WorkingArea::showPlanLevel()
{
    if (m_bar) {
        m_bar->titleUpdate(kTitle);
        m_bar->iconLeftLoad(QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
        m_bar->deleteRightIcon();
    }
    m_levels.leave(true);
}

void WorkingArea::onTouch(platform::TouchEvent &e)
{
    // Taps inside the forms and the details are theirs.
    if (m_levels.holds(e.target()) || inside(m_form, e.target()) || inside(m_details, e.target()))
        return;
    const QString name = e.targetName();
    if (name == QLatin1String("home_btn"))
        send(QStringLiteral("WorkingAreaBackDashboard"));
    else if (name == QLatin1String("workingProjectBack_btn") || name == QLatin1String("projectTaskBack_btn"))
        backClick();
    else if (name == QLatin1String("filter_btn"))
        m_levels.openFilter();
    else if (name == QLatin1String("newAdd_btn"))
        openPlus();
}

// A plain close only hides the details, while a reported change also reloads the plans. Just the
// four messages named in the last branch reach the shell; others end here.
void WorkingArea::onDetails(const QString &message)
{
    if (message == QLatin1String("WorkingEditClose")) {
        if (m_details)
            m_details->disposeTemporarily();
    } else if (message == QLatin1String("WorkingRefreshSuccess")) {
        if (m_details)
            m_details->disposeTemporarily();
        loadPlans();
    } else if (message == QLatin1String("HideBottomMenu") || message == QLatin1String("ShowBottomMenu") ||
               message == QLatin1String("showDetails") || message == QLatin1String("EditProject")) {
        send(message);
    }
}

void WorkingArea::onForm(const QString &message)
{
    if (message == QLatin1String("NewWorkingDataSuccess")) {
        // The form is left open while the request runs; createPlan() closes it on success only, so
        // a failed attempt loses no text.
        createPlan();
    } else if (message == QLatin1String("NewWorkingAreaBackClose")) {
        send(QStringLiteral("ShowBottomMenu"));
        if (m_form)
            m_form->disposeTemporarily();
    }
}

void WorkingArea::loadPlans()
{
    m_load.send({{QStringLiteral("do"), QStringLiteral("get-workingarea")},
                 {QStringLiteral("reg-id"), User_db::SICIL_NO},
                 {QStringLiteral("zone"), User_db::ZONE}},
                [this](const QString &answer) { plansLoaded(answer); }, [this] { plansFailed(true); });
}

// Sorts by the start of each plan's day. Plans dated 12 May, undated and 3 May come out as 3 May,
// 12 May, undated; a date that dueDay() cannot read counts as undated.
void WorkingArea::storePlans(const QList<TaskWorkareaRecord> &plans)
{
    Task_db::workarea_full_list = plans;
    QList<std::pair<std::optional<qint64>, TaskWorkareaRecord>> dated;
    for (const TaskWorkareaRecord &p : plans) {
        Task_db::workarea_dict.insert(p.id, p);
        std::optional<qint64> day;
        if (const std::optional<QDate> d = Task_db::dueDay(p.date))
            day = d->startOfDay().toMSecsSinceEpoch();
        dated.append({day, p});
    }
    // If only one of two plans has a day, that one goes first. Two undated plans compare as 0 and
    // 0, thus equal, and the stable sort keeps equal plans in answer order.
    std::stable_sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) {
        if (a.first.has_value() != b.first.has_value())
            return a.first.has_value();
        return a.first.value_or(0) < b.first.value_or(0);
    });
    // Emptied before filling, so a reload does not list the plans twice.
    Task_db::workarea_list.clear();
    for (const auto &[day, p] : dated)
        Task_db::workarea_list.append(p);
}

void WorkingArea::plansLoaded(const QString &answer)
{
    // A refusal or a garbled answer says nothing of the plans: the same as a failed load.
    const auto plans = answer == QLatin1String("r=x") ? std::nullopt : TaskAnswer::workareas(answer);
    // Only a missing result counts as a failure. A result that holds an empty list goes on and
    // ends in the NO_PLAN notice.
    if (!plans) {
        plansFailed(false);
        return;
    }
    storePlans(*plans);
    // Taken after storePlans() has sorted the list, and kept even if the user has moved to another
    // level, so that going back shows the newer plans.
    m_plans = Task_db::workarea_list;
    if (level() == Level::Plans)
        showPlans();
}

// The plans of the last load stay; nothing claims there are none.
void WorkingArea::plansFailed(bool lost)
{
    FormFlow::loadFailed(lost);
    // With m_plans empty, showPlans() would put up NO_PLAN, which a failed load cannot know to be
    // true; at another level the plans must not be drawn over it.
    if (level() != Level::Plans || m_plans.isEmpty())
        return;
    showPlans();
}

void WorkingArea::showPlans()
{
    if (m_plans.isEmpty()) {
        if (m_list)
            m_list->disposeTemporarily();
        m_levels.showNotice(NO_PLAN);
        return;
    }
    // The notice and the rows exclude each other: each branch removes the one before showing the
    // other.
    m_levels.hideNotice();
    if (m_list) {
        m_list->setVisible(true);
        m_list->initialize(int(m_plans.size()), QVariant::fromValue(m_plans));
    }
}

void WorkingArea::createPlan()
{
    const NewWorkingAreaRecord &p = Task_db::new_workingarea;
    // Taken before the request and tested in both callbacks, so an answer arriving after the
    // session has ended neither closes a form nor shows an alert.
    const LatestLoad::Guard live = m_load.session();
    TaskCreate::request(
        this,
        {{QStringLiteral("do"), QStringLiteral("create-workingarea")},
         {QStringLiteral("name"), p.name},
         {QStringLiteral("dsc"), p.dsc},
         {QStringLiteral("created-id"), User_db::SICIL_NO},
         {QStringLiteral("created-name"), User_db::NAME},
         {QStringLiteral("zone"), User_db::ZONE}},
        [this, live](const QString &) {
            if (!live())
                return;
            if (m_form)
                m_form->disposeTemporarily();
            send(QStringLiteral("ShowBottomMenu"));
            Alert::show(QStringLiteral("Bilgi"), CREATED, QStringLiteral("Kapat"));
            // If the screen was hidden meanwhile, the success is still announced but nothing is
            // loaded; initialize() loads the plans at the next opening.
            if (isVisible()) {
                showPlanLevel();
                loadPlans();
            }
        },
        // The form stays open with what was typed.
        [live] {
            if (live())
                Alert::show(QStringLiteral("Uyarı"), CREATE_FAILED, QStringLiteral("Kapat"));
        });
}

void WorkingArea::openPlus()
{
    // The levels are asked first, and only when openForm() returns false does the plus open the
    // plan form.
    if (m_levels.openForm() || !m_form)
        return;
    send(QStringLiteral("HideBottomMenu"));
    m_form->initialize();
}

void WorkingArea::showProjects()
{
    // Without the service the call changes nothing, not even the level or the bar.
    if (!Scn::SERVICE)
        return;
    m_levels.setLevel(ProjectLevels::Level::Projects);
    if (m_bar)
        m_bar->iconRightLoad(QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
    // workarea_list_id must already name the open plan, since it alone decides whose projects are
    // requested.
    m_levels.loadProjects({{QStringLiteral("do"), QStringLiteral("get-workingarea-project")},
                           {QStringLiteral("working-area-id"), Task_db::workarea_list_id}});
}

// Drops what belongs to the user being forgotten: the kept plans, the levels' data and the rows
// drawn. No message is sent to the shell here.
void WorkingArea::forget()
{
    m_plans.clear();
    m_levels.forget();
    showPlanLevel();
    if (m_list)
        m_list->clear();
    // The two pointers have different types, so the list names their common base; null ones are
    // skipped.
    for (Screen *held : std::initializer_list<Screen *>{m_form, m_details})
        if (held)
            held->disposeTemporarily();
}
