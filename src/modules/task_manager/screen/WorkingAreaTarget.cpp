#include "WorkingAreaTarget.h"

#include "MyTask.h"
#include "ProjectNew.h"
#include "TaskNew.h"
#include "WorkingAreaTargetEdit.h"
#include "WorkingAreaTargetNew.h"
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
#include "modules/task_manager/list/WorkingAreaTargetList.h"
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

#include <QRegularExpression>

namespace {
const QString kTitleTargets = QStringLiteral("Hedefler");
const QString kTitleProjects = QStringLiteral("Hedefe Bağlı Projeler");
const QString kTitleTasks = QStringLiteral("Projeye Bağlı Görevler");

// "r=x", and an answer that is neither empty nor JSON, read as a failed load.
bool unreadable(const QString &answer)
{
    return answer == QLatin1String("r=x") || (!answer.isEmpty() && !TaskAnswer::jsonRows(answer));
}
} // namespace

WorkingAreaTarget::WorkingAreaTarget() : Screen(QStringLiteral("WorkingAreaTarget"))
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

    const auto list = [this, top, bottom](RowFactory rows, const QString &name, auto &&onRow) {
        auto *l = new ListLoader(top, bottom, std::move(rows), 1);
        l->setName(name);
        addChild(l);
        l->disposeTemporarily();
        l->addEventListener(ListRow::DATA, [onRow](platform::Event &e) {
            onRow(static_cast<platform::DataEvent &>(e).data);
        });
        return l;
    };
    m_targetList = list(rowClass<WorkingAreaTargetList>(), QStringLiteral("target_list"),
                        [this](const QString &m) { onTargetRow(m); });
    // Whatever a project row reports, it has stored its project.
    m_projectList = list(rowClass<ProjectList>(), QStringLiteral("target_project_list"),
                         [this](const QString &) { openTasks(); });
    m_taskList = list(rowClass<ProjectTaskList>(), QStringLiteral("target_task_list"),
                      [this](const QString &m) { onTaskRow(m); });

    m_notice = Create::text_field(this, QStringLiteral("notice_txt"), QString(), Theme::fontSize(0),
                                  platform::Label::Align::Center, Theme::regularFontName, 0x848F99,
                                  QRectF(px(40), top + px(200), App::width - px(80), 0), false);
    if (m_notice)
        m_notice->setVisible(false);

    m_bar = new NavigationBar(top, kTitleTargets, QStringLiteral("icon_back_32"), QStringLiteral("workingTargetBack_btn"));
    addChild(m_bar);

    // The "+" in the corner over the module's bottom bar.
    const double barTop = App::height - bottom;
    const double side = px(124);
    m_plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(), false, true,
                          true, 0x3CB371, IconSize::SMALL);
    if (m_plus)
        m_plus->setXY(App::width - side / 2 - m_plus->width() / 2, barTop - side / 2 - m_plus->height() / 2);
    m_plusHit = Create::movie_clip(this, QStringLiteral("newAdd_btn"), 0x000000,
                                   QRectF(App::width - side, barTop - side, side, side), 0, true);
    showPlus(false);

    // The forms lie above everything else.
    const auto form = [this](auto *f) {
        addChild(f);
        f->disposeTemporarily();
        f->addEventListener(ListRow::DATA, [this](platform::Event &e) {
            onForm(static_cast<platform::DataEvent &>(e).data);
        });
        return f;
    };
    m_newForm = form(new WorkingAreaTargetNew);
    m_editForm = form(new WorkingAreaTargetEdit);
    m_projectForm = form(new ProjectNew);
    m_taskForm = form(new TaskNew);
}

NavigationBar *WorkingAreaTarget::bar() const { return m_bar; }
ListLoader *WorkingAreaTarget::targetList() const { return m_targetList; }
ListLoader *WorkingAreaTarget::projectList() const { return m_projectList; }
ListLoader *WorkingAreaTarget::taskList() const { return m_taskList; }
WorkingAreaTargetNew *WorkingAreaTarget::newForm() const { return m_newForm; }
WorkingAreaTargetEdit *WorkingAreaTarget::editForm() const { return m_editForm; }
ProjectNew *WorkingAreaTarget::projectForm() const { return m_projectForm; }
TaskNew *WorkingAreaTarget::taskForm() const { return m_taskForm; }

QString WorkingAreaTarget::noticeShown() const
{
    return m_notice && m_notice->isVisible() ? m_notice->text() : QString();
}

QString WorkingAreaTarget::title() const
{
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : kTitleTargets;
}

bool WorkingAreaTarget::plusShown() const
{
    return m_plusHit && m_plusHit->isVisible();
}

void WorkingAreaTarget::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

bool WorkingAreaTarget::planCreator() const
{
    return !User_db::SICIL_NO.isEmpty() && Task_db::workingCreatedBy(Task_db::workarea_list_id) == User_db::SICIL_NO;
}

void WorkingAreaTarget::showPlus(bool shown)
{
    if (m_plus)
        m_plus->setVisible(shown);
    if (m_plusHit)
        m_plusHit->setVisible(shown);
}

void WorkingAreaTarget::showNotice(const QString &text)
{
    if (!m_notice)
        return;
    m_notice->setText(text);
    m_notice->setVisible(true);
}

void WorkingAreaTarget::hideNotice()
{
    if (m_notice)
        m_notice->setVisible(false);
}

void WorkingAreaTarget::initialize()
{
    showTargetLevel();
    drawTargets();
    Screen::initialize();
}

void WorkingAreaTarget::disposeTemporarily()
{
    ++m_load;
    showTargetLevel();
    Task_db::target_list_id.clear();
    if (m_targetList)
        m_targetList->disposeTemporarily();
    bool formShown = false;
    for (Screen *f : {static_cast<Screen *>(m_newForm), static_cast<Screen *>(m_editForm),
                      static_cast<Screen *>(m_projectForm), static_cast<Screen *>(m_taskForm)}) {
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
    if (screen_status == LEVEL_TASKS) {
        hideNotice();
        if (m_taskList)
            m_taskList->disposeTemporarily();
        screen_status = LEVEL_PROJECTS;
        loadProjects();
        send(QStringLiteral("ShowBottomMenu"));
    } else if (screen_status == LEVEL_PROJECTS) {
        ++m_load;
        showTargetLevel();
        drawTargets();
        send(QStringLiteral("ShowBottomMenu"));
    } else {
        send(QStringLiteral("WorkingAreaTargetBack"));
    }
}

void WorkingAreaTarget::refreshUpdate()
{
    if (screen_status == LEVEL_TASKS)
        showTasks();
    else if (screen_status == LEVEL_PROJECTS)
        showProjects();
    else
        drawTargets();
}

void WorkingAreaTarget::deleteUpdate()
{
    hideNotice();
    if (m_taskList)
        m_taskList->disposeTemporarily();
    screen_status = LEVEL_PROJECTS;
    loadProjects();
}

// The target level's bar, no project or task rows; the project filter stays as chosen.
void WorkingAreaTarget::showTargetLevel()
{
    screen_status = LEVEL_TARGETS;
    if (m_bar) {
        m_bar->titleUpdate(kTitleTargets);
        m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), QStringLiteral("workingTargetBack_btn"));
        m_bar->deleteRightIcon();
    }
    hideNotice();
    if (m_projectList)
        m_projectList->disposeTemporarily();
    if (m_taskList)
        m_taskList->disposeTemporarily();
    showPlus(planCreator());
}

void WorkingAreaTarget::drawTargets()
{
    if (screen_status != LEVEL_TARGETS)
        return;
    const bool creator = planCreator();
    if (Task_db::workarea_target_list.isEmpty()) {
        if (m_targetList)
            m_targetList->disposeTemporarily();
        showNotice(creator ? NO_TARGET_ADD : NO_TARGET);
    } else {
        hideNotice();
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
    if (!Scn::SERVICE) {
        if (failed)
            failed();
        return;
    }
    const int load = ++m_load;
    QPointer<WorkingAreaTarget> self(this);
    Scn::SERVICE->sendData(
        pairs, Domain::app, true,
        [self, load, answer](const QString &text) {
            if (self && self->m_load == load && answer)
                answer(text);
        },
        [self, load, failed] {
            if (self && self->m_load == load && failed)
                failed();
        });
}

void WorkingAreaTarget::reloadTargets()
{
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
    for (Screen *f : {static_cast<Screen *>(m_newForm), static_cast<Screen *>(m_editForm),
                      static_cast<Screen *>(m_projectForm), static_cast<Screen *>(m_taskForm)})
        if (f && e.target() && (e.target() == f || f->isAncestorOf(e.target())))
            return;
    const QString name = e.targetName();
    if (name == QLatin1String("workingTargetBack_btn"))
        send(QStringLiteral("WorkingAreaTargetBack"));
    else if (name == QLatin1String("targetProjectBack_btn") || name == QLatin1String("projectTaskBack_btn"))
        backClick();
    else if (name == QLatin1String("filter_btn") && screen_status != LEVEL_TARGETS)
        openFilter();
    else if (name == QLatin1String("newAdd_btn"))
        openPlus();
}

void WorkingAreaTarget::onTargetRow(const QString &message)
{
    if (message == QLatin1String("target_edit_click")) {
        if (!m_editForm)
            return;
        send(QStringLiteral("HideBottomMenu"));
        m_editForm->initialize();
    } else if (message == QLatin1String("target_list_click")) {
        openProjects();
    }
}

void WorkingAreaTarget::openProjects()
{
    showPlus(true);
    screen_status = LEVEL_PROJECTS;
    if (m_bar)
        m_bar->iconRightLoad(QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
    loadProjects();
}

void WorkingAreaTarget::loadProjects()
{
    const auto failed = [this] {
        Alert::show(QStringLiteral("Uyarı"), PROJECTS_FAILED, QStringLiteral("Kapat"));
        screen_status = LEVEL_PROJECTS;
        backClick();
    };
    request({{QStringLiteral("do"), QStringLiteral("get-target-project")},
             {QStringLiteral("target-id"), Task_db::target_list_id}},
            [this, failed](const QString &answer) {
                if (unreadable(answer)) {
                    failed();
                    return;
                }
                projectsLoaded(answer);
            },
            failed);
}

void WorkingAreaTarget::projectsLoaded(const QString &answer)
{
    if (m_bar) {
        m_bar->titleUpdate(kTitleProjects);
        m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), QStringLiteral("targetProjectBack_btn"));
        m_bar->iconRightLoad(QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
    }
    showPlus(true);
    m_projectAnswer = answer;
    if (m_targetList)
        m_targetList->disposeTemporarily();
    TaskRows::storeProjects(answer, QStringLiteral("4"), platform::Clock::nowMs());
    m_projectIds.clear();
    // The seventh field is the project's target here too, so the project settings show it.
    for (TaskProjectRecord &p : Task_db::project_full_list) {
        p.working_area = p.target;
        Task_db::project_dict[p.id].working_area = p.target;
        m_projectIds.append(p.id);
    }
    showProjects();
}

// The projects of the last answer that the filter keeps, read from the store and sorted.
void WorkingAreaTarget::showProjects()
{
    const qint64 now = platform::Clock::nowMs();
    QList<TaskRowRecord> kept;
    for (const QString &id : m_projectIds) {
        const TaskProjectRecord p = Task_db::project_dict.value(id);
        const QString due = p.date == QLatin1String("-") ? TaskRows::NO_DUE : p.date;
        if (!TaskRows::keeps(m_projectFilter, p.status, due, now))
            continue;
        TaskRowRecord r;
        r.id = id;
        r.sort_st = TaskRows::rank(p.status);
        if (const std::optional<QDate> day = Task_db::dueDay(due))
            r.sort_dt = day->startOfDay().toMSecsSinceEpoch();
        kept.append(r);
    }
    TaskRows::sort(kept);
    m_shownProjects.clear();
    Task_db::project_list.clear();
    for (const TaskRowRecord &r : kept) {
        m_shownProjects.append(r.id);
        Task_db::project_list.append(Task_db::project_dict.value(r.id));
    }
    if (m_shownProjects.isEmpty()) {
        if (m_projectList)
            m_projectList->disposeTemporarily();
        showNotice(NO_PROJECT);
        return;
    }
    hideNotice();
    if (m_projectList) {
        m_projectList->setVisible(true);
        m_projectList->initialize(int(m_shownProjects.size()), QVariant::fromValue(m_shownProjects));
    }
}

void WorkingAreaTarget::openTasks()
{
    loadTasks();
}

void WorkingAreaTarget::loadTasks()
{
    const auto failed = [this] {
        Alert::show(QStringLiteral("Uyarı"), TASKS_FAILED, QStringLiteral("Kapat"));
        backClick();
    };
    request({{QStringLiteral("do"), QStringLiteral("project-task-list")},
             {QStringLiteral("project-id"), Task_db::project_list_id}},
            [this, failed](const QString &answer) {
                if (unreadable(answer)) {
                    failed();
                    return;
                }
                if (m_projectList)
                    m_projectList->disposeTemporarily();
                if (screen_status != LEVEL_TASKS)
                    m_taskFilter = QStringLiteral("4");
                screen_status = LEVEL_TASKS;
                if (m_bar) {
                    m_bar->titleUpdate(kTitleTasks);
                    m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), QStringLiteral("projectTaskBack_btn"));
                }
                m_taskAnswer = answer;
                showTasks();
            },
            failed);
}

void WorkingAreaTarget::showTasks()
{
    m_taskRows = TaskRows::projectTasks(Task_db::project_list_id, m_taskAnswer, m_taskFilter, platform::Clock::nowMs());
    if (m_taskRows.size() == 1)
        showNotice(NO_TASK);
    else
        hideNotice();
    if (m_taskList) {
        m_taskList->setVisible(true);
        m_taskList->initialize(int(m_taskRows.size()), QVariant::fromValue(m_taskRows));
    }
}

void WorkingAreaTarget::onTaskRow(const QString &message)
{
    if (message != QLatin1String("0")) {
        send(QStringLiteral("showDetails"));
        return;
    }
    if (Task_db::projectCreatedBy(Task_db::project_list_id) == User_db::SICIL_NO)
        send(QStringLiteral("EditProject"));
    else
        Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Proje düzenlemeye yetkiniz bulunmamaktadır."),
                    QStringLiteral("Kapat"));
}

void WorkingAreaTarget::openFilter()
{
    const bool tasks = screen_status == LEVEL_TASKS;
    QList<ActionSheet::Action> entries;
    for (const QString &label : tasks ? MyTask::FILTER_LABELS : PROJECT_FILTER_LABELS)
        entries.append({label});
    const QString level = screen_status;
    QPointer<WorkingAreaTarget> self(this);
    ActionSheet::show(QStringLiteral("Filtre Seçenekleri"), QString(), entries, [self, level](const QString &chosen) {
        bool ok = false;
        const int n = chosen.toInt(&ok);
        if (!self || self->screen_status != level || !ok || n < 1 || n > 5)
            return;
        if (level == LEVEL_TASKS) {
            self->m_taskFilter = QString::number(n - 1);
            self->showTasks();
        } else {
            self->m_projectFilter = QString::number(n - 1);
            self->showProjects();
        }
    });
}

void WorkingAreaTarget::openPlus()
{
    Screen *form = nullptr;
    if (screen_status == LEVEL_TARGETS) {
        if (planCreator())
            form = m_newForm;
    } else if (screen_status == LEVEL_PROJECTS) {
        form = m_projectForm;
    } else {
        form = m_taskForm;
    }
    if (!form)
        return;
    send(QStringLiteral("HideBottomMenu"));
    if (form == m_taskForm)
        m_taskForm->initialize(QString(), QString());
    else
        form->initialize();
}

void WorkingAreaTarget::onForm(const QString &message)
{
    const auto close = [this](Screen *form) {
        send(QStringLiteral("ShowBottomMenu"));
        if (form)
            form->disposeTemporarily();
    };
    if (message == QLatin1String("NewTargetDataSuccess"))
        createTarget();
    else if (message == QLatin1String("NewTargetBackClose"))
        close(m_newForm);
    else if (message == QLatin1String("EditTargetBackClose")) {
        close(m_editForm);
        reloadTargets();
    } else if (message == QLatin1String("NewProjectDataSuccess"))
        createProject();
    else if (message == QLatin1String("NewProjectBackClose"))
        close(m_projectForm);
    else if (message == QLatin1String("NewTaskDataSuccess"))
        createTask();
    else if (message == QLatin1String("NewTaskBackClose"))
        close(m_taskForm);
}

void WorkingAreaTarget::createTarget()
{
    const NewTargetRecord &t = Task_db::new_target;
    const int session = m_session;
    QPointer<WorkingAreaTarget> self(this);
    // The form stays open with its record, the bottom bar hidden.
    const auto failed = [self, session] {
        if (self && self->m_session == session)
            Alert::show(QStringLiteral("Uyarı"), TARGET_FAILED, QStringLiteral("Kapat"));
    };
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
                reloadTargets();
            },
            failed);
}

void WorkingAreaTarget::createProject()
{
    const int session = m_session;
    QPointer<WorkingAreaTarget> self(this);
    ProjectCreate::send(this, [self, session] {
        if (!self || self->m_session != session)
            return;
        self->send(QStringLiteral("ShowBottomMenu"));
        if (self->m_projectForm)
            self->m_projectForm->disposeTemporarily();
        self->m_projectFilter = QStringLiteral("4");
        if (self->screen_status == LEVEL_PROJECTS)
            self->loadProjects();
    });
}

void WorkingAreaTarget::createTask()
{
    send(QStringLiteral("ShowBottomMenu"));
    if (m_taskForm)
        m_taskForm->disposeTemporarily();
    const QString project = Task_db::project_list_id;
    const int session = m_session;
    QPointer<WorkingAreaTarget> self(this);
    TaskCreate::send(
        this, QStringLiteral("0"), project,
        [self, session, project] {
            if (!self || self->m_session != session)
                return;
            Alert::show(QStringLiteral("Bilgi"), TASK_CREATED, QStringLiteral("Kapat"));
            if (self->screen_status == LEVEL_TASKS && Task_db::project_list_id == project) {
                self->m_taskFilter = QStringLiteral("4");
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
        TASK_FAILED);
}

void WorkingAreaTarget::forget()
{
    ++m_load;
    ++m_session;
    m_projectAnswer.clear();
    m_taskAnswer.clear();
    m_projectFilter = QStringLiteral("4");
    m_taskFilter = QStringLiteral("4");
    m_projectIds.clear();
    m_shownProjects.clear();
    m_taskRows.clear();
    for (ListLoader *l : {m_targetList.data(), m_projectList.data(), m_taskList.data()})
        if (l)
            l->clear();
    for (Screen *f : {static_cast<Screen *>(m_newForm), static_cast<Screen *>(m_editForm),
                      static_cast<Screen *>(m_projectForm), static_cast<Screen *>(m_taskForm)})
        if (f)
            f->disposeTemporarily();
    showTargetLevel();
    showPlus(false);
}
