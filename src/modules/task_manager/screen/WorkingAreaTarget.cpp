/*
 * Shows a plan's targets and, below them, a target's projects and their tasks, as three levels of
 * one screen. m_levels runs the project and task levels and tells this class through two callbacks
 * when to load and when projects are stored; the target level, the bar's reset and the "+" are
 * handled here. Rows are drawn from Task_db, which the requests fill first, so a redraw needs no
 * request. Taps go through onTouch(), and row and form messages through onTargetRow() and
 * onForm(). showTargetLevel() must come before drawTargets(), which draws only at that level.
 */
#include "WorkingAreaTarget.h"

#include "WorkingAreaTargetEdit.h"
#include "WorkingAreaTargetNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/WorkingAreaTargetList.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QRegularExpression>

namespace {
const QString kTitleTargets = QStringLiteral("Hedefler");
const QString kTitleProjects = QStringLiteral("Hedefe Bağlı Projeler");
} // namespace

// The same m_load is given to m_levels for both of its loaders and also serves request(), so a
// single drop() covers the target, project and task requests alike.
WorkingAreaTarget::WorkingAreaTarget()
    : Screen(QStringLiteral("WorkingAreaTarget")),
      m_levels(this, m_load, m_load,
               {.projectListName = QStringLiteral("target_project_list"),
                .taskListName = QStringLiteral("target_task_list"),
                .projectsTitle = kTitleProjects,
                .projectsButton = QStringLiteral("targetProjectBack_btn"),
                .loadProjects = [this] { loadProjects(); },
                .projectsStored = [this] { projectsStored(); }})
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // Every tap on this screen is its own: the plan screens beneath act on none of them.
    for (const QString &type : {platform::TouchEvent::BEGIN, platform::TouchEvent::MOVE, platform::TouchEvent::END})
        addEventListener(type, [](platform::Event &e) { e.stopPropagation(); });
    QPointer<WorkingAreaTarget> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void WorkingAreaTarget::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_targetList = new ListLoader(top, bottom, rowClass<WorkingAreaTargetList>(), 1);
    m_targetList->setName(QStringLiteral("target_list"));
    addChild(m_targetList);
    m_targetList->disposeTemporarily();
    m_targetList->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onTargetRow(static_cast<platform::DataEvent &>(e).data);
    });
    // The lists and the notice are built before the bar, so the bar lies above them; attach() has
    // to wait until the bar exists.
    m_levels.buildLists(top, bottom);

    m_levels.buildNotice(top, 0x848F99);

    m_bar = new NavigationBar(top, kTitleTargets, QStringLiteral("icon_back_32"), QStringLiteral("workingTargetBack_btn"));
    addChild(m_bar);
    m_levels.attach(m_bar);

    // The "+" in the corner over the module's bottom bar.
    const double barTop = App::height - bottom;
    // The tap area is a square with its lower right corner where the bottom bar meets the screen
    // edge, and the icon is centred in it. With a side of 124 and an icon 64 wide, the icon starts
    // 62 + 32 = 94 left of the edge.
    const double side = px(124);
    m_plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(), false, true,
                          true, 0x3CB371, IconSize::SMALL);
    if (m_plus)
        m_plus->setXY(App::width - side / 2 - m_plus->width() / 2, barTop - side / 2 - m_plus->height() / 2);
    m_plusHit = Create::movie_clip(this, QStringLiteral("newAdd_btn"), 0x000000,
                                   QRectF(App::width - side, barTop - side, side, side), 0, true);
    // Hidden until a level is drawn, as who may use it depends on the level and on the user.
    showPlus(false);

    // The forms lie above everything else.
    const auto form = [this](auto *f) {
        addChild(f);
        // Hidden before the listener is attached, so this first hiding sends nothing to onForm().
        f->disposeTemporarily();
        f->addEventListener(ListRow::DATA, [this](platform::Event &e) {
            onForm(static_cast<platform::DataEvent &>(e).data);
        });
        return f;
    };
    m_newForm = form(new WorkingAreaTargetNew);
    m_editForm = form(new WorkingAreaTargetEdit);
    m_levels.buildForms();
}

WorkingAreaTargetNew *WorkingAreaTarget::newForm() const { return m_newForm; }
WorkingAreaTargetEdit *WorkingAreaTarget::editForm() const { return m_editForm; }

QString WorkingAreaTarget::level() const
{
    switch (m_levels.level()) {
    case ProjectLevels::Level::Projects:
        return LEVEL_PROJECTS;
    case ProjectLevels::Level::Tasks:
        return LEVEL_TASKS;
    case ProjectLevels::Level::Owner:
        break;
    }
    // The Owner level of m_levels is this screen's own target level.
    return LEVEL_TARGETS;
}

QString WorkingAreaTarget::title() const
{
    // Falls back to the target title while the bar or its label does not exist yet.
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : kTitleTargets;
}

bool WorkingAreaTarget::plusShown() const
{
    // Reads the tap area, not the icon, since that is what takes the tap.
    return m_plusHit && m_plusHit->isVisible();
}

void WorkingAreaTarget::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

bool WorkingAreaTarget::planCreator() const
{
    // The same rule as in the details: an empty user id is nobody's, even for a plan whose creator
    // is empty. It decides on the "+" and the new form at the target level only.
    return !User_db::SICIL_NO.isEmpty() && Task_db::workingCreatedBy(Task_db::workarea_list_id) == User_db::SICIL_NO;
}

void WorkingAreaTarget::showPlus(bool shown)
{
    // Both parts change together; a tap area left on without its icon would open a form from an
    // empty corner.
    if (m_plus)
        m_plus->setVisible(shown);
    if (m_plusHit)
        m_plusHit->setVisible(shown);
}

void WorkingAreaTarget::initialize()
{
    // No request is made: the details stored workarea_target_list before this screen could be
    // opened from them.
    showTargetLevel();
    drawTargets();
    Screen::initialize();
}

void WorkingAreaTarget::disposeTemporarily()
{
    // Dropped first, so a late project answer cannot run projectsStored() on a screen that is
    // closing.
    m_load.drop();
    showTargetLevel();
    // The chosen target ends with the screen. Moving between the levels keeps it, because going
    // back from the tasks loads its projects again.
    Task_db::target_list_id.clear();
    if (m_targetList)
        m_targetList->disposeTemporarily();
    // The forms are hidden in two groups, those of m_levels and the two held here, and formShown
    // joins the results. Opening a form here hid the bottom menu, so it is given back once if one
    // was up; with none open no message goes out.
    bool formShown = m_levels.hideForms();
    for (Screen *f : {static_cast<Screen *>(m_newForm), static_cast<Screen *>(m_editForm)}) {
        if (f && f->isVisible()) {
            formShown = true;
            f->disposeTemporarily();
        }
    }
    if (formShown)
        send(QStringLiteral("ShowBottomMenu"));
    Screen::disposeTemporarily();
}

void WorkingAreaTarget::backClick()
{
    // Goes up one level at a time: tasks to projects, projects to targets, and from the targets
    // out to the owner, which does the hiding.
    if (m_levels.level() == ProjectLevels::Level::Tasks) {
        m_levels.enterProjects();
        loadProjects();
        send(QStringLiteral("ShowBottomMenu"));
    } else if (m_levels.level() == ProjectLevels::Level::Projects) {
        // An answer still on its way would run projectsStored(), which hides the target list drawn
        // below.
        m_load.drop();
        showTargetLevel();
        drawTargets();
        send(QStringLiteral("ShowBottomMenu"));
    } else {
        send(QStringLiteral("WorkingAreaTargetBack"));
    }
}

void WorkingAreaTarget::refreshUpdate()
{
    // Redraws the level on view from what Task_db holds, without asking the service.
    if (m_levels.level() == ProjectLevels::Level::Tasks)
        m_levels.applyTasks();
    else if (m_levels.level() == ProjectLevels::Level::Projects)
        m_levels.applyProjects();
    else
        drawTargets();
}

void WorkingAreaTarget::deleteUpdate()
{
    // A deleted project leaves its tasks without a place, so the screen goes to the project level
    // from wherever it was and loads the list again.
    m_levels.enterProjects();
    loadProjects();
}

// The target level's bar, no project or task rows; the project filter stays as chosen.
void WorkingAreaTarget::showTargetLevel()
{
    if (m_bar) {
        m_bar->titleUpdate(kTitleTargets);
        m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), QStringLiteral("workingTargetBack_btn"));
        // Takes away the filter icon that openProjects() put there.
        m_bar->deleteRightIcon();
    }
    // The level has to be back at Owner here, or the drawTargets() calls that follow would return
    // without drawing.
    m_levels.leave();
    showPlus(planCreator());
}

void WorkingAreaTarget::drawTargets()
{
    // A reload can be answered while projects or tasks are on view. The new targets are then
    // stored already, and they are drawn on the way back.
    if (m_levels.level() != ProjectLevels::Level::Owner)
        return;
    const bool creator = planCreator();
    if (Task_db::workarea_target_list.isEmpty()) {
        if (m_targetList)
            m_targetList->disposeTemporarily();
        // The list and the notice replace each other. With no targets the creator gets a text of
        // their own, as only they can add one here.
        m_levels.showNotice(creator ? NO_TARGET_ADD : NO_TARGET);
    } else {
        m_levels.hideNotice();
        if (m_targetList) {
            m_targetList->setVisible(true);
            m_targetList->initialize(int(Task_db::workarea_target_list.size()));
        }
    }
    showPlus(creator);
}

void WorkingAreaTarget::request(const RequestPairs &pairs, std::function<void(const QString &)> answer,
                                std::function<void()> failed)
{
    // Without a service the failure runs at once, so the caller's alert appears just as after a
    // failed request.
    if (!Scn::SERVICE) {
        if (failed)
            failed();
        return;
    }
    m_load.send(pairs, std::move(answer), std::move(failed));
}

void WorkingAreaTarget::reloadTargets()
{
    // Captures nothing and is copied into the answer handler, so a refused answer and a failed
    // request end in the same alert.
    const auto failed = [] { Alert::show(QStringLiteral("Uyarı"), TARGETS_FAILED, QStringLiteral("Kapat")); };
    request({{QStringLiteral("do"), QStringLiteral("details-workingarea")},
             {QStringLiteral("working-area-id"), Task_db::workarea_list_id},
             {QStringLiteral("zone"), User_db::ZONE}},
            [this, failed](const QString &answer) {
                const auto targets = answer == QLatin1String("r=x") ? std::nullopt : TaskAnswer::workareaTargets(answer);
                // The list on view stays.
                if (!targets) {
                    failed();
                    return;
                }
                Task_db::workarea_target_list = *targets;
                // insert() replaces the entry with the same id, so a renamed target shows its new
                // name wherever target_dict is read. The plan's name is not in the target record
                // and is looked up from workId.
                for (const TaskWorkareaTargetRecord &t : *targets)
                    Task_db::target_dict.insert(t.id, {t.id, t.workId, Task_db::workingName(t.workId), t.createdBy,
                                                       t.name, t.dsc, t.iss_date, t.due_date});
                drawTargets();
            },
            failed);
}

void WorkingAreaTarget::onTouch(platform::TouchEvent &e)
{
    // Taps inside a form are the form's own.
    if (m_levels.holds(e.target()))
        return;
    // A form not built yet is skipped, and a tap without a target belongs to none of them.
    for (Screen *f : {static_cast<Screen *>(m_newForm), static_cast<Screen *>(m_editForm)})
        if (f && e.target() && (e.target() == f || f->isAncestorOf(e.target())))
            return;
    const QString name = e.targetName();
    if (name == QLatin1String("workingTargetBack_btn"))
        send(QStringLiteral("WorkingAreaTargetBack"));
    else if (name == QLatin1String("targetProjectBack_btn") || name == QLatin1String("projectTaskBack_btn"))
        backClick();
    else if (name == QLatin1String("filter_btn"))
        m_levels.openFilter();
    else if (name == QLatin1String("newAdd_btn"))
        openPlus();
}

void WorkingAreaTarget::onTargetRow(const QString &message)
{
    if (message == QLatin1String("target_edit_click")) {
        if (!m_editForm)
            return;
        // onForm() sends the matching "ShowBottomMenu" when the form closes.
        send(QStringLiteral("HideBottomMenu"));
        m_editForm->initialize();
    } else if (message == QLatin1String("target_list_click")) {
        openProjects();
    }
}

void WorkingAreaTarget::openProjects()
{
    // At this level the "+" is there for every user, not only for the plan's creator; openPlus()
    // offers the tap to m_levels first.
    showPlus(true);
    m_levels.setLevel(ProjectLevels::Level::Projects);
    if (m_bar)
        m_bar->iconRightLoad(QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
    loadProjects();
}

void WorkingAreaTarget::loadProjects()
{
    // Used for the first opening, the way back from the tasks and the reload after a deletion, so
    // target_list_id must stay set while projects or tasks are on view.
    m_levels.loadProjects({{QStringLiteral("do"), QStringLiteral("get-target-project")},
                           {QStringLiteral("target-id"), Task_db::target_list_id}});
}

void WorkingAreaTarget::projectsStored()
{
    showPlus(true);
    // The target list is hidden here, once the projects are stored, and not when they are asked
    // for.
    if (m_targetList)
        m_targetList->disposeTemporarily();
    // The seventh field is the project's target here too, so the project settings show it.
    for (TaskProjectRecord &p : Task_db::project_full_list) {
        // The list and the dictionary hold separate records, so both are set: a project with
        // target 7 gets working_area 7 in each.
        p.working_area = p.target;
        Task_db::project_dict[p.id].working_area = p.target;
    }
}

void WorkingAreaTarget::openPlus()
{
    // The order matters: m_levels opens its own form when its level has one, and only if it does
    // not does the plan creator's right to add a target count.
    if (m_levels.openForm() || !planCreator() || !m_newForm)
        return;
    send(QStringLiteral("HideBottomMenu"));
    m_newForm->initialize();
}

void WorkingAreaTarget::onForm(const QString &message)
{
    const auto close = [this](Screen *form) {
        send(QStringLiteral("ShowBottomMenu"));
        if (form)
            form->disposeTemporarily();
    };
    // The form is not closed here. It stays until the service confirms, so nothing typed is lost
    // on a failure.
    if (message == QLatin1String("NewTargetDataSuccess"))
        createTarget();
    else if (message == QLatin1String("NewTargetBackClose"))
        close(m_newForm);
    else if (message == QLatin1String("EditTargetBackClose")) {
        close(m_editForm);
        // The message does not tell whether anything was changed, so the targets are loaded after
        // every close of the edit form.
        reloadTargets();
    }
}

void WorkingAreaTarget::createTarget()
{
    const NewTargetRecord &t = Task_db::new_target;
    // The form stays open with its record, the bottom bar hidden.
    const auto failed = [] {
        Alert::show(QStringLiteral("Uyarı"), TARGET_FAILED, QStringLiteral("Kapat"));
    };
    // The signed-in user goes in twice, as creator and as assigner. The other values come from the
    // record the form filled.
    request({{QStringLiteral("do"), QStringLiteral("create-target-new")},
             {QStringLiteral("target-name"), t.targetName},
             {QStringLiteral("created-id"), User_db::SICIL_NO},
             {QStringLiteral("created-name"), User_db::NAME},
             {QStringLiteral("dsc"), t.dsc},
             {QStringLiteral("due-date"), t.date},
             {QStringLiteral("assigner"), User_db::SICIL_NO},
             {QStringLiteral("working-id"), t.workingId},
             {QStringLiteral("zone"), User_db::ZONE}},
            [this, failed](const QString &answer) {
                // Success is a bare number, the new target's id: "57" with a line end passes after
                // trimming, while "r=x", an empty answer or 19 digits count as failure. Being
                // static, the pattern is built once.
                static const QRegularExpression id(QStringLiteral("^[0-9]{1,18}$"));
                if (!id.match(answer.trimmed()).hasMatch()) {
                    failed();
                    return;
                }
                send(QStringLiteral("ShowBottomMenu"));
                if (m_newForm)
                    m_newForm->disposeTemporarily();
                Alert::show(QStringLiteral("Bilgi"), TARGET_CREATED, QStringLiteral("Kapat"));
                showTargetLevel();
                // The new target is not added by hand; the reload brings it with all its fields
                // and redraws the list.
                reloadTargets();
            },
            failed);
}

void WorkingAreaTarget::forget()
{
    m_levels.forget();
    if (m_targetList)
        m_targetList->clear();
    // Hides the forms without the "ShowBottomMenu" that disposeTemporarily() would send.
    for (Screen *f : {static_cast<Screen *>(m_newForm), static_cast<Screen *>(m_editForm)})
        if (f)
            f->disposeTemporarily();
    showTargetLevel();
    // showTargetLevel() has just set the "+" by the current user and plan; this hides it whatever
    // that gave.
    showPlus(false);
}
