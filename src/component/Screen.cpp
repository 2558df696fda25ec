#include "Screen.h"

#include "component/Tap.h"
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
    Tap::listen(this, std::move(handler));
}
