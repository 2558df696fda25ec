#pragma once
// One source of the device's position: asked for updates at an interval, it reports every fix
// in decimal degrees until it is stopped or deleted.

#include <QObject>

namespace platform {

class LocationSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts the updates, or changes their interval while they run.
    virtual void requestUpdates(int intervalMs) = 0;
    // No fix is reported after this, until the next requestUpdates.
    virtual void stop() = 0;

signals:
    void positionUpdated(double latitude, double longitude);
};

} // namespace platform
