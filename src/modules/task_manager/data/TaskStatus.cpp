#include "TaskStatus.h"

#include "data/User_db.h"
#include "net/service/Service.h"
#include "settings/App.h"
#include "setup/Scn.h"

#include <QPointer>

namespace TaskStatus {

QString codeOfEntry(int entry)
{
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
    if (!Scn::SERVICE) {
        if (failed)
            failed();
        return;
    }
    QPointer<QObject> self(guard);
    Scn::SERVICE->sendData({{QStringLiteral("do"), QStringLiteral("change-task-status")},
                            {QStringLiteral("id"), taskId},
                            {QStringLiteral("user-id"), User_db::SICIL_NO},
                            {QStringLiteral("user-name"), User_db::NAME},
                            {QStringLiteral("st"), status}},
                           Domain::app, true,
                           [self, done, failed](const QString &answer) {
                               if (!self)
                                   return;
                               if (answer == QLatin1String("r=s")) {
                                   if (done)
                                       done();
                               } else if (failed) {
                                   failed();
                               }
                           },
                           [self, failed] {
                               if (self && failed)
                                   failed();
                           });
}

} // namespace TaskStatus
