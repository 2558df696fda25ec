/*
 * Sends the new-project form's data and sorts the outcome into created or failed. Without a
 * service, failed runs at once, before send returns; otherwise the callbacks run when the outcome
 * arrives, and then only while the guard object lives.
 */
#include "ProjectCreate.h"

#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "net/service/Service.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"

#include <QPointer>
#include <QRegularExpression>

namespace ProjectCreate {

void send(QObject *guard, std::function<void()> created, std::function<void()> failed)
{
    const auto fail = [failed] {
        if (failed)
            failed();
    };
    if (!Scn::SERVICE) {
        fail();
        return;
    }
    const NewProjectRecord &p = Task_db::new_project;
    // Turns null when the guard object is destroyed. A null guard passed in therefore silences
    // both outcomes of a sent request.
    QPointer<QObject> self(guard);
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("create-project-new")},
         {QStringLiteral("project-name"), p.projectName},
         {QStringLiteral("created-id"), User_db::SICIL_NO},
         {QStringLiteral("created-name"), User_db::NAME},
         {QStringLiteral("dsc"), p.dsc},
         {QStringLiteral("due-date"), p.date},
         {QStringLiteral("assigner"), User_db::SICIL_NO},
         {QStringLiteral("assigneeUser"), p.projectUser},
         {QStringLiteral("assigneeGroup"), p.projectGroup},
         {QStringLiteral("assigneeWorking"), p.projectTarget},
         {QStringLiteral("zone"), User_db::ZONE}},
        Domain::app, true,
        [self, created, fail](const QString &answer) {
            if (!self)
                return;
            // One to 18 digits, which fit a signed 64-bit number; blanks around them are trimmed
            // first. An empty answer or "r=x" counts as a failure.
            static const QRegularExpression id(QStringLiteral("^[0-9]{1,18}$"));
            if (!id.match(answer.trimmed()).hasMatch()) {
                fail();
                return;
            }
            // Set before created runs, so that a project load started there already finds the new
            // filter.
            Task_db::PROJECT_FILTER = QStringLiteral("4");
            if (created)
                created();
        },
        [self, fail] {
            if (self)
                fail();
        });
}

} // namespace ProjectCreate
