#pragma once
// The projects screen: the projects the service gives the staff member under a status filter,
// and one project's tasks on a second level, the project itself as their first row. The "+"
// creates a project through the screen's new-project form at the first level, and a task in
// the open project through its new-task form at the second. The project's creator opens its
// settings from the project row. Each opening also reloads the module's targets. It talks to
// the shell with data messages only.

#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/screen/ProjectLevels.h"
#include "modules/task_manager/screen/ProjectNew.h"
#include "modules/task_manager/screen/TaskNew.h"

#include <QDeadlineTimer>
#include <QPointer>

class ListLoader;
class NavigationBar;
namespace platform {
class TouchEvent;
}

class Project : public Screen {
    Q_OBJECT
public:
    static inline const QString &NO_PROJECT = ProjectLevels::NO_PROJECT;
    static inline const QString &NO_TASK = ProjectLevels::NO_TASK;
    static inline const QString &TASKS_FAILED = ProjectLevels::TASKS_FAILED;
    static inline const QString NOT_CREATOR = QStringLiteral("Proje düzenlemeye yetkiniz bulunmamaktadır.");
    static inline const QString &CREATED = ProjectLevels::TASK_CREATED;
    static inline const QString &CREATE_FAILED = ProjectLevels::TASK_FAILED;
    static inline const QString &CREATE_LOST = ProjectLevels::TASK_LOST;
    static inline const QStringList &FILTER_LABELS = ProjectLevels::PROJECT_FILTER_LABELS;

    Project();

    // The project list under Task_db::PROJECT_FILTER, loaded with the targets.
    void initialize() override;
    // Hidden with both lists; the level, the filters and the forms stay.
    void disposeTemporarily() override;
    // From a project's tasks back to the projects; from there "ExitTaskManager".
    void backClick() override;
    // The settings form saved a change: the rows of the level shown again, read from the store.
    void refreshUpdate();
    // The settings form deleted the open project: back to the projects, loaded again.
    void deleteUpdate();
    // A task's status changed in the details: the project's tasks again, the projects at the way back.
    void taskStatusUpdate();
    // A data message to the shell.
    void send(const QString &message);

    [[nodiscard]] bool taskEnabled() const { return m_levels.level() == ProjectLevels::Level::Tasks; }
    [[nodiscard]] QString projectFilter() const { return m_levels.projectFilter(); }
    [[nodiscard]] QString taskFilter() const { return m_levels.taskFilter(); }
    // The ids of the project rows as last built.
    [[nodiscard]] const QStringList &projects() const { return m_levels.projects(); }
    // The rows of the open project, the project first.
    [[nodiscard]] const QList<TaskRowRecord> &rows() const { return m_levels.rows(); }
    // The centred notice; "" while none is shown.
    [[nodiscard]] QString noticeShown() const { return m_levels.noticeShown(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] NavigationBar *bar() const { return m_bar; }
    [[nodiscard]] ListLoader *projectList() const { return m_levels.projectList(); }
    [[nodiscard]] ListLoader *taskList() const { return m_levels.taskList(); }
    [[nodiscard]] TaskNew *taskForm() const { return m_levels.taskForm(); }
    [[nodiscard]] ProjectNew *projectForm() const { return m_levels.projectForm(); }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void showFirstLevel();
    void loadProjects();
    void projectsFailed(bool lost);
    // Sent again only while the first send is less than one time-out ago.
    void loadTargets(int attempt = 0, QDeadlineTimer within = QDeadlineTimer::Forever);
    void forget();

    LatestLoad m_projectLoad;
    LatestLoad m_taskLoad;
    LatestLoad m_targetLoad;
    bool project_refresh = false;
    ProjectLevels m_levels;
    QPointer<NavigationBar> m_bar;
};
