#include "MyTask.h"

void MyTask::initialize(const QString &listType, const QString &filter)
{
    m_listType = listType;
    m_filter = filter;
    record(QStringLiteral("initialize ") + listType + QLatin1Char(' ') + filter);
    Screen::initialize();
}
