#include "FrameTicker.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace platform {

FrameTicker &FrameTicker::instance()
{
    // Owned by the application, so that its timer goes before the event loop does.
    static QPointer<FrameTicker> ticker;
    if (!ticker) {
        ticker = new FrameTicker;
        ticker->setParent(QCoreApplication::instance());
    }
    return *ticker;
}

FrameTicker::FrameTicker()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameTicker::advance);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (QScreen *screen = app->primaryScreen(); screen && screen->refreshRate() >= 119)
            m_rate = 120;
    }
    m_timer.setInterval(1000 / m_rate);
}

int FrameTicker::add(std::function<void()> onFrame)
{
    const int id = m_nextId++;
    m_listeners.push_back({id, std::move(onFrame)});
    updateTimer();
    return id;
}

void FrameTicker::remove(int id)
{
    std::erase_if(m_listeners, [id](const Listener &l) { return l.id == id; });
    updateTimer();
}

void FrameTicker::setFrameRate(int hz)
{
    m_rate = std::clamp(hz, 1, 240);
    m_timer.setInterval(1000 / m_rate);
}

void FrameTicker::setManual(bool manual)
{
    m_manual = manual;
    updateTimer();
}

void FrameTicker::advance()
{
    // A callback may add or remove listeners (a throw ends itself); run a snapshot of ids
    // and skip those removed meanwhile.
    std::vector<int> ids;
    ids.reserve(m_listeners.size());
    for (const Listener &l : m_listeners)
        ids.push_back(l.id);
    for (int id : ids) {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const Listener &l) { return l.id == id; });
        if (it == m_listeners.end())
            continue;
        auto fn = it->fn;  // the callback may remove itself while it runs
        fn();
    }
}

void FrameTicker::updateTimer()
{
    // No listener, no wake-ups: a still list costs nothing.
    const bool run = !m_manual && !m_listeners.empty();
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run && m_timer.isActive())
        m_timer.stop();
}

} // namespace platform
