#pragma once
// Rectangles drawn into a container's own drawing: four corner radii, an optional outline,
// flat or gradient fills. Each call replaces the target's earlier drawing, puts the shape's
// top-left corner at the target's origin and leaves the target where it is. A drawn target
// takes taps, even when its fill is fully transparent: that is how screens make hit areas.
//
// Radii and line thicknesses are device pixels. Alphas run from 0 to 1; above 1 counts as 1.

#include <QtGlobal>

namespace platform {
class Node;
}

class DrawRoundRect {
public:
    // Flat fill; an outline only when lineThickness is not 0.
    static void Action(platform::Node *target, double width, double height, double topLeftRadius,
                       double topRightRadius, double bottomLeftRadius, double bottomRightRadius,
                       double lineThickness, quint32 lineColor, quint32 fillColor, double fillAlpha);
    // The same outline, filled from the colour brightened by 30 at the top to the colour at the
    // bottom, always opaque: fillAlpha is not used.
    static void gradientFillAction(platform::Node *target, double width, double height, double topLeftRadius,
                                   double topRightRadius, double bottomLeftRadius, double bottomRightRadius,
                                   double lineThickness, quint32 lineColor, quint32 fillColor, double fillAlpha);
    // A plain rectangle fading from topColor at the top edge to bottomColor at the bottom edge.
    static void homePageGradientEffect(platform::Node *target, double width, double height, quint32 topColor,
                                       quint32 bottomColor, double topAlpha = 100, double bottomAlpha = 100);
    // A plain rectangle fading from rightColor at the right edge to leftColor at the left edge.
    static void gradientFill(platform::Node *target, double width, double height, quint32 rightColor,
                             quint32 leftColor, double rightAlpha = 100, double leftAlpha = 100);
};
