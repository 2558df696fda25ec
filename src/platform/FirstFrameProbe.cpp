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
    if (!m_reported && event->type() == QEvent::Paint && m_stage.findVisible(m_nodeName)) {
        m_reported = true;
        // The frame is drawn and handed to the window once this paint event returns.
        QMetaObject::invokeMethod(this, &FirstFrameProbe::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameProbe::report()
{
    const auto now = SteadyClock::now();
    const double sinceLoad = std::chrono::duration<double, std::milli>(now - s_loaded).count();
    const long long clockNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    std::printf("first-frame %s %.3f ms since load, steady clock %lld ns\n", qPrintable(m_nodeName), sinceLoad, clockNs);
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace platform
