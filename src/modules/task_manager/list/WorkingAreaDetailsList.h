#pragma once
// The body of the plan details screen, one row drawn from the plan record: the name, the
// description and the targets as chips. The targets band is the one hit area
// ("editWorkingAreaTarget_btn"), for every user when the plan has targets, else for its creator
// alone, who also gets the "+ Hedef Ekle" chip.

#include "modules/task_manager/list/WorkingAreaEditList.h"

class WorkingAreaDetailsList : public WorkingAreaEditList {
    Q_OBJECT
public:
    WorkingAreaDetailsList(int index, const QVariant &data);

    // Whether the targets band opens the targets screen.
    [[nodiscard]] bool targetsOpen() const { return m_targetsOpen; }
    // The caption of the targets band.
    [[nodiscard]] QString targetsCaption() const { return m_caption; }

protected:
    void onAddedToStage() override;

private:
    bool m_targetsOpen = false;
    QString m_caption;
};
