#pragma once
// The details of the open plan (workarea_list_id): its name, description and targets, loaded
// with details-workingarea. It holds the plan's targets screen, opened from the targets band,
// and, for the plan's creator, the edit screen. It talks to its owner, the working plans
// screen, with data messages and passes on the module messages of the screens it holds.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/list/WorkingAreaEditList.h"
#include "modules/task_manager/screen/WorkingAreaEdit.h"
#include "modules/task_manager/screen/WorkingAreaTarget.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QPointer>

namespace platform {
class TouchEvent;
}

class WorkingAreaDetails : public Screen {
    Q_OBJECT
public:
    static inline const QString LOAD_FAILED = QStringLiteral("Proje detayları çekilemedi. Daha sonra tekrar deneyin");

    WorkingAreaDetails();

    // The edit icon for the plan's creator only, then the plan loaded; shown once drawn.
    void initialize() override;
    // Hides the screen with the targets and the edit screens.
    void disposeTemporarily() override;
    // "WorkingEditClose" to the owner, or "WorkingRefreshSuccess" when the plan was changed.
    void backClick() override;
    // The project settings closed with a change, or deleted the project: the targets screen,
    // when open, shows it.
    void refreshUpdate();
    void deleteUpdate();

    [[nodiscard]] const WorkingPlanRecord &record() const { return m_record; }
    [[nodiscard]] ListLoader *body() const { return m_list; }
    [[nodiscard]] NavigationBar *bar() const { return m_bar; }
    [[nodiscard]] WorkingAreaTarget *targets() const { return m_target; }
    [[nodiscard]] WorkingAreaEdit *editor() const { return m_edit; }

protected:
    void onAddedToStage() override;

private:
    void send(const QString &message);
    void onTouch(platform::TouchEvent &e);
    void onTargets(const QString &message);
    void onEdit(const QString &message);
    void load();
    void loaded(const QString &answer);
    void failed();
    void rebuild();
    [[nodiscard]] bool creator() const;

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    QPointer<WorkingAreaTarget> m_target;
    QPointer<WorkingAreaEdit> m_edit;
    WorkingPlanRecord m_record;
    // A change made on the edit screen: the plans are loaded again when the details close.
    bool m_changed = false;
    // Dropped at hiding as well.
    LatestLoad m_load;
};
