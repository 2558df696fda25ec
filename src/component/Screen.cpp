#include "Screen.h"

#include "settings/App.h"

#include <QPainterPath>

void Screen::drawVeil(double alpha)
{
    clearGraphics();
    QPainterPath veil;
    veil.addRect(0, 0, App::width, App::height);
    addShape(veil, QColor(0, 0, 0, int(alpha * 255)));
    setTapsEnabled(true);
}

void Screen::onTap(std::function<void(platform::TouchEvent &)> handler)
{
    addEventListener(platform::TouchEvent::BEGIN,
                     [this](platform::Event &e) { m_pressed = static_cast<platform::TouchEvent &>(e).targetName(); });
    addEventListener(platform::TouchEvent::END, [this, handler = std::move(handler)](platform::Event &e) {
        auto &touch = static_cast<platform::TouchEvent &>(e);
        const bool same = touch.targetName() == m_pressed;
        m_pressed.clear();
        if (same)
            handler(touch);
    });
}
