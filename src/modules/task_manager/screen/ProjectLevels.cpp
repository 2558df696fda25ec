/*
 * Takes the user from a list of projects to one project's tasks, with m_level deciding which list
 * is drawn, which filter applies and which form opens. A load's answer goes into the Task_db store
 * (projects) or is kept as raw text (tasks). applyProjects() or applyTasks() then filters it into
 * rows, so a filter change needs no new request. Row taps and form results come in as
 * ListRow::DATA messages, and send() passes the owner's share on by dispatching the same event
 * type on the owner. The lists, forms, bar and notice are held weakly and may be absent or already
 * gone.
 */
#include "ProjectLevels.h"

#include "MyTask.h"
#include "ProjectNew.h"
#include "TaskNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "component/Screen.h"
#include "data/User_db.h"
#include "modules/task_manager/data/ProjectCreate.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/ProjectList.h"
#include "modules/task_manager/list/ProjectTaskList.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "screens/dialog/ActionSheet.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {
const QString kTasksTitle = QStringLiteral("Projeye Bağlı Görevler");
} // namespace

// The two loads are kept as references, so they must outlive this object; one LatestLoad may be
// passed for both.
ProjectLevels::ProjectLevels(Screen *owner, LatestLoad &projectLoad, LatestLoad &taskLoad, Setup setup)
    : m_owner(owner), m_projectLoad(projectLoad), m_taskLoad(taskLoad), m_setup(std::move(setup))
{
}

void ProjectLevels::buildLists(double top, double bottom)
{
    // Builds either list the same way: added to the owner, hidden until it has rows, its messages
    // passed to heard.
    const auto list = [this, top, bottom](RowFactory rows, const QString &name, std::function<void(const QString &)> heard) {
        auto *l = new ListLoader(top, bottom, std::move(rows), 1);
        l->setName(name);
        m_owner->addChild(l);
        l->disposeTemporarily();
        // The cast is unchecked, so whatever sends ListRow::DATA from a list must send a
        // platform::DataEvent. Each heard callback holds this object, which therefore has to live
        // as long as its lists send events.
        l->addEventListener(ListRow::DATA, [heard](platform::Event &e) { heard(static_cast<platform::DataEvent &>(e).data); });
        return l;
    };
    // A project row has stored its id in project_list_id.
    m_projectList = list(rowClass<ProjectList>(), m_setup.projectListName, [this](const QString &) { loadTasks(); });
    m_taskList = list(rowClass<ProjectTaskList>(), m_setup.taskListName, [this](const QString &m) { onTaskRow(m); });
}

void ProjectLevels::buildForms()
{
    // A generic lambda, so that each form comes back as its own type and fits its typed pointer.
    // Both forms report to onForm(), which tells them apart by the message text alone.
    const auto hold = [this](auto *form) {
        m_owner->addChild(form);
        form->disposeTemporarily();
        form->addEventListener(ListRow::DATA, [this](platform::Event &e) {
            onForm(static_cast<platform::DataEvent &>(e).data);
        });
        return form;
    };
    m_projectForm = hold(new ProjectNew);
    m_taskForm = hold(new TaskNew);
}

ProjectNew *ProjectLevels::projectForm() const { return m_projectForm; }
TaskNew *ProjectLevels::taskForm() const { return m_taskForm; }

void ProjectLevels::buildNotice(double top, quint32 colour)
{
    // Starting at px(40) with a width of App::width less px(80) leaves the same px(40) margin on
    // the right.
    m_notice = Create::text_field(m_owner, QStringLiteral("notice_txt"), QString(), Theme::fontSize(0),
                                  platform::Label::Align::Center, Theme::regularFontName, colour,
                                  QRectF(px(40), top + px(200), App::width - px(80), 0), false);
    hideNotice();
}

QString ProjectLevels::noticeShown() const
{
    // hideNotice() leaves the old text in the label, so visibility decides whether there is a
    // notice.
    return m_notice && m_notice->isVisible() ? m_notice->text() : QString();
}

void ProjectLevels::showNotice(const QString &text)
{
    if (!m_notice)
        return;
    m_notice->setText(text);
    m_notice->setVisible(true);
}

void ProjectLevels::hideNotice()
{
    if (m_notice)
        m_notice->setVisible(false);
}

void ProjectLevels::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    m_owner->dispatchEvent(event);
}

bool ProjectLevels::unreadable(const QString &answer) const
{
    // Matched exactly, before the tests for an empty answer. An empty text or " null " then counts
    // as a readable answer without rows and leads to the "nothing found" notice, while text that
    // jsonRows() can't read is a failure like "r=x".
    if (answer == QLatin1String("r=x"))
        return true;
    // The service's JSON null is no rows, at every level.
    if (answer.isEmpty() || answer.trimmed() == QLatin1String("null"))
        return false;
    return !TaskAnswer::jsonRows(answer);
}

void ProjectLevels::showProjectBar()
{
    if (!m_bar)
        return;
    m_bar->titleUpdate(m_setup.projectsTitle);
    m_bar->iconLeftLoad(m_setup.projectsIcon, m_setup.projectsButton);
    m_bar->iconRightLoad(QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
}

void ProjectLevels::enterProjects()
{
    // Only the task side is put away here. The project list and the bar stay as they are until
    // showProjects() and showProjectBar() are called.
    m_level = Level::Projects;
    if (m_taskList)
        m_taskList->disposeTemporarily();
    hideNotice();
}

void ProjectLevels::leave(bool dropRows)
{
    // m_answered survives even when dropRows is true, so applyProjects() can still build the
    // project rows again from the store without a request.
    m_level = Level::Owner;
    if (dropRows) {
        m_projects.clear();
        m_rows.clear();
    }
    for (ListLoader *l : {m_projectList.data(), m_taskList.data()})
        if (l)
            l->disposeTemporarily();
    hideNotice();
}

void ProjectLevels::loadProjects(const RequestPairs &pairs)
{
    // Shared by both ways to fail: lost is false for an answer that can't be used and true when
    // the request itself failed. Without a handler the level is set before backClick(), so that
    // the step back is taken from the projects whatever level was current.
    const auto failed = [this](bool lost) {
        if (m_setup.projectsFailed) {
            m_setup.projectsFailed(lost);
            return;
        }
        Alert::show(QStringLiteral("Uyarı"), PROJECTS_FAILED, QStringLiteral("Kapat"));
        m_level = Level::Projects;
        m_owner->backClick();
    };
    m_projectLoad.send(
        pairs,
        [this, failed](const QString &answer) {
            if (unreadable(answer)) {
                failed(false);
                return;
            }
            // The ids are copied from project_full_list straight after storeProjects() has filled
            // it, before projectsStored runs. From here on applyProjects() needs only m_answered
            // and project_dict.
            TaskRows::storeProjects(answer, QStringLiteral("4"), platform::Clock::nowMs());
            m_answered.clear();
            for (const TaskProjectRecord &p : Task_db::project_full_list)
                m_answered.append(p.id);
            if (m_setup.projectsStored)
                m_setup.projectsStored();
            // A project answer can arrive while tasks are on screen; the bar then keeps the task
            // title and its back button.
            if (m_level != Level::Tasks)
                showProjectBar();
            applyProjects();
        },
        [failed] { failed(true); });
}

void ProjectLevels::applyProjects()
{
    const qint64 now = platform::Clock::nowMs();
    QList<TaskRowRecord> kept;
    for (const QString &id : m_answered) {
        const TaskProjectRecord p = Task_db::project_dict.value(id);
        // The store writes "-" for a project without a date; it is turned into NO_DUE so that the
        // filter and dueDay() get the form they are given elsewhere in TaskRows.
        const QString due = p.date == QLatin1String("-") ? TaskRows::NO_DUE : p.date;
        if (!TaskRows::keeps(m_projectFilter, p.status, due, now))
            continue;
        TaskRowRecord r;
        r.id = id;
        r.sort_st = TaskRows::rank(p.status);
        // A due text that gives no day leaves sort_dt at its default; otherwise the day counts
        // from its local midnight, in milliseconds.
        if (const std::optional<QDate> day = Task_db::dueDay(due))
            r.sort_dt = day->startOfDay().toMSecsSinceEpoch();
        kept.append(r);
    }
    TaskRows::sort(kept);
    // The shared project_list and m_projects are refilled together and hold the same projects in
    // the same order, one as records and the other as ids.
    Task_db::project_list.clear();
    m_projects.clear();
    for (const TaskRowRecord &r : kept) {
        Task_db::project_list.append(Task_db::project_dict.value(r.id));
        m_projects.append(r.id);
    }
    // At the task level the rows are only prepared, since showProjects() would bring the project
    // list up over the tasks.
    if (m_level != Level::Tasks)
        showProjects(true);
}

// With rebuild false the list reappears with the rows it was last given, so rows filtered again
// while the tasks were open need true. An empty result hides the list either way, but puts up
// NO_PROJECT only on a rebuild.
void ProjectLevels::showProjects(bool rebuild)
{
    if (m_projects.isEmpty()) {
        if (m_projectList)
            m_projectList->disposeTemporarily();
        if (rebuild)
            showNotice(NO_PROJECT);
        return;
    }
    hideNotice();
    if (m_projectList) {
        m_projectList->setVisible(true);
        if (rebuild)
            m_projectList->initialize(int(m_projects.size()), QVariant::fromValue(m_projects));
    }
}

void ProjectLevels::loadTasks()
{
    // At the task level a failure always goes one step back. From the projects, tasksFailStay true
    // leaves just the alert over the unchanged list, and false goes back as well.
    const auto failed = [this] {
        Alert::show(QStringLiteral("Uyarı"), TASKS_FAILED, QStringLiteral("Kapat"));
        if (m_level == Level::Tasks || !m_setup.tasksFailStay)
            m_owner->backClick();
    };
    m_taskLoad.send(
        {{QStringLiteral("do"), QStringLiteral("project-task-list")},
         {QStringLiteral("project-id"), Task_db::project_list_id}},
        [this, failed](const QString &answer) {
            if (unreadable(answer)) {
                failed();
                return;
            }
            // The level, the filter and the bar change only once a usable answer is here, so a
            // failed first load leaves the project list as it was. A reload at the task level
            // skips this block and keeps the chosen filter.
            if (m_level != Level::Tasks) {
                m_level = Level::Tasks;
                m_taskFilter = QStringLiteral("4");
                if (m_bar) {
                    m_bar->titleUpdate(kTasksTitle);
                    m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), QStringLiteral("projectTaskBack_btn"));
                }
            }
            if (m_projectList)
                m_projectList->disposeTemporarily();
            // The raw answer is kept because applyTasks() reads it again for each filter choice.
            m_taskAnswer = answer;
            applyTasks();
        },
        failed);
}

void ProjectLevels::reloadTasks()
{
    m_taskFilter = QStringLiteral("4");
    loadTasks();
}

void ProjectLevels::applyTasks()
{
    // The count includes the project's own row: one row means no task passed the filter, three
    // mean the project and two tasks. The list is drawn even under NO_TASK, so the project row can
    // still be tapped.
    m_rows = TaskRows::projectTasks(Task_db::project_list_id, m_taskAnswer, m_taskFilter, platform::Clock::nowMs());
    // The project row is always there.
    if (m_rows.size() <= 1)
        showNotice(NO_TASK);
    else
        hideNotice();
    if (m_taskList) {
        m_taskList->setVisible(true);
        m_taskList->initialize(int(m_rows.size()), QVariant::fromValue(m_rows));
    }
}

void ProjectLevels::onTaskRow(const QString &message)
{
    // "0" is the project's own row, which stands first; any other message is a task row. The
    // settings open only if the project's stored creator equals the signed-in User_db::SICIL_NO,
    // otherwise an alert says so.
    if (message != QLatin1String("0"))
        send(QStringLiteral("showDetails"));
    else if (Task_db::projectCreatedBy(Task_db::project_list_id) == User_db::SICIL_NO)
        send(QStringLiteral("EditProject"));
    else
        Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Proje düzenlemeye yetkiniz bulunmamaktadır."),
                    QStringLiteral("Kapat"));
}

void ProjectLevels::openFilter()
{
    // The level is fixed when the sheet opens, and pick() compares it with the current one, so a
    // choice can't set the other level's filter.
    const Level at = m_level;
    if (at == Level::Owner)
        return;
    const bool tasks = at == Level::Tasks;
    QList<ActionSheet::Action> entries;
    for (const QString &label : tasks && m_setup.taskFilterLabels ? MyTask::FILTER_LABELS : PROJECT_FILTER_LABELS)
        entries.append({label});
    // The sheet may outlive the screen that owns this object. That is why pick() tests owner
    // before it reads m_level through this.
    QPointer<Screen> owner(m_owner);
    const auto pick = [this, owner, at, tasks](const QString &chosen) {
        bool ok = false;
        const int n = chosen.toInt(&ok);
        // The level may have changed under the sheet.
        if (!owner || m_level != at || !ok || n < 1 || n > 5)
            return;
        // The sheet counts from 1 and the codes from 0, so the order of the labels is the meaning
        // of the codes. Choosing the third project label, "İşlemdeki Projeler", gives "3" and code
        // "2"; the fifth, "Tüm Projeler", gives "4", which is also the starting filter.
        const QString code = QString::number(n - 1);
        if (tasks) {
            m_taskFilter = code;
            applyTasks();
        } else {
            m_projectFilter = code;
            applyProjects();
        }
    };
    ActionSheet::show(QStringLiteral("Filtre Seçenekleri"), QString(), entries, pick);
}

bool ProjectLevels::openForm()
{
    // Returns before any message is sent, so at its own level the owner can handle the "+" itself
    // with the menu untouched.
    if (m_level == Level::Owner)
        return false;
    send(QStringLiteral("HideBottomMenu"));
    if (m_level == Level::Tasks) {
        if (m_taskForm)
            m_taskForm->initialize(QString(), QString());
    } else if (m_projectForm) {
        m_projectForm->initialize();
    }
    return true;
}

bool ProjectLevels::holds(platform::Node *target) const
{
    for (platform::Node *form : {static_cast<platform::Node *>(m_projectForm), static_cast<platform::Node *>(m_taskForm)})
        if (form && target && (target == form || form->isAncestorOf(target)))
            return true;
    return false;
}

bool ProjectLevels::hideForms()
{
    // Goes through both forms without stopping at the first one shown. It sends no
    // "ShowBottomMenu", so bringing the menu back is up to the caller.
    bool shown = false;
    for (Screen *form : {static_cast<Screen *>(m_projectForm), static_cast<Screen *>(m_taskForm)}) {
        if (form && form->isVisible()) {
            form->disposeTemporarily();
            shown = true;
        }
    }
    return shown;
}

void ProjectLevels::onForm(const QString &message)
{
    // The success messages mean that the form's input is complete, not that anything has been
    // created; the request starts here. Closing a form restores the menu that openForm() had
    // hidden.
    if (message == QLatin1String("NewProjectDataSuccess")) {
        createProject();
    } else if (message == QLatin1String("NewTaskDataSuccess")) {
        createTask();
    } else if (message == QLatin1String("NewProjectBackClose") || message == QLatin1String("NewTaskBackClose")) {
        send(QStringLiteral("ShowBottomMenu"));
        Screen *form = message == QLatin1String("NewTaskBackClose") ? static_cast<Screen *>(m_taskForm)
                                                                     : static_cast<Screen *>(m_projectForm);
        if (form)
            form->disposeTemporarily();
    }
}

void ProjectLevels::createProject()
{
    // Both callbacks test live() first, so an answer that comes after the guard has ended shows no
    // alert and touches no form. The project form stays open during the request and closes only on
    // success; after a failure the user still has the input in front of them.
    const LatestLoad::Guard live = m_created.session();
    ProjectCreate::send(
        m_owner,
        [this, live] {
            if (!live())
                return;
            Alert::show(QStringLiteral("Bilgi"), ProjectCreate::CREATED, QStringLiteral("Kapat"));
            send(QStringLiteral("ShowBottomMenu"));
            if (m_projectForm)
                m_projectForm->disposeTemporarily();
            // Every project is shown again, as the old filter could hide the new one. The reload
            // runs only while the projects are on screen, and loadProjects is called without a
            // test, so a Setup used with the project form must supply it.
            m_projectFilter = QStringLiteral("4");
            if (m_level == Level::Projects)
                m_setup.loadProjects();
        },
        [live] {
            if (live())
                Alert::show(QStringLiteral("Uyarı"), ProjectCreate::FAILED, QStringLiteral("Kapat"));
        });
}

void ProjectLevels::createTask()
{
    // Unlike the project form, this one closes before the request is sent and is reopened if the
    // creation fails.
    send(QStringLiteral("ShowBottomMenu"));
    if (m_taskForm)
        m_taskForm->disposeTemporarily();
    // Remembered because another project may be open by the time the answer comes; the task list
    // is then left alone.
    const QString project = Task_db::project_list_id;
    const LatestLoad::Guard live = m_created.session();
    TaskCreate::send(
        m_owner, QStringLiteral("0"), project,
        [this, live, project] {
            if (!live())
                return;
            Alert::show(QStringLiteral("Bilgi"), TASK_CREATED, QStringLiteral("Kapat"));
            // Still in the same project: its tasks again, all of them.
            if (m_level == Level::Tasks && Task_db::project_list_id == project)
                reloadTasks();
        },
        [this, live](TaskCreate::Failure how) {
            if (!live())
                return;
            Alert::show(QStringLiteral("Uyarı"), how == TaskCreate::Failure::Lost ? TASK_LOST : TASK_FAILED,
                        QStringLiteral("Kapat"));
            // The form comes back with what was typed.
            if (!m_taskForm || !m_owner->isVisible())
                return;
            // Reached only while the owner is still visible. The menu was brought back when the
            // request started, so it has to be hidden again under the reopened form.
            send(QStringLiteral("HideBottomMenu"));
            m_taskForm->reopen();
        });
}

void ProjectLevels::forget()
{
    // Filters return to the values they start with, and without m_answered a later applyProjects()
    // finds nothing to show. m_level is not changed here; leave() or setLevel() does that.
    m_projectFilter = QStringLiteral("4");
    m_taskFilter = QStringLiteral("4");
    m_taskAnswer.clear();
    m_answered.clear();
    m_projects.clear();
    m_rows.clear();
    for (ListLoader *l : {m_projectList.data(), m_taskList.data()})
        if (l)
            l->clear();
    hideNotice();
    for (Screen *form : {static_cast<Screen *>(m_projectForm), static_cast<Screen *>(m_taskForm)})
        if (form)
            form->disposeTemporarily();
}
