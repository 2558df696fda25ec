#pragma once
// The edit screen of the open plan, over its details: the name and the description change here,
// each with one request, and the plan record takes the new value only on "r=s"; the plan is
// deleted from the top bar. It talks to its owner, the details screen, with data messages:
// "WorkingAreaBackSuccess" on a plain close, "WorkingAreaEditSuccess" on a close after a change,
// "WorkingAreaDeleteSuccess" once the plan is gone.

#include "component/ListLoader.h"
#include "modules/task_manager/list/WorkingAreaEditList.h"
#include "modules/task_manager/screen/TaskForm.h"

#include <QPointer>

class WorkingAreaEdit : public TaskForm {
    Q_OBJECT
public:
    static inline const QString NAME_EMPTY = QStringLiteral("Çalışma adı boş olamaz.");
    static inline const QString NAME_FAILED = QStringLiteral("Çalışma planı adı değiştirilemedi. Daha sonra tekrar dene");
    static inline const QString DSC_FAILED =
        QStringLiteral("Açıklama güncellenirken bir hata oluştu. Daha sonra tekrar dene");
    static inline const QString DELETED = QStringLiteral("Çalışma planı başarıyla silindi.");
    static inline const QString DELETE_FAILED = QStringLiteral("Çalışma planı silinirken hata oluştu. Daha sonra tekrar dene");

    WorkingAreaEdit();

    using Screen::initialize;
    // Takes the plan record, draws the body from it and shows the screen.
    void initialize(const WorkingPlanRecord &record);
    void disposeTemporarily() override;
    // Tells the owner it closed ("WorkingAreaEditSuccess" after a change) and hides.
    void backClick() override;

    // The plan record with the changes the service confirmed.
    [[nodiscard]] const WorkingPlanRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e) override;
    void rebuild() override;
    void forget() override;
    void editText(bool name, const QString &text);
    void sendText(bool name, const QString &text);
    void askDelete();

    WorkingPlanRecord m_record;
    bool m_changed = false;
};
