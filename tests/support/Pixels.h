#pragma once
// A pixel of a saved stage picture as 0xRRGGBB, at a point given in device pixels.

#include <QImage>
#include <QPoint>

inline quint32 rgbAt(const QImage &img, double x, double y)
{
    return img.pixel(QPoint(int(x), int(y))) & 0xFFFFFF;
}
