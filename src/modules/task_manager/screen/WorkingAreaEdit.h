#pragma once
// The edit screen of the open plan, over its details: the name and the description change here,
// each with one request, and the plan record takes the new value only on "r=s"; the plan is
// deleted from the top bar. It talks to its owner, the details screen, with data messages:
// "WorkingAreaBackSuccess" on a plain close, "WorkingAreaEditSuccess" on a close after a change,
// "WorkingAreaDeleteSuccess" once the plan is gone.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "modules/task_manager/list/WorkingAreaEditList.h"

#include <QPointer>

class NavigationBar;
namespace platform {
class TouchEvent;
}

class WorkingAreaEdit : public Screen {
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
    [[nodiscard]] ListLoader *body() const { return m_list; }

protected:
    void onAddedToStage() override;

private:
    void send(const QString &message);
    void onTouch(platform::TouchEvent &e);
    void rebuild();
    void editText(bool name, const QString &text);
    void sendText(bool name, const QString &text);
    void askDelete();

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    WorkingPlanRecord m_record;
    bool m_changed = false;
    // Bumped at sign-out: a later answer is dropped.
    int m_session = 0;
};
