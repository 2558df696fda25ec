#pragma once
// The groups screen: the staff member's groups as loaded, and one group's tasks under a status
// filter, the group's name then in the bar. The "+" asks the shell for the new-group form at the
// group list, and at a group's tasks creates a task for the group through the screen's own
// new-task form. A row's edit zone asks the shell for the group editor. It talks to the shell
// with data messages only.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QPointer>


namespace platform {
class Label;
class Node;
class TouchEvent;
}

class Group : public Screen {
    Q_OBJECT
public:
    static inline const QString NO_GROUP =
        QStringLiteral("Bağlı olduğun bir grup bulunamadı.\n\nSağ alttaki + butonu ile yeni grup oluşturabilirsin.");
    static inline const QString TASKS_FAILED =
        QStringLiteral("Gruba ait görev listesi çekilemedi. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString CREATED = QStringLiteral("Gruba yeni görev başarıyla oluşturuldu.");
    static inline const QString CREATE_FAILED =
        QStringLiteral("Yeni görev oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

    Group();

    // At a group's tasks loads them again; else the group list, loaded.
    void initialize() override;
    // Hidden; an open group is closed.
    void disposeTemporarily() override;
    // From a group's tasks back to the group list; from there "groupBackDashboard".
    void backClick() override;
    // A data message to the shell.
    void send(const QString &message);

    [[nodiscard]] bool groupOpen() const { return m_open; }
    [[nodiscard]] QString filter() const { return filter_status; }
    [[nodiscard]] const QList<TaskGroupRecord> &groups() const { return m_groups; }
    [[nodiscard]] const QList<TaskRowRecord> &rows() const { return m_rows; }
    // The centred notice; "" while none is shown.
    [[nodiscard]] QString noticeShown() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] NavigationBar *bar() const { return m_bar; }
    [[nodiscard]] ListLoader *groupList() const { return m_groupList; }
    [[nodiscard]] ListLoader *taskList() const { return m_taskList; }
    [[nodiscard]] TaskNew *form() const { return m_form; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void onGroupRow(const QString &message);
    void onForm(const QString &message);
    void showGroupLevel();
    void loadGroups();
    void groupsLoaded(const QString &answer);
    // lost: a network failure rather than a refusal.
    void groupsFailed(bool lost);
    void showGroups();
    void openGroup(int index);
    void loadTasks();
    void applyFilter();
    void openFilter();
    void openForm();
    void showNotice(const QString &text);
    void forget();

    QString filter_status = QStringLiteral("4");
    QString task_full_data;
    bool m_open = false;
    // The groups of the last load, as shown.
    QList<TaskGroupRecord> m_groups;
    QList<TaskRowRecord> m_rows;

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_groupList;
    QPointer<ListLoader> m_taskList;
    QPointer<platform::Label> m_notice;
    QPointer<TaskNew> m_form;
    // A task created before a sign-out shows nothing after it.
    LatestLoad m_load;
};
