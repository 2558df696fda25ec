/*
 * Draws an image into a box whose size is kept apart from the image's own. Where the painter only
 * shifts and scales, paint() makes one copy scaled to device pixels and reuses it until the size
 * or the smoothing differs; other transforms draw the image directly. setImage() resets the box,
 * so a setSize() has to follow it.
 */
#include "Bitmap.h"

#include <QPainter>

namespace platform {

Bitmap::Bitmap(const QImage &image, const QString &name, Node *parent) : Node(name, parent)
{
    setImage(image);
}

void Bitmap::setImage(const QImage &image)
{
    m_image = image;
    // A new picture drawn at the same size would pass paint()'s check, so the old copy has to go
    // here.
    m_scaled = QImage();
    m_size = image.size();
    ownGeometryChanged();
}

void Bitmap::setSize(double width, double height)
{
    m_size = QSizeF(std::max(0.0, width), std::max(0.0, height));
    ownGeometryChanged();
}

void Bitmap::setSmoothing(bool on)
{
    m_smooth = on;
    drawingChanged();
}

QRectF Bitmap::ownRect() const
{
    return m_image.isNull() ? QRectF() : QRectF(QPointF(0, 0), m_size);
}

bool Bitmap::hitContent(const QPointF &local) const
{
    return ownRect().contains(local);
}

void Bitmap::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Node::paint(painter, option, widget);
    if (m_image.isNull() || hiddenByCover())
        return;
    const QTransform t = painter->worldTransform();
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0) {
        // On whole device pixels: a shift of under half a pixel does not show in a picture.
        const QRectF device = t.mapRect(ownRect());
        // Both edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, 11 pixels, and
        // pictures sharing an edge meet without a gap.
        const QPoint topLeft(qRound(device.left()), qRound(device.top()));
        const QSize size(qRound(device.right()) - topLeft.x(), qRound(device.bottom()) - topLeft.y());
        if (size.isEmpty())
            return;
        if (m_scaled.size() != size || m_scaledSmooth != m_smooth) {
            m_scaled = m_image.size() == size
                           ? m_image
                           : m_image.scaled(size, Qt::IgnoreAspectRatio, m_smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
            m_scaledSmooth = m_smooth;
        }
        painter->save();
        painter->resetTransform();
        // Smoothing would send even a whole-pixel blit through the slow path; antialiasing
        // stays for the edge of a mask.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(topLeft, m_scaled);
        painter->restore();
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    painter->drawImage(ownRect(), m_image);
}

} // namespace platform
