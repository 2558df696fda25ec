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
    update();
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
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    painter->drawImage(ownRect(), m_image);
}

} // namespace platform
