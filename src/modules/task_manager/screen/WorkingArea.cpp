#include "WorkingArea.h"

#include "ProjectNew.h"
#include "TaskNew.h"
#include "WorkingAreaDetails.h"
#include "WorkingAreaNew.h"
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
#include "modules/task_manager/list/WorkingAreaList.h"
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

#include <algorithm>

namespace {
const QString kTitle = QStringLiteral("Çalışma Alanları");
const QString kProjectsTitle = QStringLiteral("Çalışma Planına Bağlı Projeler");
const QString kTasksTitle = QStringLiteral("Projeye Bağlı Görevler");
const QString kProjectsBack = QStringLiteral("workingProjectBack_btn");
const QString kTasksBack = QStringLiteral("projectTaskBack_btn");
const QStringList kFilterLabels{QStringLiteral("Termini Geçmiş Projeler"), QStringLiteral("Açıktaki Projeler"),
                                QStringLiteral("İşlemdeki Projeler"), QStringLiteral("Tamamlanan Projeler"),
                                QStringLiteral("Tüm Projeler")};

bool inside(platform::Node *screen, platform::Node *target)
{
    return screen && target && (target == screen || screen->isAncestorOf(target));
}
} // namespace

WorkingArea::WorkingArea() : Screen(QStringLiteral("WorkingArea"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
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

    const auto list = [this, top, bottom](RowFactory rows, const QString &name, std::function<void(const QString &)> heard) {
        auto *l = new ListLoader(top, bottom, std::move(rows), 1);
        l->setName(name);
        addChild(l);
        l->disposeTemporarily();
        l->addEventListener(ListRow::DATA, [heard](platform::Event &e) { heard(static_cast<platform::DataEvent &>(e).data); });
        return l;
    };
    m_list = list(rowClass<WorkingAreaList>(), QStringLiteral("working_list"), [this](const QString &message) {
        if (message == QLatin1String("working_list_click") && m_details)
            m_details->initialize();
    });
    m_projectList = list(rowClass<ProjectList>(), QStringLiteral("working_project_list"),
                         [this](const QString &) { openProject(); });
    m_taskList = list(rowClass<ProjectTaskList>(), QStringLiteral("working_task_list"), [this](const QString &message) {
        if (message != QLatin1String("0")) {
            send(QStringLiteral("showDetails"));
        } else if (Task_db::projectCreatedBy(Task_db::project_list_id) == User_db::SICIL_NO) {
            send(QStringLiteral("EditProject"));
        } else {
            Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Proje düzenlemeye yetkiniz bulunmamaktadır."),
                        QStringLiteral("Kapat"));
        }
    });

    m_notice = Create::text_field(this, QStringLiteral("notice_txt"), QString(), Theme::fontSize(0),
                                  platform::Label::Align::Center, Theme::regularFontName, 0x9CA6AF,
                                  QRectF(px(40), top + px(200), App::width - px(80), 0), false);
    if (m_notice)
        m_notice->setVisible(false);

    m_bar = new NavigationBar(top, kTitle, QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
    addChild(m_bar);

    // The "+" in the corner over the module's bottom bar.
    const double barTop = App::height - bottom;
    const double inset = IconSize::W_MEDIUM() + px(30);
    platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(),
                                          false, true, true, 0x3CB371, IconSize::SMALL);
    if (plus)
        plus->setXY(App::width - inset, barTop - inset);
    const double side = IconSize::W_MEDIUM() + px(60);
    Create::movie_clip(this, QStringLiteral("newAdd_btn"), 0x000000, QRectF(App::width - side, barTop - side, side, side),
                       0, true);

    const auto hold = [this](auto *screen, std::function<void(const QString &)> heard) {
        addChild(screen);
        screen->disposeTemporarily();
        screen->addEventListener(ListRow::DATA,
                                 [heard](platform::Event &e) { heard(static_cast<platform::DataEvent &>(e).data); });
        return screen;
    };
    const auto forms = [this](const QString &message) { onForm(message); };
    m_form = hold(new WorkingAreaNew, forms);
    m_projectNew = hold(new ProjectNew, forms);
    m_taskNew = hold(new TaskNew, forms);
    m_details = hold(new WorkingAreaDetails, [this](const QString &message) { onDetails(message); });
}

void WorkingArea::initialize()
{
    Screen::initialize();
    showPlanLevel();
    loadPlans();
}

void WorkingArea::disposeTemporarily()
{
    ++m_load;
    if (m_details)
        m_details->disposeTemporarily();
    bool formOpen = false;
    for (Screen *form : std::initializer_list<Screen *>{m_form, m_projectNew, m_taskNew}) {
        if (form && form->isVisible()) {
            form->disposeTemporarily();
            formOpen = true;
        }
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
    if (m_level == Level::Plans) {
        send(QStringLiteral("WorkingAreaBackDashboard"));
    } else if (m_level == Level::Tasks) {
        ++m_load;
        if (m_taskList)
            m_taskList->disposeTemporarily();
        showProjects();
    } else {
        ++m_load;
        showPlanLevel();
        showPlans();
    }
}

void WorkingArea::refreshUpdate()
{
    if (m_details && m_details->isVisible())
        m_details->refreshUpdate();
    else if (m_level == Level::Tasks)
        applyTasks();
}

void WorkingArea::deleteUpdate()
{
    if (m_details && m_details->isVisible())
        m_details->deleteUpdate();
    else if (m_level == Level::Tasks)
        backClick();
}

void WorkingArea::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

QString WorkingArea::title() const
{
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : kTitle;
}

QString WorkingArea::noticeShown() const
{
    return m_notice && m_notice->isVisible() ? m_notice->text() : QString();
}

void WorkingArea::showNotice(const QString &text)
{
    if (!m_notice)
        return;
    m_notice->setText(text);
    m_notice->setVisible(true);
}

void WorkingArea::hideNotice()
{
    if (m_notice)
        m_notice->setVisible(false);
}

// The plan list's bar; the project and task levels gone.
void WorkingArea::showPlanLevel()
{
    m_level = Level::Plans;
    m_projectIds.clear();
    m_taskRows.clear();
    if (m_bar) {
        m_bar->titleUpdate(kTitle);
        m_bar->iconLeftLoad(QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
        m_bar->deleteRightIcon();
    }
    if (m_projectList)
        m_projectList->disposeTemporarily();
    if (m_taskList)
        m_taskList->disposeTemporarily();
    hideNotice();
}

void WorkingArea::onTouch(platform::TouchEvent &e)
{
    // Taps inside the forms and the details are theirs.
    for (platform::Node *held : std::initializer_list<platform::Node *>{m_form, m_projectNew, m_taskNew, m_details})
        if (inside(held, e.target()))
            return;
    const QString name = e.targetName();
    if (name == QLatin1String("home_btn"))
        send(QStringLiteral("WorkingAreaBackDashboard"));
    else if (name == kProjectsBack || name == kTasksBack)
        backClick();
    else if (name == QLatin1String("filter_btn") && m_level != Level::Plans)
        openFilter();
    else if (name == QLatin1String("newAdd_btn"))
        openPlus();
}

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
    if (message == QLatin1String("NewWorkingAreaBackClose") || message == QLatin1String("NewProjectBackClose") ||
        message == QLatin1String("NewTaskBackClose")) {
        send(QStringLiteral("ShowBottomMenu"));
        Screen *form = message.startsWith(QLatin1String("NewWorking")) ? static_cast<Screen *>(m_form)
                       : message.startsWith(QLatin1String("NewProject")) ? static_cast<Screen *>(m_projectNew)
                                                                          : static_cast<Screen *>(m_taskNew);
        if (form)
            form->disposeTemporarily();
        return;
    }
    const int session = m_session;
    QPointer<WorkingArea> self(this);
    if (message == QLatin1String("NewWorkingDataSuccess")) {
        createPlan();
    } else if (message == QLatin1String("NewProjectDataSuccess")) {
        ProjectCreate::send(this, [self, session] {
            if (!self || self->m_session != session)
                return;
            self->send(QStringLiteral("ShowBottomMenu"));
            if (self->m_projectNew)
                self->m_projectNew->disposeTemporarily();
            self->m_projectFilter = QStringLiteral("4");
            if (self->m_level == Level::Projects)
                self->showProjects();
        });
    } else if (message == QLatin1String("NewTaskDataSuccess")) {
        send(QStringLiteral("ShowBottomMenu"));
        if (m_taskNew)
            m_taskNew->disposeTemporarily();
        const QString project = Task_db::project_list_id;
        TaskCreate::send(
            this, QStringLiteral("0"), project,
            [self, session, project] {
                if (!self || self->m_session != session)
                    return;
                Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Projeye yeni görev başarıyla oluşturuldu."),
                            QStringLiteral("Kapat"));
                if (self->m_level == Level::Tasks && Task_db::project_list_id == project) {
                    self->m_taskFilter = QStringLiteral("4");
                    self->loadTasks(false);
                }
            },
            // The form comes back with what was typed.
            [self, session] {
                if (!self || self->m_session != session || !self->m_taskNew || !self->isVisible())
                    return;
                self->send(QStringLiteral("HideBottomMenu"));
                self->m_taskNew->reopen();
            },
            QStringLiteral("Görev oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."));
    }
}

void WorkingArea::loadPlans()
{
    if (!Scn::SERVICE)
        return;
    const int load = ++m_load;
    QPointer<WorkingArea> self(this);
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("get-workingarea")},
         {QStringLiteral("reg-id"), User_db::SICIL_NO},
         {QStringLiteral("zone"), User_db::ZONE}},
        Domain::app, true,
        [self, load](const QString &answer) {
            if (self && self->m_load == load)
                self->plansLoaded(answer);
        },
        [self, load] {
            if (self && self->m_load == load)
                self->plansFailed();
        });
}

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
    std::stable_sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) {
        if (a.first.has_value() != b.first.has_value())
            return a.first.has_value();
        return a.first.value_or(0) < b.first.value_or(0);
    });
    Task_db::workarea_list.clear();
    for (const auto &[day, p] : dated)
        Task_db::workarea_list.append(p);
}

void WorkingArea::plansLoaded(const QString &answer)
{
    // A refusal or a garbled answer says nothing of the plans: the same as a failed load.
    const auto plans = answer == QLatin1String("r=x") ? std::nullopt : TaskAnswer::workareas(answer);
    if (!plans) {
        plansFailed();
        return;
    }
    storePlans(*plans);
    m_plans = Task_db::workarea_list;
    if (m_level == Level::Plans)
        showPlans();
}

// The plans of the last load stay; nothing claims there are none.
void WorkingArea::plansFailed()
{
    Alert::connectionFailed();
    if (m_level != Level::Plans || m_plans.isEmpty())
        return;
    showPlans();
}

void WorkingArea::showPlans()
{
    if (m_plans.isEmpty()) {
        if (m_list)
            m_list->disposeTemporarily();
        showNotice(NO_PLAN);
        return;
    }
    hideNotice();
    if (m_list) {
        m_list->setVisible(true);
        m_list->initialize(int(m_plans.size()), QVariant::fromValue(m_plans));
    }
}

void WorkingArea::createPlan()
{
    const NewWorkingAreaRecord &p = Task_db::new_workingarea;
    const int session = m_session;
    QPointer<WorkingArea> self(this);
    TaskCreate::request(
        this,
        {{QStringLiteral("do"), QStringLiteral("create-workingarea")},
         {QStringLiteral("name"), p.name},
         {QStringLiteral("dsc"), p.dsc},
         {QStringLiteral("created-id"), User_db::SICIL_NO},
         {QStringLiteral("created-name"), User_db::NAME},
         {QStringLiteral("zone"), User_db::ZONE}},
        [self, session](const QString &) {
            if (!self || self->m_session != session)
                return;
            if (self->m_form)
                self->m_form->disposeTemporarily();
            self->send(QStringLiteral("ShowBottomMenu"));
            Alert::show(QStringLiteral("Bilgi"), CREATED, QStringLiteral("Kapat"));
            if (self->isVisible()) {
                self->showPlanLevel();
                self->loadPlans();
            }
        },
        // The form stays open with what was typed.
        [self, session] {
            if (self && self->m_session == session)
                Alert::show(QStringLiteral("Uyarı"), CREATE_FAILED, QStringLiteral("Kapat"));
        });
}

void WorkingArea::openPlus()
{
    if (m_level == Level::Plans) {
        if (!m_form)
            return;
        send(QStringLiteral("HideBottomMenu"));
        m_form->initialize();
    } else if (m_level == Level::Projects) {
        if (!m_projectNew)
            return;
        send(QStringLiteral("HideBottomMenu"));
        m_projectNew->initialize();
    } else if (m_taskNew) {
        send(QStringLiteral("HideBottomMenu"));
        m_taskNew->initialize(QString(), QString());
    }
}

void WorkingArea::showProjects()
{
    if (!Scn::SERVICE)
        return;
    m_level = Level::Projects;
    if (m_bar)
        m_bar->iconRightLoad(QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
    const int load = ++m_load;
    QPointer<WorkingArea> self(this);
    const auto failed = [self] {
        Alert::show(QStringLiteral("Uyarı"), PROJECTS_FAILED, QStringLiteral("Kapat"));
        self->m_level = Level::Projects;
        self->backClick();
    };
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("get-workingarea-project")},
         {QStringLiteral("working-area-id"), Task_db::workarea_list_id}},
        Domain::app, true,
        [self, load, failed](const QString &answer) {
            if (!self || self->m_load != load || self->m_level != Level::Projects)
                return;
            // An answer that is neither empty nor JSON is no list of projects.
            if (answer == QLatin1String("r=x") || (!answer.isEmpty() && !TaskAnswer::jsonRows(answer))) {
                failed();
                return;
            }
            if (self->m_bar) {
                self->m_bar->titleUpdate(kProjectsTitle);
                self->m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), kProjectsBack);
            }
            self->m_projectAnswer = answer;
            self->applyProjects();
        },
        [self, load, failed] {
            if (self && self->m_load == load && self->m_level == Level::Projects)
                failed();
        });
}

void WorkingArea::applyProjects()
{
    if (m_list)
        m_list->disposeTemporarily();
    m_projectIds = TaskRows::storeProjects(m_projectAnswer, m_projectFilter, platform::Clock::nowMs());
    if (m_projectIds.isEmpty()) {
        if (m_projectList)
            m_projectList->disposeTemporarily();
        showNotice(NO_PROJECT);
        return;
    }
    hideNotice();
    if (m_projectList) {
        m_projectList->setVisible(true);
        m_projectList->initialize(int(m_projectIds.size()), QVariant::fromValue(m_projectIds));
    }
}

void WorkingArea::openProject()
{
    if (m_level == Level::Projects)
        loadTasks(true);
}

void WorkingArea::loadTasks(bool opening)
{
    if (!Scn::SERVICE)
        return;
    const int load = ++m_load;
    const Level at = m_level;
    QPointer<WorkingArea> self(this);
    const auto failed = [self] {
        Alert::show(QStringLiteral("Uyarı"), TASKS_FAILED, QStringLiteral("Kapat"));
        self->backClick();
    };
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("project-task-list")}, {QStringLiteral("project-id"), Task_db::project_list_id}},
        Domain::app, true,
        [self, load, at, opening, failed](const QString &answer) {
            if (!self || self->m_load != load || self->m_level != at)
                return;
            if (answer == QLatin1String("r=x") || (!answer.isEmpty() && !TaskAnswer::jsonRows(answer))) {
                failed();
                return;
            }
            if (opening) {
                self->m_level = Level::Tasks;
                self->m_taskFilter = QStringLiteral("4");
                if (self->m_bar) {
                    self->m_bar->titleUpdate(kTasksTitle);
                    self->m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), kTasksBack);
                }
                if (self->m_projectList)
                    self->m_projectList->disposeTemporarily();
            }
            self->m_taskAnswer = answer;
            self->applyTasks();
        },
        [self, load, at, failed] {
            if (self && self->m_load == load && self->m_level == at)
                failed();
        });
}

void WorkingArea::applyTasks()
{
    m_taskRows = TaskRows::projectTasks(Task_db::project_list_id, m_taskAnswer, m_taskFilter, platform::Clock::nowMs());
    if (m_taskRows.size() <= 1)
        showNotice(NO_TASK);
    else
        hideNotice();
    if (m_taskList) {
        m_taskList->setVisible(true);
        m_taskList->initialize(int(m_taskRows.size()), QVariant::fromValue(m_taskRows));
    }
}

void WorkingArea::openFilter()
{
    QList<ActionSheet::Action> entries;
    for (const QString &label : kFilterLabels)
        entries.append({label});
    QPointer<WorkingArea> self(this);
    ActionSheet::show(QStringLiteral("Filtre Seçenekleri"), QString(), entries, [self](const QString &chosen) {
        bool ok = false;
        const int n = chosen.toInt(&ok);
        if (!self || !ok || n < 1 || n > 5)
            return;
        const QString code = QString::number(n - 1);
        if (self->m_level == Level::Tasks) {
            self->m_taskFilter = code;
            self->applyTasks();
        } else if (self->m_level == Level::Projects) {
            self->m_projectFilter = code;
            self->applyProjects();
        }
    });
}

void WorkingArea::forget()
{
    ++m_load;
    ++m_session;
    m_plans.clear();
    m_projectAnswer.clear();
    m_taskAnswer.clear();
    m_projectFilter = QStringLiteral("4");
    m_taskFilter = QStringLiteral("4");
    showPlanLevel();
    if (m_list)
        m_list->clear();
    if (m_projectList)
        m_projectList->clear();
    if (m_taskList)
        m_taskList->clear();
    for (Screen *held : std::initializer_list<Screen *>{m_form, m_projectNew, m_taskNew, m_details})
        if (held)
            held->disposeTemporarily();
}
