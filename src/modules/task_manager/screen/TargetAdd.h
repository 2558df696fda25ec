#pragma once
// The task module's target picker: not built yet, a placeholder that records its calls and
// answers a pick; other screens reach it as ADD_TARGET of Scn.

#include "modules/task_manager/screen/InnerPlaceholder.h"
#include "setup/Scn.h"

class TargetAdd : public PickerPlaceholder {
    Q_OBJECT
public:
    TargetAdd() : PickerPlaceholder(QStringLiteral("TargetAdd"), QStringLiteral("Hedef Ekle")) {}

protected:
    void onAddedToStage() override
    {
        PickerPlaceholder::onAddedToStage();
        Scn::ADD_TARGET = this;
    }
};
