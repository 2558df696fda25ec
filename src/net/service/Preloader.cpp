#include "Preloader.h"

#include "net/service/BusySign.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "settings/App.h"
#include "setup/Scn.h"

Preloader::Preloader() : platform::Node(QStringLiteral("preloader"))
{
    setVisible(false);
}

void Preloader::onAddedToStage()
{
    // Sized once from the metrics at start; they never change during a run.
    clearGraphics();
    QPainterPath rect;
    rect.addRect(0, 0, App::width, App::height);
    addShape(rect, QBrush(QColor(0, 0, 0, 0)));
    setTapsEnabled(true);
    // A tap on the shield must not bubble on to the shell's listeners.
    for (const QString &phase : {platform::TouchEvent::BEGIN, platform::TouchEvent::MOVE, platform::TouchEvent::END})
        addEventListener(phase, [](platform::Event &e) { e.stopPropagation(); });
    setVisible(false);
    Scn::PRELOADER = this;
}

Preloader::~Preloader()
{
    // Only the frame listener: the shell that shows the indicator may be gone already.
    if (m_frame > 0)
        platform::FrameTicker::instance().remove(m_frame);
}

void Preloader::initialize()
{
    if (auto *p = parentNode())
        p->bringToFront(this);
    setVisible(true);
    watch(true);
}

void Preloader::disposeTemporarily()
{
    setVisible(false);
    watch(false);
}

void Preloader::watch(bool on)
{
    if (on == (m_frame != 0))
        return;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    if (!on) {
        ticker.remove(m_frame);
        m_frame = 0;
        if (BusySign::shieldHolding())
            BusySign::shieldHolds(false);
        return;
    }
    // Timed by frames and the app's clock, so that tests step it.
    m_upSince = platform::Clock::nowMs();
    m_frame = ticker.add([this] {
        if (platform::Clock::nowMs() - m_upSince < BusySign::SHIELD_DELAY_MS)
            return;
        platform::FrameTicker::instance().remove(m_frame);
        m_frame = -1; // still up, no longer timing
        BusySign::shieldHolds(true);
    });
}

void Preloader::requestStarted()
{
    ++m_inFlight;
    initialize();
}

void Preloader::requestEnded()
{
    if (m_inFlight > 0)
        --m_inFlight;
    if (m_inFlight == 0)
        disposeTemporarily();
}
