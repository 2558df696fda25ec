#pragma once
// A picture in the display tree, drawn into a box of its own size (smoothed when scaled).

#include "Node.h"

#include <QImage>

namespace platform {

class Bitmap : public Node {
    Q_OBJECT
public:
    explicit Bitmap(const QImage &image = QImage(), const QString &name = QString(), Node *parent = nullptr);

    void setImage(const QImage &image);
    [[nodiscard]] const QImage &image() const { return m_image; }
    // The drawn size; the picture's own size until set.
    void setSize(double width, double height);
    void setSmoothing(bool on);

    [[nodiscard]] bool hitContent(const QPointF &local) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    [[nodiscard]] QRectF ownRect() const override;

private:
    QImage m_image;
    QSizeF m_size;
    bool m_smooth = true;
    // The picture scaled once to the device pixels it covers, blitted while they stay the same:
    // scaling it anew for every frame is what a frame would spend most of its time on.
    QImage m_scaled;
    bool m_scaledSmooth = true;
};

} // namespace platform
