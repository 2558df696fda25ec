#include "StageFrames.h"

#include "platform/Stage.h"

#include <QElapsedTimer>
#include <QTest>

StageFrames::StageFrames(platform::Stage &stage)
    : m_stage(stage), m_frame(stage.deviceSize(), QImage::Format_ARGB32_Premultiplied)
{
    // A screen's buffer is mapped long before a frame: the first frame does not pay for
    // faulting in the image's pages.
    m_frame.fill(Qt::white);
}

double StageFrames::render()
{
    QElapsedTimer t;
    t.start();
    // QWidget's render draws the native fields over the scene as well.
    static_cast<QWidget &>(m_stage).render(&m_frame);
    return double(t.nsecsElapsed()) / 1e6;
}

std::vector<double> StageFrames::time(int count, int warmUp)
{
    for (int i = 0; i < warmUp; ++i)
        render();
    std::vector<double> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        out.push_back(render());
    return out;
}

void StageFrames::settle(int ms)
{
    QTest::qWait(ms);
}
