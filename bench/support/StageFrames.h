#pragma once
// Full frames of the stage drawn into an image, as the offscreen benchmarks time them: the
// whole view with its native fields, nothing reused from the frame before.

#include <QImage>
#include <vector>

namespace platform { class Stage; }

class StageFrames {
public:
    explicit StageFrames(platform::Stage &stage);

    // Draws one frame and returns the milliseconds it took.
    double render();
    // Draws warm-up frames, then count timed ones.
    [[nodiscard]] std::vector<double> time(int count, int warmUp = 10);
    // Runs the event loop for ms (answers of the stand-in service, pictures, timers).
    static void settle(int ms);

private:
    platform::Stage &m_stage;
    QImage m_frame;
};
