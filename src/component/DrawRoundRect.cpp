/*
 * Turns sizes, radii and colours into a painter path, a brush and a pen, and hands them to draw,
 * through which the four public methods all pass. Action and gradientFillAction share the rounded
 * outline; the other two fill a plain rectangle without a border. A null target is ignored.
 * Gradient coordinates are the target's own, matching a shape that starts at its origin.
 */
#include "DrawRoundRect.h"

#include "component/ColorUtil.h"
#include "platform/Node.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

QColor withAlpha(quint32 rgb, double alpha)
{
    QColor c = QColor::fromRgb(rgb & 0xFFFFFF);
    // The comparison is false for NaN, which therefore gives 0; the default alphas of 100 end up
    // as 1.
    c.setAlphaF(float(alpha >= 0 ? std::min(alpha, 1.0) : 0.0));
    return c;
}

// Each corner is a quadratic curve whose control point is the corner itself, not an arc.
QPainterPath outline(double w, double h, double tl, double tr, double bl, double br)
{
    // Runs clockwise from the left edge just below the top-left corner. With radius 20 a corner
    // curve passes 5 pixels from both edges at its middle; radius 0 leaves a square corner. Radii
    // are not cut to the size, so two on one side must not add up to more than its length.
    QPainterPath p;
    p.moveTo(0, tl);
    p.quadTo(0, 0, tl, 0);
    p.lineTo(w - tr, 0);
    p.quadTo(w, 0, w, tr);
    p.lineTo(w, h - br);
    p.quadTo(w, h, w - br, h);
    p.lineTo(bl, h);
    p.quadTo(0, h, 0, h - bl);
    p.closeSubpath();
    return p;
}

QPen stroke(double thickness, quint32 color)
{
    // Zero needs its own case, because a pen of width 0 still paints a one-pixel line in Qt;
    // negative and NaN thicknesses also end here.
    if (!(thickness > 0))
        return Qt::NoPen;
    QPen pen(QColor::fromRgb(color & 0xFFFFFF), thickness);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void draw(platform::Node *target, const QPainterPath &path, const QBrush &fill, const QPen &pen = Qt::NoPen)
{
    target->clearGraphics();
    target->addShape(path, fill, pen);
    // Comes last in each drawing, so a caller that wants no taps must switch them off afterwards.
    target->setTapsEnabled(true);
}

QRectF box(double width, double height)
{
    return QRectF(0, 0, width, height);
}

} // namespace

void DrawRoundRect::Action(platform::Node *target, double width, double height, double topLeftRadius,
                           double topRightRadius, double bottomLeftRadius, double bottomRightRadius,
                           double lineThickness, quint32 lineColor, quint32 fillColor, double fillAlpha)
{
    if (!target)
        return;
    draw(target, outline(width, height, topLeftRadius, topRightRadius, bottomLeftRadius, bottomRightRadius),
         withAlpha(fillColor, fillAlpha), stroke(lineThickness, lineColor));
}

void DrawRoundRect::gradientFillAction(platform::Node *target, double width, double height, double topLeftRadius,
                                       double topRightRadius, double bottomLeftRadius, double bottomRightRadius,
                                       double lineThickness, quint32 lineColor, quint32 fillColor, double fillAlpha)
{
    Q_UNUSED(fillAlpha);
    if (!target)
        return;
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, withAlpha(ColorUtil::brightenColor(fillColor, 30), 1));
    gradient.setColorAt(1, withAlpha(fillColor, 1));
    draw(target, outline(width, height, topLeftRadius, topRightRadius, bottomLeftRadius, bottomRightRadius),
         gradient, stroke(lineThickness, lineColor));
}

void DrawRoundRect::homePageGradientEffect(platform::Node *target, double width, double height, quint32 topColor,
                                           quint32 bottomColor, double topAlpha, double bottomAlpha)
{
    if (!target)
        return;
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, withAlpha(topColor, topAlpha));
    gradient.setColorAt(1, withAlpha(bottomColor, bottomAlpha));
    QPainterPath path;
    path.addRect(box(width, height));
    draw(target, path, gradient);
}

void DrawRoundRect::gradientFill(platform::Node *target, double width, double height, quint32 rightColor,
                                 quint32 leftColor, double rightAlpha, double leftAlpha)
{
    if (!target)
        return;
    // Runs from right to left, so position 0 is the right edge.
    QLinearGradient gradient(width, 0, 0, 0);
    gradient.setColorAt(0, withAlpha(rightColor, rightAlpha));
    gradient.setColorAt(1, withAlpha(leftColor, leftAlpha));
    QPainterPath path;
    path.addRect(box(width, height));
    draw(target, path, gradient);
}
