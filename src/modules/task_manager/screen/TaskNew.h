#pragma once
// The task module's new-task form: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class TaskNew : public InnerPlaceholder {
    Q_OBJECT
public:
    TaskNew() : InnerPlaceholder(QStringLiteral("TaskNew"), QStringLiteral("Yeni Görev Oluştur"), QStringLiteral("NewTaskBackClose")) {}
    // A fresh new_task, with the preset group ("id~name") and due date; then shown.
    void initialize(const QString &group = QString(), const QString &date = QString());
    // Shown again as it was left: new_task keeps what was typed.
    void reopen();

private:
    using InnerPlaceholder::initialize;
};
