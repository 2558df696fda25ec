#pragma once
// The task module's editor of the open task's copied people: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class InfoUser : public InnerPlaceholder {
    Q_OBJECT
public:
    InfoUser() : InnerPlaceholder(QStringLiteral("InfoUser"), QStringLiteral("Bilgi (CC)"), QStringLiteral("InfoUserListHide")) {}
};
