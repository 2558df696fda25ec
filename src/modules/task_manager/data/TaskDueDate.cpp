/*
 * Formats a due date for the task endpoint and passes its change request to TaskChange::send.
 */
#include "TaskDueDate.h"

#include "modules/task_manager/data/TaskChange.h"

namespace TaskDueDate {

QString text(const QDate &date)
{
    // Year and month are padded with zeros to a fixed width, the day is not: 3 April 2021 gives
    // "2021-04-3".
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day());
}

void send(QObject *guard, const QString &taskId, const QString &dueDate, std::function<void()> done,
          std::function<void()> failed)
{
    TaskChange::send(guard,
                     {{QStringLiteral("do"), QStringLiteral("update-task-duedate")},
                      {QStringLiteral("id"), taskId},
                      {QStringLiteral("due-date"), dueDate}},
                     std::move(done), std::move(failed));
}

} // namespace TaskDueDate
