#pragma once
// The one create-task sender of the module: every screen that owns a new-task form sends the
// new task through it when the form reports "NewTaskDataSuccess".

#include "net/service/PhpData.h"

#include <QObject>
#include <QString>
#include <functional>

namespace TaskCreate {

inline const QString FAILED = QStringLiteral("Görev oluşturulurken hata oluştu. Daha sonra tekrar deneyin.");

// How a creation failed: an answer that is no new id, or the network.
enum class Failure { Refused, Lost };

// Sends new_task of Task_db. On a new id, task_id is set to it and created runs. On any other
// answer or a network failure failed runs with which it was; the owner alerts and brings its
// form back with what was typed. Nothing runs once guard is gone.
void send(QObject *guard, const QString &parentTaskId, const QString &projectId, std::function<void()> created,
          std::function<void(Failure)> failed);

// Any create request of the task endpoint whose answer is the new id (blanks around it ignored):
// created gets the id; any other answer, the empty one included, and a network failure run
// failed. Nothing runs once guard is gone.
void request(QObject *guard, const RequestPairs &pairs, std::function<void(const QString &id)> created,
             std::function<void()> failed);

} // namespace TaskCreate
