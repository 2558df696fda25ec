#pragma once
// The task module's editor of the open task's groups: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class GroupEdit : public InnerPlaceholder {
    Q_OBJECT
public:
    GroupEdit() : InnerPlaceholder(QStringLiteral("GroupEdit"), QStringLiteral("Gruplar"), QStringLiteral("groupEditHide")) {}
};
