/*
 * Draws one circle as an ellipse with equal radii, after clearing the target, and makes the target
 * take taps. The outline straddles the circle's edge, so radius 20 covers 41 pixels across. Its
 * alpha and the fill's are held to 0..1.
 */
#include "DrawingLine.h"

#include "platform/Node.h"

#include <QPainterPath>

namespace {
QColor withAlpha(quint32 rgb, double alpha)
{
    QColor c = QColor::fromRgb(rgb & 0xFFFFFF);
    c.setAlphaF(float(alpha >= 0 ? std::min(alpha, 1.0) : 0.0));
    return c;
}
} // namespace

void DrawingLine::createCircle(platform::Node *target, double centreX, double centreY, double radius,
                               quint32 lineColor, double lineAlpha, quint32 fillColor, double fillAlpha)
{
    if (!target)
        return;
    QPainterPath path;
    path.addEllipse(QPointF(centreX, centreY), radius, radius);
    target->clearGraphics();
    target->addShape(path, withAlpha(fillColor, fillAlpha), QPen(withAlpha(lineColor, lineAlpha), 1));
    target->setTapsEnabled(true);
}
