#pragma once
// A row of the targets screen, entry index of workarea_target_list: the target's name and, for
// the plan's creator, its projects and edit icons, for anyone else its issue date and an arrow.
// A tap stores the target (target_list_id, target_edit_id, target_edit_name) and reports
// "target_edit_click" from the edit icon's area, "target_list_click" from anywhere else.

#include "component/ListRow.h"
#include "modules/task_manager/data/Task_db.h"

class WorkingAreaTargetList : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 90; // design pixels
    static constexpr double ICON_ZONE = 90;

    explicit WorkingAreaTargetList(int index);

    void thisClick() override;
    [[nodiscard]] const TaskWorkareaTargetRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    TaskWorkareaTargetRecord m_record;
    bool m_creator = false;
    QString m_tapped;
};
