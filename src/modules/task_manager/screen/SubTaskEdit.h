#pragma once
// The task module's sub-task editor: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class SubTaskEdit : public InnerPlaceholder {
    Q_OBJECT
public:
    SubTaskEdit() : InnerPlaceholder(QStringLiteral("SubTaskEdit"), QStringLiteral("Alt Görevler"), QStringLiteral("subTaskEditListHide")) {}
};
