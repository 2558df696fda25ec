#pragma once
// The task module's new-group screen: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class GroupNew : public InnerPlaceholder {
    Q_OBJECT
public:
    GroupNew() : InnerPlaceholder(QStringLiteral("GroupNew"), QStringLiteral("Yeni Grup Oluştur"), QString()) {}
};
