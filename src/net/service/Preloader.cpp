#include "Preloader.h"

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

void Preloader::initialize()
{
    if (auto *p = parentNode())
        p->bringToFront(this);
    setVisible(true);
}

void Preloader::disposeTemporarily()
{
    setVisible(false);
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
