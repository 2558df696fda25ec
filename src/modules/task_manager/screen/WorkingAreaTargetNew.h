#pragma once
// The new-target form of the open working plan: fills new_target (name, date, description),
// checks it and tells its owner "NewTargetDataSuccess", or "NewTargetBackClose" when closed.
// It sends nothing and never hides itself: the targets screen creates the target.

#include "modules/task_manager/screen/WorkingAreaTargetForm.h"

class WorkingAreaTargetNew : public WorkingAreaTargetForm {
    Q_OBJECT
public:
    WorkingAreaTargetNew();

    // A fresh new_target for the plan workarea_list_id, dated today; then shown.
    void initialize() override;
    // Tells the owner "NewTargetBackClose".
    void backClick() override;

protected:
    void onAddedToStage() override;
    void textSaved(bool name, const QString &text) override;
    void dateSaved(const QString &text) override;
    void controlTapped(const QString &name) override;

private:
    void check();
};
