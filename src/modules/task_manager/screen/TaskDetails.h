#pragma once
// The task module's task details: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class TaskDetails : public InnerPlaceholder {
    Q_OBJECT
public:
    TaskDetails() : InnerPlaceholder(QStringLiteral("TaskDetails"), QStringLiteral("Görev Detayı"), QStringLiteral("hideDetails")) {}
};
