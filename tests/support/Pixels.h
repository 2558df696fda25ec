#pragma once
// Pixels of stage pictures: one as 0xRRGGBB, and how far two pictures lie apart.

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cstdlib>

inline quint32 rgbAt(const QImage &img, double x, double y)
{
    return img.pixel(QPoint(int(x), int(y))) & 0xFFFFFF;
}

// The largest difference of any colour channel between two pictures of the same size.
inline int distance(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}
