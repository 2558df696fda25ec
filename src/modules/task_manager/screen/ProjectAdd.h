#pragma once
// The task module's project picker: not built yet, a placeholder that records its calls and
// answers a pick; other screens reach it as ADD_PROJECT of Scn.

#include "modules/task_manager/screen/InnerPlaceholder.h"
#include "setup/Scn.h"

class ProjectAdd : public PickerPlaceholder {
    Q_OBJECT
public:
    ProjectAdd() : PickerPlaceholder(QStringLiteral("ProjectAdd"), QStringLiteral("Proje Ekle")) {}

protected:
    void onAddedToStage() override
    {
        PickerPlaceholder::onAddedToStage();
        Scn::ADD_PROJECT = this;
    }
};
