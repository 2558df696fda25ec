#pragma once
// A node's own drawing kept as device pixels and blitted while the drawing, its scale and its
// offset within a pixel stay the same: for drawings that cost far more to paint than to blit
// (translucent and gradient fills, large glyphs drawn as outlines).

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QTransform>
#include <functional>

class QPainter;

namespace platform {

class KeptDrawing {
public:
    // Blits the kept picture of draw over bounds (the drawing's own coordinates). The first frame
    // of a drawing is painted directly (false): the picture is made on the second frame at the
    // same scale and offset, so a drawing shown once costs no more than painting it, unless
    // another drawing that says the same has one already. False, with nothing painted, where the
    // picture cannot stand in for
    // painting directly: a turned or mirrored transform, a picture above a megapixel, or a
    // drawing that keeps moving by fractions of a pixel (then it is not kept until reset).
    // what, when given, says what the drawing is (called only when a picture is to be made):
    // drawings that say the same share one picture, as the home grid's twelve discs do.
    bool paint(QPainter &painter, const QRectF &bounds, const std::function<void(QPainter &)> &draw,
               const std::function<QByteArray()> &what = {});
    // The drawing changed: the next paint makes the picture anew.
    void reset();
    // How many shared pictures drawings hold now, for tests.
    [[nodiscard]] static int sharedCount();

private:
    QImage m_image;
    // The picture's memory, kept for the next one when the drawing changes.
    bool m_valid = false;
    // Seen once at this scale and offset within a pixel, not made yet.
    bool m_seen = false;
    QTransform m_seenFor;
    QTransform m_for;  // scale and offset within a pixel that the picture was made for
    QPoint m_offset;   // of the picture from the whole-pixel part of the offset
    int m_misses = 0;
    bool m_givenUp = false;
};

} // namespace platform
