#pragma once
// The task module's group editing screen: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class GroupNewEdit : public InnerPlaceholder {
    Q_OBJECT
public:
    GroupNewEdit() : InnerPlaceholder(QStringLiteral("GroupNewEdit"), QStringLiteral("Grubu Düzenle"), QStringLiteral("LeaveGroupSuccess")) {}
};
