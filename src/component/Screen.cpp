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
    // The veiled stage beneath stays one picture while the modal is up; only its own content
    // is painted in each frame.
    setStagePicture(StagePicture::ChildrenLive);
}

void Screen::onTap(std::function<void(platform::TouchEvent &)> handler)
{
    Tap::listen(this, std::move(handler));
}
