#pragma once
// The task module's group picker: not built yet, a placeholder that records its calls and
// answers a pick; other screens reach it as ADD_GROUP of Scn.

#include "modules/task_manager/screen/InnerPlaceholder.h"
#include "setup/Scn.h"

class GroupAdd : public PickerPlaceholder {
    Q_OBJECT
public:
    GroupAdd() : PickerPlaceholder(QStringLiteral("GroupAdd"), QStringLiteral("Grup Ekle")) {}

protected:
    void onAddedToStage() override
    {
        PickerPlaceholder::onAddedToStage();
        Scn::ADD_GROUP = this;
    }
};
