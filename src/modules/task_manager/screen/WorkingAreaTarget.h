#pragma once
// The targets screen of an open working plan: not built yet, a placeholder that records its
// calls and talks to its owner, the plan's details, with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class WorkingAreaTarget : public InnerPlaceholder {
    Q_OBJECT
public:
    WorkingAreaTarget()
        : InnerPlaceholder(QStringLiteral("WorkingAreaTarget"), QStringLiteral("Hedefler"),
                           QStringLiteral("WorkingAreaTargetBack"))
    {
    }
};
