#pragma once
// The task module's task calendar: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class TaskCalendar : public InnerPlaceholder {
    Q_OBJECT
public:
    TaskCalendar() : InnerPlaceholder(QStringLiteral("TaskCalendar"), QStringLiteral("Takvim"), QStringLiteral("calendarBackDashboard")) {}
};
