#pragma once
// Layers that never move between frames (a picture under a veil and a fade) kept as one opaque
// picture over the colour of the ground they lie on, and blitted: blending each layer over the
// same pixels in every frame costs far more. The layers live in a scene of their own, off the
// stage, and are drawn together as the stage would draw them, again only when they change or
// the node is shown at another scale or offset within a pixel.

#include "platform/Node.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTransform>

class QGraphicsScene;

class FlatLayers : public platform::Node {
    Q_OBJECT
public:
    // area: where the layers show, in the node's coordinates; ground: the colour beneath it.
    explicit FlatLayers(const QRectF &area, const QColor &ground, const QString &name = QString());
    ~FlatLayers() override;

    // The root of the layers, in the node's coordinates, bottom to top.
    [[nodiscard]] platform::Node *layers() const { return m_layers; }
    // A layer changed (a picture arrived): drawn together anew, at once when the scale the node
    // is shown at is known, else for the next frame.
    void layersChanged();
    // How many times the layers have been drawn together, for tests.
    [[nodiscard]] int compositions() const { return m_compositions; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    [[nodiscard]] QRectF ownRect() const override { return m_area; }

private:
    void compose(const QTransform &key, QPainter::RenderHints hints);

    QRectF m_area;
    QColor m_ground;
    QGraphicsScene *m_scene;
    platform::Node *m_layers;
    QImage m_image;
    QTransform m_for;  // scale and offset within a pixel the picture was made for
    QPoint m_offset;   // of the picture from the whole-pixel part of the offset
    // The view's, once known: the layers set what they need themselves, so the hints left on
    // the frame's painter by the nodes drawn before must not make the picture anew.
    QPainter::RenderHints m_hints;
    bool m_stale = true;
    int m_compositions = 0;
};
