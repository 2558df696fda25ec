#include "LatestRequest.h"

#include "events/NavigationEvent.h"
#include "platform/Node.h"
#include "settings/App.h"

void LatestRequest::send(const RequestPairs &pairs, std::function<void(const QString &)> onAnswer,
                         std::function<void()> onFailure)
{
    platform::Node *owner = m_owner;
    if (!owner)
        return;
    NavigationEvent::raise(owner, QStringLiteral("DialogLoaderOn"));
    const int session = m_session;
    const int load = ++m_load;
    QPointer<platform::Node> self(owner);
    // The owner holds this object: while the owner lives, so does it.
    auto current = [this, self, session, load] { return self && m_session == session && m_load == load; };
    auto *php = new PhpData;
    QObject::connect(php, &PhpData::dataLoaded, owner, [self, current, onAnswer, onFailure](const DataReturnEvent &e) {
        if (!self)
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (!current())
            return;
        if (e.item.trimmed() == QLatin1String("r=x"))
            onFailure();
        else
            onAnswer(e.item);
    });
    QObject::connect(php, &PhpData::dataError, owner, [self, current, onFailure](const DataReturnEvent &) {
        if (!self)
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (current())
            onFailure();
    });
    php->sendData(App::domain, pairs);
}
