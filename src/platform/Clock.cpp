/*
 * Asks the replacement function for the time when one is set, and the system clock otherwise.
 */
#include "Clock.h"

#include <QDateTime>

namespace platform {

namespace {
std::function<qint64()> &source()
{
    static std::function<qint64()> s;
    return s;
}
} // namespace

qint64 Clock::nowMs()
{
    return source() ? source()() : QDateTime::currentMSecsSinceEpoch();
}

void Clock::setSource(std::function<qint64()> s)
{
    source() = std::move(s);
}

} // namespace platform
