#pragma once
// The task module's task lists: not built yet, a placeholder that records its calls and
// talks to its owner with data messages.

#include "modules/task_manager/screen/InnerPlaceholder.h"

class MyTask : public InnerPlaceholder {
    Q_OBJECT
public:
    MyTask() : InnerPlaceholder(QStringLiteral("MyTask"), QStringLiteral("Görevlerim"), QStringLiteral("taskBackDashboard")) {}
    // listType "0" own tasks, "1" assigned to me, "2" copied; filter a status filter code.
    void initialize(const QString &listType, const QString &filter = QStringLiteral("4"));
    void taskStatusUpdate() { call(QStringLiteral("taskStatusUpdate")); }
    [[nodiscard]] QString listType() const { return m_listType; }
    [[nodiscard]] QString filter() const { return m_filter; }

private:
    using InnerPlaceholder::initialize;
    QString m_listType;
    QString m_filter;
};
