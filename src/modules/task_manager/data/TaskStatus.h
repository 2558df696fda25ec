#pragma once
// The status change of a task (change-task-status), sent by the details screen and the edit
// form: "0" open, "2" in progress, "1" done.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace TaskStatus {

// The status sheet's entries in order, and the code of entry n (from 1); "" for any other.
inline const QStringList LABELS{QStringLiteral("Açıkta"), QStringLiteral("İşlemde"), QStringLiteral("Tamamlandı")};
[[nodiscard]] QString codeOfEntry(int entry);

// Sends the change with the own number and name; done on "r=s", failed on any other answer
// or a network failure. Nothing runs once guard is gone.
void send(QObject *guard, const QString &taskId, const QString &status, std::function<void()> done,
          std::function<void()> failed);

} // namespace TaskStatus
