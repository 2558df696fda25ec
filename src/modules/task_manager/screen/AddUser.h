#pragma once
// The task module's person picker: not built yet, a placeholder that records its calls and
// answers a pick; other screens reach it as ADD_USER of Scn.

#include "modules/task_manager/screen/InnerPlaceholder.h"
#include "setup/Scn.h"

class AddUser : public PickerPlaceholder {
    Q_OBJECT
public:
    AddUser() : PickerPlaceholder(QStringLiteral("AddUser"), QStringLiteral("Kişi Ekle")) {}

protected:
    void onAddedToStage() override
    {
        PickerPlaceholder::onAddedToStage();
        Scn::ADD_USER = this;
    }
};
