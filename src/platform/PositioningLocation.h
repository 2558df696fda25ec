#pragma once
// The machine's own positioning (satellite, network or a desktop's location daemon) through
// Qt Positioning.

#include "Location.h"

namespace platform {

class PositioningLocation : public Location {
    Q_OBJECT
public:
    // True when Qt Positioning can make a source on this machine.
    [[nodiscard]] static bool machineHasSource();

    [[nodiscard]] bool isSupported() const override { return true; }
    // Qt 6.4 has no permission request of its own; the platform asks the user when the first
    // source starts, so the answer here is always "granted".
    void requestPermission(std::function<void(Permission)> answer) override;
    [[nodiscard]] std::unique_ptr<LocationSource> createSource() override;
};

} // namespace platform
