#include "LatestRequest.h"

#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "platform/Node.h"
#include "settings/App.h"

void LatestRequest::send(const RequestPairs &pairs, std::function<void(const QString &)> onAnswer,
                         std::function<void()> onFailure)
{
    platform::Node *owner = m_owner;
    if (!owner)
        return;
    NavigationEvent::raise(owner, QStringLiteral("DialogLoaderOn"));
    const quint64 session = User_db::SESSION;
    const quint64 mark = BusySign::loadMark();
    const int load = ++m_load;
    QPointer<platform::Node> self(owner);
    // The owner holds this object: while the owner lives, so does it.
    auto current = [this, self, session, load] { return self && User_db::sameSession(session) && m_load == load; };
    // Dropped by the back key: the dialog went with it, and another may be up by now.
    auto lower = [self, mark] {
        if (!BusySign::sameLoad(mark))
            return false;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        return true;
    };
    auto *php = new PhpData;
    QObject::connect(php, &PhpData::dataLoaded, owner, [self, current, lower, onAnswer, onFailure](const DataReturnEvent &e) {
        if (!self || !lower() || !current())
            return;
        if (e.item.trimmed() == QLatin1String("r=x"))
            onFailure();
        else
            onAnswer(e.item);
    });
    QObject::connect(php, &PhpData::dataError, owner, [self, current, lower, onFailure](const DataReturnEvent &) {
        if (!self || !lower() || !current())
            return;
        onFailure();
    });
    php->sendData(App::domain, pairs);
}
