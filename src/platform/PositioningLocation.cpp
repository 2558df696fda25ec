#include "PositioningLocation.h"

#include <QDebug>
#include <QGeoPositionInfoSource>
#include <QTimer>

namespace platform {

namespace {

class PositioningSource : public LocationSource {
public:
    explicit PositioningSource(QGeoPositionInfoSource *source) : m_source(source)
    {
        m_source->setParent(this);
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
            const QGeoCoordinate c = info.coordinate();
            if (c.isValid())
                emit positionUpdated(c.latitude(), c.longitude());
        });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
                [](QGeoPositionInfoSource::Error error) { qDebug() << "location source error" << error; });
    }
    void requestUpdates(int intervalMs) override
    {
        m_source->setUpdateInterval(intervalMs);
        m_source->startUpdates();
    }
    void stop() override { m_source->stopUpdates(); }

private:
    QGeoPositionInfoSource *m_source;
};

} // namespace

bool PositioningLocation::machineHasSource()
{
    if (QGeoPositionInfoSource::availableSources().isEmpty())
        return false;
    std::unique_ptr<QGeoPositionInfoSource> probe(QGeoPositionInfoSource::createDefaultSource(nullptr));
    return probe != nullptr;
}

void PositioningLocation::requestPermission(std::function<void(Permission)> answer)
{
    QTimer::singleShot(0, this, [answer = std::move(answer)] {
        if (answer)
            answer(Permission::Granted);
    });
}

std::unique_ptr<LocationSource> PositioningLocation::createSource()
{
    QGeoPositionInfoSource *source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    if (!source)
        return nullptr;
    return std::make_unique<PositioningSource>(source);
}

} // namespace platform
