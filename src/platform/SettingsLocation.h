#pragma once
// A fixed position from the settings, for a desktop standing in for a phone: always permitted,
// and each source reports that position once per requested interval.

#include "Location.h"

#include <QString>

namespace platform {

class SettingsLocation : public Location {
    Q_OBJECT
public:
    SettingsLocation(double latitude, double longitude);

    // Null unless both texts are numbers within the ranges of degrees.
    [[nodiscard]] static std::unique_ptr<SettingsLocation> fromSettings(const QString &latitude, const QString &longitude);

    [[nodiscard]] bool isSupported() const override { return true; }
    void requestPermission(std::function<void(Permission)> answer) override;
    [[nodiscard]] std::unique_ptr<LocationSource> createSource() override;

private:
    double m_latitude;
    double m_longitude;
};

} // namespace platform
