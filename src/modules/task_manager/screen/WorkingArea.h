#pragma once
// The task module's working plans screen: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class WorkingArea : public InnerPlaceholder {
    Q_OBJECT
public:
    WorkingArea() : InnerPlaceholder(QStringLiteral("WorkingArea"), QStringLiteral("Çalışma Alanları"), QStringLiteral("WorkingAreaBackDashboard")) {}
    void refreshUpdate() { call(QStringLiteral("refreshUpdate")); }
};
