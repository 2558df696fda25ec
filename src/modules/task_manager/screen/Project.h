#pragma once
// The projects screen: the projects the service gives the staff member under a status filter,
// and one project's tasks on a second level, the project itself as their first row. The "+"
// creates a project through the screen's new-project form at the first level, and a task in
// the open project through its new-task form at the second. The project's creator opens its
// settings from the project row. Each opening also reloads the module's targets. It talks to
// the shell with data messages only.

#include "component/Screen.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/screen/ProjectNew.h"
#include "modules/task_manager/screen/TaskNew.h"

#include <QPointer>

class ListLoader;
class NavigationBar;
namespace platform {
class Label;
class TouchEvent;
}

class Project : public Screen {
    Q_OBJECT
public:
    static inline const QString NO_PROJECT =
        QStringLiteral("Proje bulunamadı.\n\nSağ alttaki + butonu ile yeni proje oluşturabilirsin.");
    static inline const QString NO_TASK = QStringLiteral(
        "Projeye ait görev bulunamadı.\n\nSağ alttaki + butonuna basarak projeye görev ekleyebilirsin.");
    static inline const QString TASKS_FAILED =
        QStringLiteral("Projeye ait görev listesi çekilemedi. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString NOT_CREATOR = QStringLiteral("Proje düzenlemeye yetkiniz bulunmamaktadır.");
    static inline const QString CREATED = QStringLiteral("Projeye yeni görev başarıyla oluşturuldu.");
    static inline const QString CREATE_FAILED =
        QStringLiteral("Yeni görev oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QStringList FILTER_LABELS{
        QStringLiteral("Termini Geçmiş Projeler"), QStringLiteral("Açıktaki Projeler"),
        QStringLiteral("İşlemdeki Projeler"), QStringLiteral("Tamamlanan Projeler"), QStringLiteral("Tüm Projeler")};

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

    [[nodiscard]] bool taskEnabled() const { return m_taskEnabled; }
    [[nodiscard]] QString projectFilter() const { return project_filter; }
    [[nodiscard]] QString taskFilter() const { return task_filter; }
    // The ids of the project rows as last built.
    [[nodiscard]] const QStringList &projects() const { return m_projects; }
    // The rows of the open project, the project first.
    [[nodiscard]] const QList<TaskRowRecord> &rows() const { return m_rows; }
    // The centred notice; "" while none is shown.
    [[nodiscard]] QString noticeShown() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] NavigationBar *bar() const { return m_bar; }
    [[nodiscard]] ListLoader *projectList() const { return m_projectList; }
    [[nodiscard]] ListLoader *taskList() const { return m_taskList; }
    [[nodiscard]] TaskNew *taskForm() const { return m_taskForm; }
    [[nodiscard]] ProjectNew *projectForm() const { return m_projectForm; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void onTaskRow(const QString &message);
    void onTaskForm(const QString &message);
    void onProjectForm(const QString &message);
    void showFirstLevel();
    void loadProjects();
    void projectsFailed();
    void loadTargets(int attempt = 0);
    void applyProjectFilter();
    void showProjects(bool rebuild);
    void loadTasks();
    void applyTaskFilter();
    void tasksFailed();
    void openFilter();
    void plus();
    void showNotice(const QString &text);
    void forget();

    bool m_taskEnabled = false;
    QString project_filter = QStringLiteral("4");
    QString task_filter = QStringLiteral("4");
    QString project_full_data;
    QString task_full_data;
    bool project_refresh = false;
    // The ids of the last project answer in answer order; a filter reads their store entries,
    // so a change saved since shows under the filter it now passes.
    QStringList m_answered;
    QStringList m_projects;
    QList<TaskRowRecord> m_rows;

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_projectList;
    QPointer<ListLoader> m_taskList;
    QPointer<platform::Label> m_notice;
    QPointer<TaskNew> m_taskForm;
    QPointer<ProjectNew> m_projectForm;
    // Bumped at every load of their kind and at sign-out: an older answer is dropped.
    int m_projectLoad = 0;
    int m_taskLoad = 0;
    int m_targetLoad = 0;
    // Bumped at sign-out: a creation before it shows nothing after it.
    int m_session = 0;
};
