#pragma once
// The task module's project settings screen: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class ProjectEdit : public InnerPlaceholder {
    Q_OBJECT
public:
    ProjectEdit() : InnerPlaceholder(QStringLiteral("ProjectEdit"), QStringLiteral("Proje Ayarları"), QStringLiteral("ProjectEditClose")) {}
};
