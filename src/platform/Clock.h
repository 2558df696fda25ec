#pragma once
// The app's clock in milliseconds since 1970 (UTC). Tests replace it to replay time.

#include <QtGlobal>
#include <functional>

namespace platform {

class Clock {
public:
    [[nodiscard]] static qint64 nowMs();
    // An override for tests; an empty function restores the system clock.
    static void setSource(std::function<qint64()> source);
};

} // namespace platform
