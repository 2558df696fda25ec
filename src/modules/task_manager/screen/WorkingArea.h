#pragma once
// The working plans screen: the plans of the staff member's zone as loaded, sorted by date; a
// row opens the plan's details, the "+" the new-plan form, whose plan the screen creates. It also
// carries a project level (the projects bound to the open plan's targets) and a task level (a
// project's tasks) that no control of its own opens. It talks to the shell with data messages
// only and passes on those of the screens it holds.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/screen/ProjectLevels.h"
#include "modules/task_manager/screen/ProjectNew.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "modules/task_manager/screen/WorkingAreaDetails.h"
#include "modules/task_manager/screen/WorkingAreaNew.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QPointer>

namespace platform {
class Node;
class Symbol;
class TouchEvent;
}

class WorkingArea : public Screen {
    Q_OBJECT
public:
    static inline const QString NO_PLAN = QStringLiteral(
        "Çalışma planı bulunamadı.\n\nSağ alttaki + butonu ile yeni çalışma planı oluşturabilirsin.");
    static inline const QString CREATED = QStringLiteral("Yeni çalışma planı başarıyla oluşturuldu.");
    static inline const QString CREATE_FAILED =
        QStringLiteral("Çalışma planı oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString &NO_PROJECT = ProjectLevels::NO_PROJECT;
    static inline const QString &PROJECTS_FAILED = ProjectLevels::PROJECTS_FAILED;
    static inline const QString &NO_TASK = ProjectLevels::NO_TASK;
    static inline const QString &TASKS_FAILED = ProjectLevels::TASKS_FAILED;

    enum class Level { Plans, Projects, Tasks };

    WorkingArea();

    // The bar titled "Çalışma Alanları", the plan list shown and loaded.
    void initialize() override;
    // Everything it holds hidden, back at the plan list; the edited plan forgotten.
    void disposeTemporarily() override;
    // One level back; from the plan list "WorkingAreaBackDashboard".
    void backClick() override;
    // The project settings closed with a change, or deleted the project: the open plan's targets
    // screen (or this screen's task level) shows it.
    void refreshUpdate();
    void deleteUpdate();
    // The projects of the open plan (workarea_list_id), loaded with get-workingarea-project.
    void showProjects();

    // The plans of a get-workingarea answer into the store: workarea_dict added to,
    // workarea_full_list in answer order, workarea_list by date with undated plans last.
    static void storePlans(const QList<TaskWorkareaRecord> &plans);

    [[nodiscard]] Level level() const;
    [[nodiscard]] QString title() const;
    // The centred notice; "" while none is shown.
    [[nodiscard]] QString noticeShown() const { return m_levels.noticeShown(); }
    [[nodiscard]] const QList<TaskWorkareaRecord> &plans() const { return m_plans; }
    [[nodiscard]] const QStringList &projectIds() const { return m_levels.projects(); }
    [[nodiscard]] const QList<TaskRowRecord> &taskRows() const { return m_levels.rows(); }
    [[nodiscard]] NavigationBar *bar() const { return m_bar; }
    [[nodiscard]] ListLoader *planList() const { return m_list; }
    [[nodiscard]] WorkingAreaNew *form() const { return m_form; }
    [[nodiscard]] WorkingAreaDetails *details() const { return m_details; }
    [[nodiscard]] ProjectNew *projectForm() const { return m_levels.projectForm(); }
    [[nodiscard]] TaskNew *taskForm() const { return m_levels.taskForm(); }

protected:
    void onAddedToStage() override;

private:
    void send(const QString &message);
    void onTouch(platform::TouchEvent &e);
    void onDetails(const QString &message);
    void onForm(const QString &message);
    void showPlanLevel();
    void loadPlans();
    void plansLoaded(const QString &answer);
    // lost: a network failure rather than a refusal.
    void plansFailed(bool lost);
    void showPlans();
    void createPlan();
    void openPlus();
    void forget();

    // Dropped at hiding as well; an item created before a sign-out shows nothing after it.
    LatestLoad m_load;
    ProjectLevels m_levels;
    QList<TaskWorkareaRecord> m_plans;

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    QPointer<WorkingAreaNew> m_form;
    QPointer<WorkingAreaDetails> m_details;
};
