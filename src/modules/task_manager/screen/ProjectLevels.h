#pragma once
// The two list levels that the projects, working plans and plan targets screens share: projects
// under a status filter, and one project's tasks under another, the project itself as their
// first row, whose creator opens its settings. The "+" of either level opens its new-item form
// and sends the creation. Owned by the screen it draws on, with that screen's bar; its notice
// serves the screen's own level too. The screen keeps that level, its project request and what
// a failed project load leaves.

#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/data/TaskRows.h"
#include "net/service/PhpData.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class ListLoader;
class NavigationBar;
class ProjectNew;
class Screen;
class TaskNew;
namespace platform {
class Label;
class Node;
}

class ProjectLevels {
public:
    // Owner: the screen's own level beneath (plans, targets); the projects screen has none.
    enum class Level { Owner, Projects, Tasks };

    static inline const QString NO_PROJECT =
        QStringLiteral("Proje bulunamadı.\n\nSağ alttaki + butonu ile yeni proje oluşturabilirsin.");
    static inline const QString NO_TASK = QStringLiteral(
        "Projeye ait görev bulunamadı.\n\nSağ alttaki + butonuna basarak projeye görev ekleyebilirsin.");
    static inline const QString TASKS_FAILED =
        QStringLiteral("Projeye ait görev listesi çekilemedi. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString PROJECTS_FAILED =
        QStringLiteral("Çalışma planına ait proje listesi çekilemedi. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString TASK_CREATED = QStringLiteral("Projeye yeni görev başarıyla oluşturuldu.");
    static inline const QString TASK_FAILED =
        QStringLiteral("Görev oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    // A task's create request that got no answer.
    static inline const QString TASK_LOST =
        QStringLiteral("Yeni görev oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QStringList PROJECT_FILTER_LABELS{
        QStringLiteral("Termini Geçmiş Projeler"), QStringLiteral("Açıktaki Projeler"),
        QStringLiteral("İşlemdeki Projeler"), QStringLiteral("Tamamlanan Projeler"), QStringLiteral("Tüm Projeler")};

    struct Setup {
        QString projectListName, taskListName;
        // The bar over the projects: title, left icon and its button.
        QString projectsTitle, projectsIcon = QStringLiteral("icon_back_32"), projectsButton;
        // The task level's sheet offers the task filters; otherwise the project ones.
        bool taskFilterLabels = true;
        // A failed first task load stays on the projects instead of going back.
        bool tasksFailStay = false;
        // The owner's project load (after a project was created).
        std::function<void()> loadProjects = {};
        // A refused, garbled or failed project load; without one, PROJECTS_FAILED and one
        // level back from the projects.
        // lost tells a network failure from the rest.
        std::function<void(bool lost)> projectsFailed = {};
        // A project answer is in the store, before its rows show.
        std::function<void()> projectsStored = {};
    };

    // The loads go through the owner's senders (one may serve both): a drop there drops an
    // answer here and back.
    ProjectLevels(Screen *owner, LatestLoad &projectLoad, LatestLoad &taskLoad, Setup setup);

    // The two lists, hidden; the centred notice in the colour, hidden, which the owner's level
    // shares; later (above the rest) the two forms. The bar is the owner's.
    void buildLists(double top, double bottom);
    void buildNotice(double top, quint32 colour);
    void buildForms();
    void attach(NavigationBar *bar) { m_bar = bar; }

    [[nodiscard]] Level level() const { return m_level; }
    void setLevel(Level level) { m_level = level; }
    [[nodiscard]] QString projectFilter() const { return m_projectFilter; }
    void setProjectFilter(const QString &code) { m_projectFilter = code; }
    [[nodiscard]] QString taskFilter() const { return m_taskFilter; }
    [[nodiscard]] const QStringList &projects() const { return m_projects; }
    [[nodiscard]] const QList<TaskRowRecord> &rows() const { return m_rows; }
    [[nodiscard]] ListLoader *projectList() const { return m_projectList; }
    [[nodiscard]] ListLoader *taskList() const { return m_taskList; }
    [[nodiscard]] ProjectNew *projectForm() const;
    [[nodiscard]] TaskNew *taskForm() const;

    // The centred notice; "" while none is shown.
    [[nodiscard]] QString noticeShown() const;
    void showNotice(const QString &text);
    void hideNotice();

    // The bar over the projects.
    void showProjectBar();
    // At the projects: no task rows, no notice.
    void enterProjects();
    // Back at the owner's level: both lists and the notice hidden, the rows dropped when asked.
    void leave(bool dropRows = false);
    // Sends a project request; the answer goes into the store and its rows show.
    void loadProjects(const RequestPairs &pairs);
    // The projects of the last answer that pass the filter, read from the store, sorted; drawn
    // unless the tasks are shown.
    void applyProjects();
    // Shows the project rows as last filtered, built again when rebuild; with none, the notice.
    void showProjects(bool rebuild);
    // The tasks of the open project (project_list_id); the first answer opens the task level
    // with every task shown.
    void loadTasks();
    // The same with every task shown again.
    void reloadTasks();
    void applyTasks();

    void openFilter();
    // The level's form; false at the owner's level.
    bool openForm();
    // Whether the node lies in one of the forms.
    [[nodiscard]] bool holds(platform::Node *target) const;
    // The forms hidden; whether one was shown.
    bool hideForms();
    void forget();

private:
    [[nodiscard]] bool unreadable(const QString &answer) const;
    void send(const QString &message);
    void onTaskRow(const QString &message);
    void onForm(const QString &message);
    void createTask();
    void createProject();

    QPointer<Screen> m_owner;
    LatestLoad &m_projectLoad;
    LatestLoad &m_taskLoad;
    Setup m_setup;
    Level m_level = Level::Owner;
    QString m_projectFilter = QStringLiteral("4");
    QString m_taskFilter = QStringLiteral("4");
    QString m_taskAnswer;
    // The ids of the last project answer in answer order; a filter reads their store entries,
    // so a change saved since shows under the filter it now passes.
    QStringList m_answered;
    QStringList m_projects;
    QList<TaskRowRecord> m_rows;
    // A creation before a sign-out shows nothing after it.
    LatestLoad m_created;

    QPointer<NavigationBar> m_bar;
    QPointer<platform::Label> m_notice;
    QPointer<ListLoader> m_projectList;
    QPointer<ListLoader> m_taskList;
    QPointer<ProjectNew> m_projectForm;
    QPointer<TaskNew> m_taskForm;
};
