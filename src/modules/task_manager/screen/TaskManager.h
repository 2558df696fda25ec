#pragma once
// The task module as the router sees it: one screen, opened by "MenuGorevStart" and left
// through "GorevClose". Inside, the shell owns the module's screens, creates them once in
// their stacking order and moves between them on its children's data messages, which never
// reach the router. At the first opening after a sign-in it loads the staff of the zone, then
// the dashboard and the groups, then the targets and the projects, into the task store. It
// carries the module's bottom bar. The back key does nothing anywhere in the module.

#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"

#include <QPointer>
#include <QTimer>

namespace platform {
class TouchEvent;
}
class AddUser;
class Dashboard;
class Group;
class GroupAdd;
class GroupNew;
class GroupNewEdit;
class MyTask;
class NavigationBottomBar;
class Project;
class ProjectAdd;
class ProjectEdit;
class TargetAdd;
class TaskCalendar;
class TaskDetails;
class WorkingArea;
class WorkingAreaAdd;

class PhpData;

class TaskManager : public Screen {
    Q_OBJECT
public:
    // A failed start-up load is sent again at once, at most this many times, as long as the
    // loads have not been under way for the settings' time-out; then the module shows what
    // arrived and the connection alert.
    static constexpr int RESENDS = 2;

    TaskManager();

    // The staff of the zone asked for again while the list is still empty (a picker, a list with
    // creator names); what is open then is shown again with the names.
    static void askStaff();
    [[nodiscard]] bool startupLoading() const { return m_loading; }

    void initialize() override;
    void disposeTemporarily() override;
    // Nothing: the back key has no effect in the task module.
    void backClick() override {}

    [[nodiscard]] Dashboard *dashboard() const;
    [[nodiscard]] WorkingArea *workingArea() const;
    [[nodiscard]] Project *project() const;
    [[nodiscard]] MyTask *myTask() const;
    [[nodiscard]] Group *group() const;
    [[nodiscard]] TaskCalendar *taskCalendar() const;
    [[nodiscard]] NavigationBottomBar *bottomBar() const;
    [[nodiscard]] ProjectEdit *projectEdit() const;
    [[nodiscard]] TaskDetails *taskDetails() const;
    [[nodiscard]] GroupNew *groupNew() const;
    [[nodiscard]] GroupNewEdit *groupNewEdit() const;
    // The list screen opened last through the bar, a ring or a screen switch; null for none.
    [[nodiscard]] Screen *activeScreen() const;
    // The inner screens in stacking order, the bottom bar and the pickers included.
    [[nodiscard]] QList<platform::Node *> innerScreens() const;

protected:
    void onAddedToStage() override;

private:
    template <class T>
    T *inner(T *screen, bool hears);
    void onTouch(platform::TouchEvent &e);
    void onMessage(const QString &message);
    void openList(Screen *screen, const QString &listType, const QString &filter, const QString &entry);
    void hideLists();
    void switchTo(Screen *screen);

    // The start-up loads; attempt counts the sends of the step so far.
    void startLoads();
    void loadPersons(int attempt = 0);
    void loadGroups(int attempt = 0);
    void loadTargets(int attempt = 0);
    void loadProjects(int attempt = 0);
    void send(const QString &action, const QList<std::pair<QString, QString>> &pairs,
              std::function<void(const QString &)> onAnswer, std::function<void()> resend, int attempt);
    static void storePersons(const QString &answer);
    void loadEnded();
    void giveUp();
    void staffArrived();
    void forget();

    QPointer<Dashboard> m_dashboard;
    QPointer<WorkingArea> m_workingArea;
    QPointer<Project> m_project;
    QPointer<MyTask> m_myTask;
    QPointer<Group> m_group;
    QPointer<TaskCalendar> m_calendar;
    QPointer<NavigationBottomBar> m_bottomBar;
    QPointer<ProjectEdit> m_projectEdit;
    QPointer<TaskDetails> m_details;
    QPointer<GroupNew> m_groupNew;
    QPointer<GroupNewEdit> m_groupNewEdit;
    QPointer<AddUser> m_addUser;
    QPointer<GroupAdd> m_groupAdd;
    QPointer<ProjectAdd> m_projectAdd;
    QPointer<WorkingAreaAdd> m_workingAreaAdd;
    QPointer<TargetAdd> m_targetAdd;
    QPointer<Screen> m_active;
    QList<QPointer<platform::Node>> m_order;
    // A load of the earlier session is dropped, retries included.
    LatestLoad m_session;
    bool m_loading = false;
    // The start-up loads did not all arrive: the next opening tries again.
    bool m_incomplete = false;
    // The run of the start-up loads; the answers of a run given up reach nothing.
    int m_run = 0;
    // Targets and projects still under way.
    int m_open = 0;
    QList<QPointer<PhpData>> m_requests;
    QTimer m_giveUp;
    bool m_staffPending = false;
};
