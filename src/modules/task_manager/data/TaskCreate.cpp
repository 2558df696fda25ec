/*
 * Sends create requests and accepts an answer as success when it is nothing but digits, the new
 * id. send builds its request from the shared draft Task_db::new_task and the signed-in user, and
 * publishes the id in Task_db::task_id. request takes ready-made pairs and hands the id to its
 * callback without touching Task_db.
 */
#include "TaskCreate.h"

#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "net/service/Service.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"

#include <QPointer>
#include <QRegularExpression>

namespace TaskCreate {

void send(QObject *guard, const QString &parentTaskId, const QString &projectId, std::function<void()> created,
          std::function<void(Failure)> failed)
{
    // Wraps the optional callback so that the paths below need no test for an empty function.
    const auto fail = [failed](Failure how) {
        if (failed)
            failed(how);
    };
    // A missing service counts as Lost, and failed then runs before send returns.
    if (!Scn::SERVICE) {
        fail(Failure::Lost);
        return;
    }
    // The draft is read while the pairs are built, so it must be filled in before the call.
    const NewTaskRecord &t = Task_db::new_task;
    QPointer<QObject> self(guard);
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("create-task")},
         {QStringLiteral("task-name"), t.taskName},
         {QStringLiteral("created-id"), User_db::SICIL_NO},
         {QStringLiteral("created-name"), User_db::NAME},
         {QStringLiteral("dsc"), t.taskDsc},
         {QStringLiteral("due-date"), t.taskDate},
         {QStringLiteral("parent-task-id"), parentTaskId},
         {QStringLiteral("assigner"), User_db::SICIL_NO},
         {QStringLiteral("assigneeUser"), t.taskAssigned},
         {QStringLiteral("assigneeCC"), t.taskCC},
         {QStringLiteral("assigneeGroup"), t.taskGroup},
         {QStringLiteral("project-id"), projectId},
         {QStringLiteral("zone"), User_db::ZONE}},
        Domain::app, true,
        [self, created, fail](const QString &answer) {
            if (!self)
                return;
            static const QRegularExpression id(QStringLiteral("^[0-9]+$"));
            const QString text = answer.trimmed();
            // An empty answer fails the pattern too and counts as Refused.
            if (!id.match(text).hasMatch()) {
                fail(Failure::Refused);
                return;
            }
            // Set before created runs, so that the callback can already read the new id there.
            Task_db::task_id = text;
            if (created)
                created();
        },
        [self, fail] {
            if (self)
                fail(Failure::Lost);
        });
}

void request(QObject *guard, const RequestPairs &pairs, std::function<void(const QString &id)> created,
             std::function<void()> failed)
{
    if (!Scn::SERVICE) {
        if (failed)
            failed();
        return;
    }
    QPointer<QObject> self(guard);
    Scn::SERVICE->sendData(
        pairs, Domain::app, true,
        [self, created, failed](const QString &answer) {
            if (!self)
                return;
            // At most 18 digits, so an accepted id fits a qint64, whose largest value has 19. A
            // blank, sign or letter inside the text makes it a failure.
            static const QRegularExpression id(QStringLiteral("^[0-9]{1,18}$"));
            const QString text = answer.trimmed();
            if (!id.match(text).hasMatch()) {
                if (failed)
                    failed();
            } else if (created) {
                created(text);
            }
        },
        [self, failed] {
            if (self && failed)
                failed();
        });
}

} // namespace TaskCreate
