#pragma once
// Circles drawn into a container's own drawing (the home tiles' discs).

#include <QtGlobal>

namespace platform {
class Node;
}

class DrawingLine {
public:
    // Replaces the target's drawing with one circle: a 1-pixel outline over the fill.
    static void createCircle(platform::Node *target, double centreX, double centreY, double radius,
                             quint32 lineColor, double lineAlpha, quint32 fillColor, double fillAlpha);
};
