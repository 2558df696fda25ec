#pragma once
// The task module's projects screen: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class Project : public InnerPlaceholder {
    Q_OBJECT
public:
    Project() : InnerPlaceholder(QStringLiteral("Project"), QStringLiteral("Projeler"), QStringLiteral("projectBackDashboard")) {}
    void refreshUpdate() { call(QStringLiteral("refreshUpdate")); }
    void deleteUpdate() { call(QStringLiteral("deleteUpdate")); }
    void taskStatusUpdate() { call(QStringLiteral("taskStatusUpdate")); }
};
