#pragma once
// A row of the groups screen: the group's icon and name, and at the right an edit zone. A tap
// in the zone hands the group to the editor ("editGroup"), anywhere else opens its tasks (the
// row's index). The list's data is the QList<TaskGroupRecord> shown; row i is its entry i.

#include "component/ListRow.h"
#include "modules/task_manager/data/Task_db.h"

class GroupList : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 90;     // design pixels
    static constexpr double EDIT_ZONE = 100; // from the right edge

    GroupList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] const TaskGroupRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    TaskGroupRecord m_record;
    double m_tapX = 0;
};
