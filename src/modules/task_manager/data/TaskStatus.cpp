/*
 * Turns a chosen entry of the status sheet into its status code, and sends a code for one task
 * through TaskChange with the signed-in member's number and name.
 */
#include "TaskStatus.h"

#include "data/User_db.h"
#include "modules/task_manager/data/TaskChange.h"

namespace TaskStatus {

QString codeOfEntry(int entry)
{
    // Sheet order and code order differ: entry 2 has code "2" but entry 3 has "1", so the entry
    // number less one would swap them.
    switch (entry) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("2");
    case 3:
        return QStringLiteral("1");
    default:
        return QString();
    }
}

void send(QObject *guard, const QString &taskId, const QString &status, std::function<void()> done,
          std::function<void()> failed)
{
    TaskChange::send(guard,
                     {{QStringLiteral("do"), QStringLiteral("change-task-status")},
                      {QStringLiteral("id"), taskId},
                      {QStringLiteral("user-id"), User_db::SICIL_NO},
                      {QStringLiteral("user-name"), User_db::NAME},
                      {QStringLiteral("st"), status}},
                     std::move(done), std::move(failed));
}

} // namespace TaskStatus
