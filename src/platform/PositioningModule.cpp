/*
 * Puts Qt Positioning's default source behind four plain functions, reached through one exported C
 * entry point; sources cross the boundary as QObject pointers, which start() and stop() cast back.
 */
#include "PositioningModule.h"

#include <QDebug>
#include <QGeoPositionInfoSource>

#include <memory>

namespace {

bool hasSource()
{
    if (QGeoPositionInfoSource::availableSources().isEmpty())
        return false;
    // A listed plugin can still fail to yield a source, so one is made and discarded to find out.
    std::unique_ptr<QGeoPositionInfoSource> probe(QGeoPositionInfoSource::createDefaultSource(nullptr));
    return probe != nullptr;
}

QObject *makeSource(QObject *parent, std::function<void(double, double)> fix)
{
    QGeoPositionInfoSource *source = QGeoPositionInfoSource::createDefaultSource(parent);
    if (!source)
        return nullptr;
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source, [fix = std::move(fix)](const QGeoPositionInfo &info) {
        const QGeoCoordinate c = info.coordinate();
        if (c.isValid() && fix)
            fix(c.latitude(), c.longitude());
    });
    QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source,
                     [](QGeoPositionInfoSource::Error error) { qDebug() << "location source error" << error; });
    return source;
}

void start(QObject *source, int intervalMs)
{
    // The cast is not checked at run time: the pointer must be one that makeSource() returned.
    auto *s = static_cast<QGeoPositionInfoSource *>(source);
    s->setUpdateInterval(intervalMs);
    s->startUpdates();
}

void stop(QObject *source)
{
    static_cast<QGeoPositionInfoSource *>(source)->stopUpdates();
}

constexpr platform::positioning::Api API{hasSource, makeSource, start, stop};

} // namespace

extern "C" Q_DECL_EXPORT const platform::positioning::Api *staffapp_positioning_api(int version)
{
    // A caller built for another version gets null rather than a table whose layout may differ.
    return version == platform::positioning::VERSION ? &API : nullptr;
}
