#include "FlatLayers.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <cmath>

namespace {

// The whole-pixel part of a device transform's offset, and the rest, which with the scale
// decides the pixels.
QPoint wholePart(const QTransform &t)
{
    return {int(std::floor(t.dx())), int(std::floor(t.dy()))};
}

QTransform keyOf(const QTransform &t)
{
    const QPoint whole = wholePart(t);
    return {t.m11(), 0, 0, t.m22(), t.dx() - whole.x(), t.dy() - whole.y()};
}

bool upright(const QTransform &t)
{
    return t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
}

} // namespace

FlatLayers::FlatLayers(const QRectF &area, const QColor &ground, const QString &name)
    : Node(name), m_area(area), m_ground(ground), m_scene(new QGraphicsScene(this)),
      m_layers(new platform::Node(QStringLiteral("layers")))
{
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->addItem(m_layers);
    ownGeometryChanged();
}

FlatLayers::~FlatLayers() = default;

void FlatLayers::layersChanged()
{
    m_stale = true;
    // Made now rather than in the next frame, where the view's transform can be foreseen.
    if (scene() && !scene()->views().isEmpty()) {
        const QGraphicsView *view = scene()->views().constFirst();
        const QTransform t = deviceTransform(view->viewportTransform());
        if (upright(t))
            compose(keyOf(t), view->renderHints());
    }
    drawingChanged();
}

void FlatLayers::compose(const QTransform &key, QPainter::RenderHints hints)
{
    const QRect box = key.mapRect(m_area).toAlignedRect();
    m_image = QImage(box.size(), QImage::Format_RGB32);
    m_image.fill(m_ground);
    if (!box.isEmpty()) {
        QPainter p(&m_image);
        p.setRenderHints(hints);
        // The scene draws the source onto the target by the same scale as key.
        const QRectF source = key.inverted().mapRect(QRectF(box));
        m_scene->render(&p, QRectF(QPointF(0, 0), QSizeF(box.size())), source, Qt::IgnoreAspectRatio);
        p.end();
    }
    m_for = key;
    m_offset = box.topLeft();
    m_hints = hints;
    m_stale = false;
    ++m_compositions;
}

void FlatLayers::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Node::paint(painter, option, widget);
    if (hiddenByCover())
        return;
    const QTransform t = painter->worldTransform();
    if (!upright(t)) {
        // Turned or mirrored: the layers as they are, over their ground.
        painter->fillRect(m_area, m_ground);
        m_scene->render(painter, m_area, m_area, Qt::IgnoreAspectRatio);
        return;
    }
    const QTransform key = keyOf(t);
    if (m_stale || key != m_for)
        compose(key, m_compositions > 0 ? m_hints : painter->renderHints());
    painter->save();
    painter->resetTransform();
    painter->drawImage(wholePart(t) + m_offset, m_image);
    painter->restore();
}
