/*
 * Holds one process-wide push service, falling back to the unsupported one on first request;
 * setInstance() destroys the previous service, and passing null restores the fallback.
 */
#include "PushNotifications.h"

namespace platform {

namespace {
std::unique_ptr<PushNotifications> &current()
{
    static std::unique_ptr<PushNotifications> service;
    return service;
}
} // namespace

PushNotifications *PushNotifications::instance()
{
    if (!current())
        current() = std::make_unique<UnsupportedPushNotifications>();
    return current().get();
}

void PushNotifications::setInstance(std::unique_ptr<PushNotifications> service)
{
    current() = std::move(service);
}

} // namespace platform
