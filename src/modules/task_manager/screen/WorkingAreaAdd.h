#pragma once
// The task module's working-plan picker: not built yet, a placeholder that records its calls and
// answers a pick; other screens reach it as ADD_WORKING_AREA of Scn.

#include "modules/task_manager/screen/InnerPlaceholder.h"
#include "setup/Scn.h"

class WorkingAreaAdd : public PickerPlaceholder {
    Q_OBJECT
public:
    WorkingAreaAdd() : PickerPlaceholder(QStringLiteral("WorkingAreaAdd"), QStringLiteral("Çalışma Alanı Ekle")) {}

protected:
    void onAddedToStage() override
    {
        PickerPlaceholder::onAddedToStage();
        Scn::ADD_WORKING_AREA = this;
    }
};
