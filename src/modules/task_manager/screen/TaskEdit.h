#pragma once
// The task module's edit form of the open task: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class TaskEdit : public InnerPlaceholder {
    Q_OBJECT
public:
    TaskEdit() : InnerPlaceholder(QStringLiteral("TaskEdit"), QStringLiteral("Görevi Düzenle"), QStringLiteral("taskEditHide")) {}
};
