#pragma once
// A named container of the display tree, like a layer of a drawing program: its own vector
// drawing (cleared before every redraw, painted under its children), children stacked in
// the order they are added, position, scale, alpha, visibility, an optional clipping mask,
// a flat tint, and listeners for taps and messages.
//
// Hit testing is our own (see Stage): a node takes taps only when taps are on for it and the
// point lies on its own drawing. The drawing's fill alpha does not matter, so a shape filled
// at alpha 0 is an invisible hit area. Nodes with taps off (labels, plain icons) let a tap
// through to what lies beneath.

#include "Event.h"

#include "KeptDrawing.h"

#include <QBrush>
#include <QGraphicsObject>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Node : public QGraphicsObject {
    Q_OBJECT
public:
    using Listener = std::function<void(Event &)>;

    explicit Node(const QString &name = QString(), Node *parent = nullptr);
    ~Node() override;

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Children, bottom to top.
    void addChild(Node *child);
    void addChildAt(Node *child, int index);
    // Detaches the child and deletes it once the current event has been handled.
    void removeChild(Node *child);
    void removeChildren();
    [[nodiscard]] QList<Node *> children() const;
    [[nodiscard]] int numChildren() const;
    [[nodiscard]] Node *childAt(int index) const;
    [[nodiscard]] Node *getChildByName(const QString &name) const;
    [[nodiscard]] Node *parentNode() const;
    // Moves the child above all its siblings.
    void bringToFront(Node *child);
    // Called once, the first time the node is put under a parent with addChild (or
    // addChildAt); components build their content here. A parent given to the constructor
    // attaches the node without this call.
    virtual void onAddedToStage() {}

    // Free values a builder leaves on the node for its callers (a tag chip's "width").
    QVariantMap metaData;

    // Vector drawing in the node's own coordinates.
    void clearGraphics();
    void addShape(const QPainterPath &path, const QBrush &fill, const QPen &stroke = Qt::NoPen);
    [[nodiscard]] bool hasGraphics() const { return !m_shapes.empty(); }

    void setXY(double x, double y) { setPos(x, y); }
    void setX2(double x) { setX(x); }
    void setY2(double y) { setY(y); }
    void setScaleXY(double sx, double sy);
    [[nodiscard]] double scaleX() const { return m_scaleX; }
    [[nodiscard]] double scaleY() const { return m_scaleY; }
    // Size of what the node and its children draw, in the parent's units.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    [[nodiscard]] QRectF contentRect() const;

    void setAlpha(double alpha);
    [[nodiscard]] double alpha() const { return opacity(); }

    // Taps on the node's own drawing (button mode in the app's words).
    void setTapsEnabled(bool on) { m_taps = on; }
    [[nodiscard]] bool tapsEnabled() const { return m_taps; }
    // When off, no child of this node can become the tapped child.
    void setChildTapsEnabled(bool on) { m_childTaps = on; }
    [[nodiscard]] bool childTapsEnabled() const { return m_childTaps; }

    // A flat colour for every visible pixel of the node and its children, keeping alpha.
    void setTint(std::optional<QRgb> rgb);
    [[nodiscard]] std::optional<QRgb> tint() const { return m_tint; }

    enum class MaskShape { None, Rect, Ellipse };
    // Clips the node's own drawing and its children (and taps) to the shape.
    void setMask(MaskShape shape, const QRectF &rect = QRectF());
    [[nodiscard]] MaskShape maskShape() const { return m_mask; }
    // True when the node is shown and its own drawing paints every pixel of the scene's rect
    // opaquely (its first shape an opaque rectangle over it all, nothing clipping or tinting it).
    [[nodiscard]] bool coversOpaquely(const QRectF &sceneRect) const;
    // For the stage, during one frame: the node's own drawing lies under an opaque cover and is
    // not painted (its children are).
    void setCovered(bool covered) { m_covered = covered; }
    // For the stage, during one frame: the node and all under it lie beneath an opaque cover
    // painted after them.
    void setSubtreeCovered(bool covered);
    // For the stage, during one frame: whole-pixel rectangles of the scene that nodes in front
    // of this one paint opaquely in full, one width, top to bottom; the node's first shape
    // leaves them out (empty: paints it all).
    void setPaintedInFront(std::vector<QRect> sceneRects) { m_paintedInFront = std::move(sceneRects); }
    // The node's own opaque ground: its first shape when that is an opaque upright rectangle
    // (local coordinates), else null.
    [[nodiscard]] QRectF opaqueGround() const;
    [[nodiscard]] QRectF maskRect() const { return m_maskRect; }
    // True when a cover hides what this node paints in this frame; the painting would be lost.
    // Never for a node that paints into a kept picture of its own or of an effect on its way
    // up (the picture would keep the blank).
    [[nodiscard]] bool hiddenByCover() const;
    [[nodiscard]] bool maskContains(const QPointF &local) const;

    // Keeps a device-pixel picture of the node and its children (rows of long lists).
    void setCacheAsBitmap(bool on);

    // How the stage may keep the node in one opaque picture of the screen it shows, copied in
    // place of painting what is unchanged. Kept: while the node shows, it and all beneath it are
    // kept (its Live nodes drawn over the picture each frame). ChildrenLive: the same for the
    // node's own drawing (a modal's veil) and what is beneath it; its children are drawn each
    // frame. Live: drawn each frame, never in the picture.
    enum class StagePicture { None, Kept, ChildrenLive, Live };
    void setStagePicture(StagePicture how) { m_stagePicture = how; }
    [[nodiscard]] StagePicture stagePicture() const { return m_stagePicture; }
    // Goes up whenever what the node draws itself changes (shapes, text, picture, tint).
    [[nodiscard]] quint64 drawingVersion() const { return m_drawingVersion; }
    // A plain node whose shapes are all invisible hit areas: nothing of it shows.
    [[nodiscard]] bool drawsNothing() const;

    // Listeners: for taps (TouchEvent::BEGIN, MOVE, END) and any message type.
    int addEventListener(const QString &type, Listener listener);
    void removeEventListener(int id);
    void removeEventListeners(const QString &type);
    [[nodiscard]] bool hasEventListener(const QString &type) const;
    // Runs the listeners of the target, then, for a bubbling event, of each ancestor.
    void dispatchEvent(Event &event);

    // True when the point (local coordinates) lies on the node's own content.
    [[nodiscard]] virtual bool hitContent(const QPointF &local) const;

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // The bounds of what the node itself paints (subclasses add labels, glyphs, bitmaps).
    [[nodiscard]] virtual QRectF ownRect() const;
    void ownGeometryChanged();
    // What the node draws changed: it is painted again, and kept pictures holding it are stale.
    void drawingChanged();
    // Shows the tint of tint(); by default through an offscreen pass over node and children.
    virtual void applyTint();

private:
    struct Shape {
        QPainterPath path;
        QBrush fill;
        QPen stroke;
        QRectF rect;  // the path when it is a plain upright rectangle, else null
    };
    struct ListenerEntry {
        int id;
        QString type;
        Listener fn;
    };
    void updateBounds();
    void shapesChanged();
    // A kept picture is drawn whole: what is painted in front changes from frame to frame.
    void paintShapes(QPainter &painter, bool leaveInFront = true) const;
    // The first shape's fill less what is painted in front; false when it cannot be split on
    // whole pixels (then it is filled whole).
    bool fillAroundInFront(QPainter &painter, const Shape &s) const;
    [[nodiscard]] QByteArray shapesKey() const;
    [[nodiscard]] static bool fillsWholePixels(QPainter &painter, const Shape &s);
    [[nodiscard]] bool fastHere(QPainter &painter) const;

    QString m_name;
    std::vector<Shape> m_shapes;
    QRectF m_shapesRect;
    // Worked out when first asked for after a change: a label given its font, size, width and
    // text one by one is laid out once, and one on a hidden screen not before it is shown.
    mutable QRectF m_bounds;
    mutable bool m_boundsDirty = false;
    std::vector<ListenerEntry> m_listeners;
    int m_nextListenerId = 1;
    bool m_taps = false;
    bool m_childTaps = true;
    bool m_addedOnce = false;
    double m_scaleX = 1;
    double m_scaleY = 1;
    std::optional<QRgb> m_tint;
    MaskShape m_mask = MaskShape::None;
    QRectF m_maskRect;
    // Translucent and gradient fills are many times slower to fill than to blit, so such
    // shapes are drawn once at device pixels and blitted; opaque ones are cheaper drawn.
    bool m_keepShapes = false;
    bool m_covered = false;
    bool m_subtreeCovered = false;
    std::vector<QRect> m_paintedInFront;
    KeptDrawing m_keptShapes;
    StagePicture m_stagePicture = StagePicture::None;
    quint64 m_drawingVersion = 0;
};

} // namespace platform
