#include "TaskDueDate.h"

#include "net/service/Service.h"
#include "settings/App.h"
#include "setup/Scn.h"

#include <QPointer>

namespace TaskDueDate {

QString text(const QDate &date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day());
}

void send(QObject *guard, const QString &taskId, const QString &dueDate, std::function<void()> done,
          std::function<void()> failed)
{
    if (!Scn::SERVICE) {
        if (failed)
            failed();
        return;
    }
    QPointer<QObject> self(guard);
    Scn::SERVICE->sendData({{QStringLiteral("do"), QStringLiteral("update-task-duedate")},
                            {QStringLiteral("id"), taskId},
                            {QStringLiteral("due-date"), dueDate}},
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

} // namespace TaskDueDate
