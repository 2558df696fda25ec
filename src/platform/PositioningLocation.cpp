/*
 * Gets location fixes from a module loaded at run time, reached through a table of functions.
 * createSource() wraps the module's plain QObject in a LocationSource that passes start and stop
 * on to it; fixes return through a callback and leave as positionUpdated.
 */
#include "PositioningLocation.h"

#include "Module.h"
#include "PositioningModule.h"

#include <QPointer>
#include <QTimer>

namespace platform {

namespace positioning {

const Api *api()
{
    // A failed load is remembered too: later calls return null without trying again.
    static const Api *const loaded = Module::api<Api>("staffapp_positioning", ENTRY_NAME, VERSION);
    return loaded;
}

} // namespace positioning

namespace {

class PositioningSource : public LocationSource {
public:
    PositioningSource(const positioning::Api &api, QObject *source) : m_api(api), m_source(source)
    {
        m_source->setParent(this);
    }
    void requestUpdates(int intervalMs) override { m_api.start(m_source, intervalMs); }
    void stop() override { m_api.stop(m_source); }

private:
    const positioning::Api &m_api;
    QObject *m_source;
};

} // namespace

bool PositioningLocation::machineHasSource()
{
    const positioning::Api *api = positioning::api();
    return api && api->hasSource();
}

void PositioningLocation::requestPermission(std::function<void(Permission)> answer)
{
    // Answers from the event loop after this call has returned, or not at all if this object is
    // destroyed first.
    QTimer::singleShot(0, this, [answer = std::move(answer)] {
        if (answer)
            answer(Permission::Granted);
    });
}

std::unique_ptr<LocationSource> PositioningLocation::createSource()
{
    const positioning::Api *api = positioning::api();
    if (!api)
        return nullptr;
    // The module's source belongs to ours; a fix after ours has gone reaches nothing.
    auto relay = std::make_shared<QPointer<LocationSource>>();
    // The callback is needed before its wrapper exists, so it shares a pointer that stays null
    // until filled in below.
    QObject *source = api->makeSource(nullptr, [relay](double latitude, double longitude) {
        if (*relay)
            emit (*relay)->positionUpdated(latitude, longitude);
    });
    if (!source)
        return nullptr;
    auto made = std::make_unique<PositioningSource>(*api, source);
    *relay = made.get();
    return made;
}

} // namespace platform
