#pragma once
// The targets screen of the open working plan (workarea_list_id), on three levels: the plan's
// targets, a target's projects and a project's tasks, the last two under a status filter. The
// plan's creator adds targets and edits them from their rows; everyone adds projects to a
// target and tasks to a project. It owns the forms it opens and sends their create requests,
// and talks to its owner, the plan's details, with data messages only.

#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/screen/ProjectLevels.h"
#include "net/service/PhpData.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class ListLoader;
class NavigationBar;
class ProjectNew;
class TaskNew;
class WorkingAreaTargetEdit;
class WorkingAreaTargetNew;
namespace platform {
class Node;
class Symbol;
class TouchEvent;
}

class WorkingAreaTarget : public Screen {
    Q_OBJECT
public:
    static inline const QString LEVEL_TARGETS = QStringLiteral("working_area_target");
    static inline const QString LEVEL_PROJECTS = QStringLiteral("project");
    static inline const QString LEVEL_TASKS = QStringLiteral("task");

    static inline const QString NO_TARGET = QStringLiteral("Çalışma planına bağlı hiç hedef bulunamadı.");
    static inline const QString NO_TARGET_ADD =
        QStringLiteral("Çalışma planına bağlı hiç hedef bulunamadı.\nHedef eklemek için sağ alttaki + butonuna basınız.");
    static inline const QString &NO_PROJECT = ProjectLevels::NO_PROJECT;
    static inline const QString &NO_TASK = ProjectLevels::NO_TASK;
    static inline const QString TARGETS_FAILED =
        QStringLiteral("Hedef listesi çekilemedi. Lütfen daha sonra tekrar deneyin");
    static inline const QString &PROJECTS_FAILED = ProjectLevels::PROJECTS_FAILED;
    static inline const QString &TASKS_FAILED = ProjectLevels::TASKS_FAILED;
    static inline const QString TARGET_CREATED = QStringLiteral("Yeni hedef başarıyla oluşturuldu.");
    static inline const QString TARGET_FAILED =
        QStringLiteral("Hedef oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString &TASK_CREATED = ProjectLevels::TASK_CREATED;
    static inline const QString &TASK_FAILED = ProjectLevels::TASK_FAILED;
    static inline const QStringList &PROJECT_FILTER_LABELS = ProjectLevels::PROJECT_FILTER_LABELS;

    WorkingAreaTarget();

    // The target level, drawn from workarea_target_list as the owner last loaded it; shown.
    void initialize() override;
    // Back at the target level, target_list_id "" and hidden.
    void disposeTemporarily() override;
    // One level back; at the target level "WorkingAreaTargetBack".
    void backClick() override;
    // After the project settings closed with a change: the level shown drawn again from the store.
    void refreshUpdate();
    // After the project settings deleted the project: back to the target's projects, loaded again.
    void deleteUpdate();
    // A data message to the owner.
    void send(const QString &message);

    [[nodiscard]] QString level() const;
    [[nodiscard]] QString projectFilter() const { return m_levels.projectFilter(); }
    [[nodiscard]] QString taskFilter() const { return m_levels.taskFilter(); }
    [[nodiscard]] const QStringList &shownProjects() const { return m_levels.projects(); }
    [[nodiscard]] const QList<TaskRowRecord> &taskRows() const { return m_levels.rows(); }
    // The centred notice; "" while none is shown.
    [[nodiscard]] QString noticeShown() const { return m_levels.noticeShown(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool plusShown() const;
    [[nodiscard]] NavigationBar *bar() const { return m_bar; }
    [[nodiscard]] ListLoader *targetList() const { return m_targetList; }
    [[nodiscard]] ListLoader *projectList() const { return m_levels.projectList(); }
    [[nodiscard]] ListLoader *taskList() const { return m_levels.taskList(); }
    [[nodiscard]] WorkingAreaTargetNew *newForm() const;
    [[nodiscard]] WorkingAreaTargetEdit *editForm() const;
    [[nodiscard]] ProjectNew *projectForm() const { return m_levels.projectForm(); }
    [[nodiscard]] TaskNew *taskForm() const { return m_levels.taskForm(); }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void onTargetRow(const QString &message);
    void onForm(const QString &message);
    [[nodiscard]] bool planCreator() const;
    void showPlus(bool shown);
    void showTargetLevel();
    void drawTargets();
    void reloadTargets();
    void openProjects();
    void loadProjects();
    void projectsStored();
    void openPlus();
    void createTarget();
    // Sends under the touch shield; answer gets what came back, failed the network failures.
    // Both are dropped after a later load, a hiding or a sign-out.
    void request(const RequestPairs &pairs, std::function<void(const QString &)> answer, std::function<void()> failed);
    void forget();

    LatestLoad m_load;
    ProjectLevels m_levels;

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_targetList;
    QPointer<platform::Symbol> m_plus;
    QPointer<platform::Node> m_plusHit;
    QPointer<WorkingAreaTargetNew> m_newForm;
    QPointer<WorkingAreaTargetEdit> m_editForm;
};
