#pragma once
// The device's location service: whether there is one, the permission to use it, and new
// sources of fixes. The platform's positioning where the machine has it, the position of the
// settings where a desktop stands in for a phone, or one a test put in place.

#include "LocationSource.h"
#include "Permission.h"

#include <QObject>
#include <functional>
#include <memory>

namespace platform {

class Location : public QObject {
    Q_OBJECT
public:
    // False on a device without any location service: nothing is asked and no source is made.
    [[nodiscard]] virtual bool isSupported() const = 0;
    // Asks every time; the answer always comes later, never inside this call.
    virtual void requestPermission(std::function<void(Permission)> answer) = 0;
    // A new source that reports nothing until asked for updates; null when none can be made.
    [[nodiscard]] virtual std::unique_ptr<LocationSource> createSource() = 0;

    // The service of this run: chosen at first use from what the machine offers, or one a
    // test put in place (null goes back to choosing).
    [[nodiscard]] static Location *instance();
    static void setInstance(std::unique_ptr<Location> service);
};

// A device without a location service.
class NoLocation : public Location {
    Q_OBJECT
public:
    [[nodiscard]] bool isSupported() const override { return false; }
    void requestPermission(std::function<void(Permission)> answer) override;
    [[nodiscard]] std::unique_ptr<LocationSource> createSource() override { return nullptr; }
};

} // namespace platform
