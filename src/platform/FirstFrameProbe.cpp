#include "FirstFrameProbe.h"

#include "Stage.h"

#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <cstdio>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Taken while the app's static objects are made, before main: the nearest the process can
// see of its own start. A launcher that wants exec and loading included reads the clock line.
const SteadyClock::time_point s_loaded = SteadyClock::now();

} // namespace

void FirstFrameProbe::installFromEnvironment(Stage &stage)
{
    const QString name = qEnvironmentVariable("STAFFAPP_FIRST_FRAME");
    if (!name.isEmpty())
        new FirstFrameProbe(stage, name);
}

FirstFrameProbe::FirstFrameProbe(Stage &stage, const QString &nodeName)
    : QObject(&stage), m_stage(stage), m_nodeName(nodeName)
{
    stage.viewport()->installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_painting || m_reported || event->type() != QEvent::Paint || !m_stage.findVisible(m_nodeName))
        return QObject::eventFilter(watched, event);
    m_reported = true;
    // The frame is timed as its paint ends, not when the event loop next comes round to this
    // probe: what is queued by then (answers, pictures to decode) belongs to later frames.
    m_painting = true;
    QCoreApplication::sendEvent(watched, event);
    m_painting = false;
    m_drawn = SteadyClock::now();
    QMetaObject::invokeMethod(this, &FirstFrameProbe::report, Qt::QueuedConnection);
    return true;
}

void FirstFrameProbe::report()
{
    const double sinceLoad = std::chrono::duration<double, std::milli>(m_drawn - s_loaded).count();
    const long long clockNs = std::chrono::duration_cast<std::chrono::nanoseconds>(m_drawn.time_since_epoch()).count();
    std::printf("first-frame %s %.3f ms since load, steady clock %lld ns\n", qPrintable(m_nodeName), sinceLoad, clockNs);
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace platform
