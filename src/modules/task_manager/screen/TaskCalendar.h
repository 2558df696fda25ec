#pragma once
// The task module's calendar: a month grid marking the days on which the staff member's tasks
// fall due, the list of a tapped day's tasks, and a new task for that day through its own
// new-task form. One load brings every task of every month; paging and day taps send nothing.
// It talks to the shell with data messages only.

#include "component/ListLoader.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/screen/Calendar_db.h"
#include "modules/task_manager/screen/NewTaskHost.h"
#include "modules/task_manager/screen/TaskNew.h"

#include <QPointer>
#include <array>

namespace platform {
class Label;
class Node;
class TouchEvent;
}
class NavigationBar;

class TaskCalendar : public NewTaskHost {
    Q_OBJECT
public:
    static inline const QString NO_TASK =
        QStringLiteral("Bu tarihte bir görev yok.\nBu tarihe görev eklemek için + butonuna tıkla");
    static constexpr quint32 GRID_BG = 0xEEEEEE;
    static constexpr double HEADER = 150; // design pixels under the top bar

    TaskCalendar();

    void initialize() override;
    void disposeTemporarily() override;

    [[nodiscard]] QString title() const;
    [[nodiscard]] bool dayListShown() const;
    [[nodiscard]] const QList<TaskRowRecord> &dayRows() const { return m_dayRows; }
    [[nodiscard]] QString monthShown() const;
    [[nodiscard]] Calendar_db *grid() const { return m_grid; }
    [[nodiscard]] ListLoader *list() const { return m_list; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void load() override;
    void loaded(const QString &answer);
    void showGrid();
    void showDay();
    void stepMonth(int by);
    void setHeader();
    void setBackground(quint32 color);
    void openForm() override;
    [[nodiscard]] LatestLoad::Guard createGuard() const override { return m_load.session(); }
    void forget();
    // Year, month from 0 and day of GOREV_DATE; 0 for a piece that is no number.
    [[nodiscard]] std::array<int, 3> chosenDay() const;

    QList<TaskRowRecord> m_dayRows;
    QPointer<platform::Node> m_bg;
    QPointer<NavigationBar> m_bar;
    QPointer<platform::Node> m_header;
    QPointer<platform::Label> m_prev;
    QPointer<platform::Label> m_month;
    QPointer<platform::Label> m_next;
    QPointer<Calendar_db> m_grid;
    QPointer<ListLoader> m_list;
    quint32 m_bgColor = GRID_BG;
    // A task created before a sign-out opens nothing.
    LatestLoad m_load;
};
