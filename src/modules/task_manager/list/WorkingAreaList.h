#pragma once
// A row of the working plans screen: the plan's name, at the right its creator above its date
// on a white backing that fades the name out. A tap makes the plan the open one
// (workarea_list_id, workarea_edit_id, workarea_edit_name) and reports "working_list_click".
// The list's data is the QList<TaskWorkareaRecord> shown; row i is its entry i.

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/StatusRow.h"

class WorkingAreaList : public StatusRow {
    Q_OBJECT
public:
    WorkingAreaList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] const TaskWorkareaRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    TaskWorkareaRecord m_record;
};
