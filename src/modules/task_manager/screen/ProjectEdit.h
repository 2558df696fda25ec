#pragma once
// The project settings form of the open project (project_list_id), for its creator: it loads
// the project's people and groups, then shows the record; name, description and due date change
// here, each with one request, and the record takes the new value only on "r=s". The people,
// groups and target editors open over it on the same record. The project is deleted from the
// bottom bar. It talks to the shell with data messages and never hides itself.

#include "component/DatePickerHold.h"
#include "modules/task_manager/screen/TaskForm.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/ProjectGroup.h"
#include "modules/task_manager/screen/ProjectTarget.h"
#include "modules/task_manager/screen/ProjectUser.h"
#include "net/service/PhpData.h"

#include <QPointer>
#include <functional>

class ProjectEdit : public TaskForm {
    Q_OBJECT
public:
    static inline const QString DETAILS_FAILED = QStringLiteral("Proje detayları çekilemedi. Daha sonra tekrar deneyin");
    static inline const QString NAME_FAILED = QStringLiteral("Proje adı değiştirilemedi. Daha sonra tekrar deneyin.");
    static inline const QString DSC_FAILED =
        QStringLiteral("Proje açıklaması değiştirilemedi. Daha sonra tekrar deneyin.");
    static inline const QString DATE_FAILED = QStringLiteral("Proje tarihi değiştirilemedi. Daha sonra tekrar deneyin.");
    static inline const QString DELETE_FAILED =
        QStringLiteral("Proje silinirken bir hata oluştu. Daha sonra tekrar deneyin.");
    static inline const QString NAME_EMPTY = QStringLiteral("Proje adı boş olamaz.");
    // It ends with a blank.
    static inline const QString DELETE_ASK = QStringLiteral(
        "Proje varsa bağlı olduğu tüm görevlerden silinecektir. Projeyi silmek istediğine emin misin? ");

    ProjectEdit();

    // Loads the project's people and groups; shown once they have come.
    void initialize() override;
    // Hidden with its editors.
    void disposeTemporarily() override;
    // Closes: the record leaves the details stack, the shell hears "ProjectRefreshSuccess" after
    // a saved change of the name, description or date, else "ProjectEditClose".
    void backClick() override;

    [[nodiscard]] const NewProjectRecord &record() const { return m_record; }
    [[nodiscard]] bool changed() const { return m_changed; }
    [[nodiscard]] ProjectUser *users() const { return m_users; }
    [[nodiscard]] ProjectGroup *groups() const { return m_groups; }
    [[nodiscard]] ProjectTarget *target() const { return m_target; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e) override;
    void opened(const QString &people, const QString &groups);
    void rebuild() override;
    void forget() override;
    void popRecord();
    // The text dialog of the name or the description, preset to text.
    void editText(bool name, const QString &text);
    void sendText(bool name, const QString &text);
    void openDate();
    void sendDate(const QString &date);
    void askDelete();
    // The field's new value in the record and the project's store entry, on "r=s" only.
    void change(const RequestPairs &pairs, std::function<void(NewProjectRecord &)> store, std::function<void()> failed);
    [[nodiscard]] QList<ProjectAssignEditor *> editors() const;

    NewProjectRecord m_record;
    bool m_changed = false;
    QPointer<ProjectUser> m_users;
    QPointer<ProjectGroup> m_groups;
    QPointer<ProjectTarget> m_target;
    DatePickerHold m_date;
};
