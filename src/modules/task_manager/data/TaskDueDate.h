#pragma once
// The due-date change of a task (update-task-duedate), sent by the details card and the edit
// form.

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>

namespace TaskDueDate {

// The date as the task module sends it: four-digit year, two-digit month, day without a
// leading zero (5 December 2018 gives "2018-12-5").
[[nodiscard]] QString text(const QDate &date);

// Sends the new due date; done on "r=s", failed on any other answer or a network failure.
// Nothing runs once guard is gone.
void send(QObject *guard, const QString &taskId, const QString &dueDate, std::function<void()> done,
          std::function<void()> failed);

} // namespace TaskDueDate
