/*
 * Plays the location service on the app clock, with fixes sent only from tick(). createSource()
 * gives the source away and keeps a guarded pointer, which turns null when the owner destroys it,
 * so the loops over m_sources test each pointer first.
 */
#include "FakeLocation.h"

#include "platform/Clock.h"

#include <QTimer>

namespace {

class FakeSource : public platform::LocationSource {
public:
    void requestUpdates(int intervalMs) override
    {
        interval = intervalMs;
        since = platform::Clock::nowMs();
    }
    void stop() override { interval = 0; }
    bool report(double latitude, double longitude)
    {
        // Started at 1000 with an interval of 5000, a source reports nothing at 5999, reports at
        // 6000 and is next due at 11000.
        if (interval <= 0 || platform::Clock::nowMs() - since < interval)
            return false;
        since = platform::Clock::nowMs();
        emit positionUpdated(latitude, longitude);
        return true;
    }
    int interval = 0;
    qint64 since = 0;
};

} // namespace

void FakeLocation::requestPermission(std::function<void(platform::Permission)> answer)
{
    ++permissionRequests;
    const platform::Permission p = answers.isEmpty() ? platform::Permission::Granted : answers.takeFirst();
    // The answer comes from the event loop, not inside this call, and is dropped if this object is
    // gone by then.
    QTimer::singleShot(0, this, [answer = std::move(answer), p] { answer(p); });
}

std::unique_ptr<platform::LocationSource> FakeLocation::createSource()
{
    ++sourcesMade;
    auto source = std::make_unique<FakeSource>();
    m_sources.append(source.get());
    return source;
}

int FakeLocation::tick()
{
    int reported = 0;
    // Loops over a copy, as a receiver of the fix may call createSource() and so grow m_sources.
    const auto sources = m_sources;
    for (const auto &s : sources) {
        if (auto *fake = static_cast<FakeSource *>(s.data()); fake && fake->report(latitude, longitude))
            ++reported;
    }
    return reported;
}

int FakeLocation::interval() const
{
    // A stopped newest source gives 0 even while an older one runs.
    for (auto it = m_sources.crbegin(); it != m_sources.crend(); ++it) {
        if (*it)
            return static_cast<const FakeSource *>(it->data())->interval;
    }
    return 0;
}

int FakeLocation::runningSources() const
{
    int n = 0;
    for (const auto &s : m_sources) {
        if (s && static_cast<const FakeSource *>(s.data())->interval > 0)
            ++n;
    }
    return n;
}
