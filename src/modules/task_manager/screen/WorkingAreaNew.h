#pragma once
// The new-plan form: fills new_workingarea (name and description through the text dialog),
// checks that the name is there and tells its owner "NewWorkingDataSuccess", or
// "NewWorkingAreaBackClose" when closed. It never hides itself and sends nothing.

#include "component/ListLoader.h"
#include "modules/task_manager/screen/TaskForm.h"

#include <QPointer>

class WorkingAreaNew : public TaskForm {
    Q_OBJECT
public:
    static inline const QString NAME_MISSING = QStringLiteral("Lütfen bir çalışma planı adı yazın.");

    WorkingAreaNew();

    // A fresh new_workingarea, the body drawn from it; then shown.
    void initialize() override;
    // Shown again with the record as it is (after a failed create).
    void reopen();
    // Tells the owner "NewWorkingAreaBackClose".
    void backClick() override;

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e) override;
    void editText(bool name);

};
