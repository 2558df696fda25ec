/*
 * Turns two settings texts into a location whose sources repeat one position on a timer.
 * fromSettings checks the range; the constructor takes its numbers as given. Each source holds its
 * own copy of them.
 */
#include "SettingsLocation.h"

#include <QTimer>
#include <cmath>

namespace platform {

namespace {

// Reports the fixed position at the end of every interval, as a receiver would.
class FixedSource : public LocationSource {
public:
    FixedSource(double latitude, double longitude) : m_latitude(latitude), m_longitude(longitude)
    {
        m_timer.setSingleShot(false);
        connect(&m_timer, &QTimer::timeout, this, [this] { emit positionUpdated(m_latitude, m_longitude); });
    }
    // The first report comes after one full interval, and a repeated call starts the wait afresh.
    // At least 1 ms, as a zero timer would fire on every pass of the event loop.
    void requestUpdates(int intervalMs) override { m_timer.start(std::max(1, intervalMs)); }
    void stop() override { m_timer.stop(); }

private:
    double m_latitude;
    double m_longitude;
    QTimer m_timer;
};

} // namespace

SettingsLocation::SettingsLocation(double latitude, double longitude) : m_latitude(latitude), m_longitude(longitude) {}

std::unique_ptr<SettingsLocation> SettingsLocation::fromSettings(const QString &latitude, const QString &longitude)
{
    bool latOk = false;
    bool lonOk = false;
    const double lat = latitude.trimmed().toDouble(&latOk);
    const double lon = longitude.trimmed().toDouble(&lonOk);
    if (!latOk || !lonOk || !std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return nullptr;
    return std::make_unique<SettingsLocation>(lat, lon);
}

void SettingsLocation::requestPermission(std::function<void(Permission)> answer)
{
    // The answer comes after this call has returned, and not at all if this object is destroyed
    // first.
    QTimer::singleShot(0, this, [answer = std::move(answer)] {
        if (answer)
            answer(Permission::Granted);
    });
}

std::unique_ptr<LocationSource> SettingsLocation::createSource()
{
    return std::make_unique<FixedSource>(m_latitude, m_longitude);
}

} // namespace platform
