#include "Background.h"

#include "settings/App.h"

Background::Background() : Screen(QStringLiteral("Background")) {}

void Background::onAddedToStage()
{
    QPainterPath p;
    p.addRect(0, 0, App::width, App::height);
    addShape(p, QColor(Qt::white));
}
