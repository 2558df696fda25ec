#pragma once
// Work that would hold up the frame a tap causes (making a native view, opening the camera)
// runs once that frame is on the screen: after the stage's next paint, or shortly when nothing
// is painted.

#include <QObject>
#include <functional>

namespace platform {

// Runs fn in the event loop's turn after the stage's next paint, unless context is gone by then.
void afterNextFrame(QObject *context, std::function<void()> fn);

} // namespace platform
