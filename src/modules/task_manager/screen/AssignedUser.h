#pragma once
// The task module's editor of the open task's people: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class AssignedUser : public InnerPlaceholder {
    Q_OBJECT
public:
    AssignedUser() : InnerPlaceholder(QStringLiteral("AssignedUser"), QStringLiteral("Atanan Kişiler"), QStringLiteral("AssignedUserListHide")) {}
};
