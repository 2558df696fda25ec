/*
 * Sends a change request and reduces its outcome to one of two optional callbacks.
 */
#include "TaskChange.h"

#include "net/service/Service.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"

#include <QPointer>

void TaskChange::send(QObject *guard, const RequestPairs &pairs, std::function<void()> done, std::function<void()> failed)
{
    // Without a service, failed runs at once, before send returns.
    if (!Scn::SERVICE) {
        if (failed)
            failed();
        return;
    }
    // QPointer turns null when guard is destroyed, which lets a late answer be dropped; a null
    // guard silences both callbacks too.
    QPointer<QObject> self(guard);
    Scn::SERVICE->sendData(
        pairs, Domain::app, true,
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
