#pragma once
// A row of the task lists and of the task calendar's day list: the status icon, the name, and
// at the right the creator and the due date; or an add row ("id" -1) with a plus and a text.
// A tap in the first 100 px does nothing (room for a thumb that scrolls).

#include "component/ListRow.h"
#include "modules/task_manager/data/TaskRows.h"

class TaskList : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 90; // design pixels
    static constexpr double DEAD_ZONE = 100;

    TaskList(int index, const QVariant &data);

    void thisClick() override;
    void disposeTemporarily() { setVisible(false); }
    [[nodiscard]] const TaskRowRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    TaskRowRecord m_record;
    double m_tapX = 0;
};
