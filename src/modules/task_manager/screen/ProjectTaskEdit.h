#pragma once
// The task module's editor of the open task's projects: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class ProjectTaskEdit : public InnerPlaceholder {
    Q_OBJECT
public:
    ProjectTaskEdit() : InnerPlaceholder(QStringLiteral("ProjectTaskEdit"), QStringLiteral("Projeler"), QStringLiteral("projectEditHide")) {}
};
