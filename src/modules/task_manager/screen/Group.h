#pragma once
// The task module's groups screen: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class Group : public InnerPlaceholder {
    Q_OBJECT
public:
    Group() : InnerPlaceholder(QStringLiteral("Group"), QStringLiteral("Gruplar"), QStringLiteral("groupBackDashboard")) {}
};
