#include "Location.h"

#include "PositioningLocation.h"
#include "SettingsLocation.h"

#include "settings/SettingsFile.h"

#include <QTimer>

namespace platform {

namespace {
std::unique_ptr<Location> &current()
{
    static std::unique_ptr<Location> service;
    return service;
}

std::unique_ptr<Location> chooseService()
{
    // A position written in the settings is a deliberate stand-in and wins over whatever the
    // desktop's own positioning might say.
    const SettingsValues &settings = SettingsFile::current();
    if (auto fixed = SettingsLocation::fromSettings(settings.deviceLatitude, settings.deviceLongitude))
        return fixed;
    if (PositioningLocation::machineHasSource())
        return std::make_unique<PositioningLocation>();
    return std::make_unique<NoLocation>();
}
} // namespace

Location *Location::instance()
{
    if (!current())
        current() = chooseService();
    return current().get();
}

void Location::setInstance(std::unique_ptr<Location> service)
{
    current() = std::move(service);
}

void NoLocation::requestPermission(std::function<void(Permission)> answer)
{
    QTimer::singleShot(0, this, [answer = std::move(answer)] {
        if (answer)
            answer(Permission::Denied);
    });
}

} // namespace platform
