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
    // After the project settings closed with a change: the level shown drawn again from the store.
    void refreshUpdate() { call(QStringLiteral("refreshUpdate")); }
    // After the project settings deleted the project: back to the target's projects, loaded again.
    void deleteUpdate() { call(QStringLiteral("deleteUpdate")); }
};
