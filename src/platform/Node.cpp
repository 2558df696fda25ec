/*
 * Keeps a tree of named nodes in a graphics scene, each painting its list of shapes from back to
 * front. A change of shapes runs through shapesChanged(), which decides whether a kept picture
 * pays off, and updateBounds(), which informs the scene and raises the drawing version. paint()
 * then skips what a cover hides, uses the kept picture, or fills directly, faster where rectangles
 * lie on whole pixels. Events run the listeners of their target and, if they bubble, those of its
 * parents.
 */
#include "Node.h"

#include <QDataStream>
#include <QGraphicsEffect>
#include <QGraphicsScene>
#include <QIODevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Blending or computing each pixel is what costs: alpha 128 is slow, while 255 just overwrites and
// 0 draws nothing.
bool slowToFill(const QBrush &brush)
{
    switch (brush.style()) {
    case Qt::NoBrush:
        return false;
    case Qt::SolidPattern:
        return brush.color().alpha() > 0 && brush.color().alpha() < 255;
    default:
        return true; // gradients, patterns, textures
    }
}

// The rectangle that the path is, when it is one closed upright rectangle (as addRect makes).
QRectF plainRect(const QPainterPath &path)
{
    // addRect makes one move and four lines, the last of them back to the start.
    if (path.elementCount() != 5)
        return {};
    const QRectF r = path.boundingRect();
    if (r.isEmpty())
        return {};
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if ((i == 0) != e.isMoveTo() || (i > 0 && !e.isLineTo()))
            return {};
        if ((e.x != r.left() && e.x != r.right()) || (e.y != r.top() && e.y != r.bottom()))
            return {};
        if (i > 0) {
            const QPainterPath::Element p = path.elementAt(i - 1);
            // Along each side exactly one of x and y may change: this refuses a diagonal and a
            // repeated point.
            if ((e.x != p.x) == (e.y != p.y))
                return {};
        }
    }
    const QPainterPath::Element first = path.elementAt(0);
    const QPainterPath::Element last = path.elementAt(4);
    return first.x == last.x && first.y == last.y ? r : QRectF();
}

// The tolerance absorbs rounding in the transforms: 12.0000001 passes as whole, 12.5 does not.
bool whole(double v)
{
    return std::abs(v - std::round(v)) < 1e-6;
}

// Paints the source's pixels in one colour, keeping each pixel's alpha.
class TintEffect : public QGraphicsEffect {
public:
    TintEffect(QRgb rgb, Node *node) : m_color(QColor::fromRgb(rgb)), m_node(node)
    {
        // The stage knows it by this name: one it may leave out of a frame (see draw).
        setObjectName(QStringLiteral("staffapp-tint"));
    }
    void setColor(QRgb rgb)
    {
        // fromRgb drops the alpha of the value, so the tint is opaque and the alpha of the result
        // comes from the source alone.
        m_color = QColor::fromRgb(rgb);
        update();
    }

protected:
    void draw(QPainter *painter) override
    {
        // What it tints lies under a cover or in the stage's kept picture in this frame: nothing
        // is drawn, and no blank source is kept for later frames.
        if (m_node) {
            // The walk in hiddenByCover() stops at this node, which carries the effect, so a child
            // counts here just when it is itself marked as covered.
            for (QGraphicsItem *child : m_node->childItems()) {
                const auto *node = qobject_cast<const Node *>(child->toGraphicsObject());
                if (node && node->isVisible() && node->hiddenByCover())
                    return;
            }
        }
        QPoint offset;
        QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (pixmap.isNull())
            return;
        {
            QPainter p(&pixmap);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(pixmap.rect(), m_color);
        }
        // The pixmap and its offset are in device pixels already; the painter's own transform
        // would move and scale them a second time.
        const QTransform saved = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(offset, pixmap);
        painter->setWorldTransform(saved);
    }

private:
    QColor m_color;
    QPointer<Node> m_node;
};

} // namespace

QString TouchEvent::targetName() const
{
    return target() ? target()->name() : QString();
}

QPointF TouchEvent::localPos() const
{
    // dispatchEvent() clears the current target when it ends, so an event kept for later gives the
    // stage position here.
    if (!currentTarget())
        return stagePos;
    return currentTarget()->mapFromScene(stagePos);
}

Node::Node(const QString &name, Node *parent) : m_name(name)
{
    setFlag(ItemHasNoContents, false);
    // A subclass is not built yet here, so its onAddedToStage cannot run: attach only, and
    // leave the first-attachment call to the first addChild.
    if (parent)
        setParentItem(parent);
}

Node::~Node() = default;

void Node::addChild(Node *child)
{
    if (!child)
        return;
    child->setParentItem(this);
    // A re-added child goes to the top, as the newest child.
    const auto siblings = childItems();
    if (!siblings.isEmpty() && siblings.last() != child) {
        // Each sibling is moved to just before the child: from C, A, B with C added again, the
        // steps give A, C, B and then A, B, C.
        for (QGraphicsItem *s : siblings) {
            if (s != child)
                s->stackBefore(child);
        }
    }
    if (!child->m_addedOnce) {
        child->m_addedOnce = true;
        child->onAddedToStage();
    }
}

void Node::addChildAt(Node *child, int index)
{
    if (!child)
        return;
    addChild(child);
    const auto siblings = childItems();
    // The index counts among the children with the new one already on top: adding C at 1 to A, B
    // gives A, B, C and then A, C, B. An index out of range leaves it on top.
    if (index >= 0 && index < siblings.size() && siblings[index] != child)
        child->stackBefore(siblings[index]);
}

void Node::removeChild(Node *child)
{
    if (!child || child->parentItem() != this)
        return;
    // Taking the parent away leaves the child in the scene as a top-level item, so it has to be
    // removed from there as well. Deletion waits for the event loop, since a listener of this very
    // child may be running.
    child->setVisible(false);
    child->setParentItem(nullptr);
    if (QGraphicsScene *s = child->scene())
        s->removeItem(child);
    child->deleteLater();
}

void Node::removeChildren()
{
    // children() returns a list of its own, so removing from the tree does not disturb the loop.
    for (Node *c : children())
        removeChild(c);
}

QList<Node *> Node::children() const
{
    QList<Node *> out;
    const auto items = childItems();
    out.reserve(items.size());
    for (QGraphicsItem *i : items) {
        if (auto *n = dynamic_cast<Node *>(i))
            out.append(n);
    }
    return out;
}

// Counts every child item, also one that is no Node. childAt() uses the same numbering and gives
// nullptr for such an item, whereas children() leaves it out.
int Node::numChildren() const
{
    return int(childItems().size());
}

Node *Node::childAt(int index) const
{
    const auto items = childItems();
    if (index < 0 || index >= items.size())
        return nullptr;
    return dynamic_cast<Node *>(items[index]);
}

Node *Node::getChildByName(const QString &name) const
{
    for (QGraphicsItem *i : childItems()) {
        auto *n = dynamic_cast<Node *>(i);
        if (n && n->m_name == name)
            return n;
    }
    return nullptr;
}

Node *Node::parentNode() const
{
    return dynamic_cast<Node *>(parentItem());
}

void Node::bringToFront(Node *child)
{
    // addChild() would take a child away from another parent, hence the check. onAddedToStage()
    // does not run again for a child that had it before.
    if (child && child->parentItem() == this)
        addChild(child);
}

void Node::clearGraphics()
{
    if (m_shapes.empty())
        return;
    m_shapes.clear();
    m_shapesRect = QRectF();
    shapesChanged();
    updateBounds();
}

void Node::addShape(const QPainterPath &path, const QBrush &fill, const QPen &stroke)
{
    m_shapes.push_back({path, fill, stroke, plainRect(path)});
    QRectF r = path.boundingRect();
    if (stroke.style() != Qt::NoPen) {
        // A stroke lies half outside its path: a 100 by 50 rectangle with a pen of 4 takes up 104
        // by 54, starting at -2, -2.
        const double half = stroke.widthF() / 2;
        r.adjust(-half, -half, half, half);
    }
    m_shapesRect = m_shapesRect.isNull() ? r : m_shapesRect.united(r);
    shapesChanged();
    updateBounds();
}

void Node::shapesChanged()
{
    // One slow fill or stroke is enough to make a kept picture worthwhile. Any earlier picture
    // shows the old shapes and is dropped.
    m_keepShapes = std::any_of(m_shapes.begin(), m_shapes.end(), [](const Shape &s) {
        return slowToFill(s.fill) || (s.stroke.style() != Qt::NoPen && slowToFill(s.stroke.brush()));
    });
    m_keptShapes.reset();
}

void Node::setScaleXY(double sx, double sy)
{
    // The factors are kept beside the transform because width() and height() multiply by them; a
    // scale set past this method would not be counted there.
    m_scaleX = sx;
    m_scaleY = sy;
    setTransform(QTransform::fromScale(sx, sy));
}

QRectF Node::contentRect() const
{
    // Works in the node's own coordinates, before its scale. Hidden and empty children add
    // nothing, and a mask cuts the united rectangle down to its own.
    QRectF r = ownRect();
    for (QGraphicsItem *i : childItems()) {
        auto *n = dynamic_cast<Node *>(i);
        if (!n || !n->isVisibleTo(this))
            continue;
        const QRectF c = n->contentRect();
        if (c.isNull())
            continue;
        const QRectF mapped = n->mapRectToParent(c);
        r = r.isNull() ? mapped : r.united(mapped);
    }
    if (m_mask != MaskShape::None)
        r = r.intersected(m_maskRect);
    return r;
}

double Node::width() const
{
    return contentRect().width() * m_scaleX;
}

double Node::height() const
{
    return contentRect().height() * m_scaleY;
}

void Node::setAlpha(double alpha)
{
    setOpacity(std::clamp(alpha, 0.0, 1.0));
}

void Node::setTint(std::optional<QRgb> rgb)
{
    m_tint = rgb;
    ++m_drawingVersion;
    applyTint();
}

void Node::applyTint()
{
    if (!m_tint) {
        setGraphicsEffect(nullptr);
        return;
    }
    // An effect already in place is recoloured; setting a new one would delete it.
    if (auto *effect = dynamic_cast<TintEffect *>(graphicsEffect()))
        effect->setColor(*m_tint);
    else
        setGraphicsEffect(new TintEffect(*m_tint, this));
}

void Node::setMask(MaskShape shape, const QRectF &rect)
{
    prepareGeometryChange();
    m_mask = shape;
    m_maskRect = rect;
    const bool clip = shape != MaskShape::None;
    // The clip flags make the scene cut the node and its children to shape(), which returns the
    // mask's outline.
    setFlag(ItemClipsChildrenToShape, clip);
    setFlag(ItemClipsToShape, clip);
    updateBounds();
}

bool Node::maskContains(const QPointF &local) const
{
    switch (m_mask) {
    case MaskShape::None:
        return true;
    case MaskShape::Rect:
        return m_maskRect.contains(local);
    case MaskShape::Ellipse: {
        // Guards the divisions below, which scale the ellipse to a unit circle. In a mask of 200
        // by 100 at the origin, the point 170, 80 gives 0.7 and 0.6, so 0.85: inside.
        if (m_maskRect.width() <= 0 || m_maskRect.height() <= 0)
            return false;
        const QPointF c = m_maskRect.center();
        const double dx = (local.x() - c.x()) / (m_maskRect.width() / 2);
        const double dy = (local.y() - c.y()) / (m_maskRect.height() / 2);
        return dx * dx + dy * dy <= 1.0;
    }
    }
    return true;
}

void Node::setCacheAsBitmap(bool on)
{
    // A cached node is never skipped by hiddenByCover(), because its bitmap outlasts the frame.
    setCacheMode(on ? DeviceCoordinateCache : NoCache);
}

int Node::addEventListener(const QString &type, Listener listener)
{
    // Ids are not reused, so adding the same listener twice gives two entries that are removed
    // separately.
    const int id = m_nextListenerId++;
    m_listeners.push_back({id, type, std::move(listener)});
    return id;
}

void Node::removeEventListener(int id)
{
    std::erase_if(m_listeners, [id](const ListenerEntry &e) { return e.id == id; });
}

void Node::removeEventListeners(const QString &type)
{
    std::erase_if(m_listeners, [&type](const ListenerEntry &e) { return e.type == type; });
}

bool Node::hasEventListener(const QString &type) const
{
    return std::any_of(m_listeners.begin(), m_listeners.end(), [&type](const ListenerEntry &e) { return e.type == type; });
}

void Node::dispatchEvent(Event &event)
{
    event.m_target = this;
    event.m_stopped = false;
    // Listeners may remove nodes or listeners; hold the chain weakly and run a snapshot.
    QList<QPointer<Node>> chain{this};
    // The chain is fixed before any listener runs: moving a node in the tree meanwhile does not
    // change who hears this event.
    if (event.bubbles()) {
        for (Node *p = parentNode(); p; p = p->parentNode())
            chain.append(p);
    }
    for (const QPointer<Node> &node : chain) {
        if (!node)
            continue;
        event.m_currentTarget = node;
        std::vector<std::pair<int, Listener>> run;
        for (const ListenerEntry &e : node->m_listeners) {
            if (e.type == event.type())
                run.emplace_back(e.id, e.fn);
        }
        for (auto &entry : run) {
            if (!node)
                break;
            const int id = entry.first;
            // A listener removed by an earlier one in this round must not run any more. One added
            // to this node meanwhile is not in the snapshot and waits for the next event.
            const bool stillThere = std::any_of(node->m_listeners.begin(), node->m_listeners.end(),
                                                [id](const ListenerEntry &e) { return e.id == id; });
            if (stillThere)
                entry.second(event);
        }
        // Checked after the node's whole round: stopping spares the parents, not the other
        // listeners of the same node.
        if (event.m_stopped)
            break;
    }
    event.m_currentTarget = nullptr;
}

bool Node::hitContent(const QPointF &local) const
{
    // The rectangle is a cheap first test. Fill and stroke play no part in the second, so a shape
    // without any colour still takes hits inside its path.
    if (!m_shapesRect.contains(local))
        return false;
    for (const Shape &s : m_shapes) {
        if (s.path.contains(local))
            return true;
    }
    return false;
}

QRectF Node::ownRect() const
{
    return m_shapesRect;
}

void Node::ownGeometryChanged()
{
    updateBounds();
}

void Node::updateBounds()
{
    // Has to come before the dirty mark: until then boundingRect() can still give the kept old
    // bounds, which the scene needs to update its index and clear the old area.
    prepareGeometryChange();
    m_boundsDirty = true;
    drawingChanged();
}

void Node::drawingChanged()
{
    ++m_drawingVersion;
    update();
}

bool Node::drawsNothing() const
{
    // A subclass may paint more than its shapes, so it is never taken for empty. A plain node
    // without shapes is.
    if (metaObject() != &Node::staticMetaObject)
        return false;
    return std::all_of(m_shapes.begin(), m_shapes.end(), [](const Shape &s) {
        return (s.fill.style() == Qt::NoBrush || (s.fill.style() == Qt::SolidPattern && s.fill.color().alpha() == 0)) &&
               s.stroke.style() == Qt::NoPen;
    });
}

QRectF Node::boundingRect() const
{
    if (m_boundsDirty) {
        m_boundsDirty = false;
        // A mask sets the bounds by itself, even where the shapes are smaller or larger.
        m_bounds = m_mask != MaskShape::None ? m_maskRect : ownRect();
    }
    return m_bounds;
}

QPainterPath Node::shape() const
{
    QPainterPath p;
    switch (m_mask) {
    case MaskShape::Ellipse:
        p.addEllipse(m_maskRect);
        break;
    case MaskShape::Rect:
        p.addRect(m_maskRect);
        break;
    case MaskShape::None:
        p.addRect(boundingRect());
        break;
    }
    return p;
}

namespace {
// How many subtrees are covered in the frame being painted; none most of the time.
int s_coveredSubtrees = 0;
} // namespace

void Node::setSubtreeCovered(bool covered)
{
    // A repeated call must not count twice, or the shared count would never return to 0 and
    // hiddenByCover() would lose its quick way out.
    if (covered == m_subtreeCovered)
        return;
    m_subtreeCovered = covered;
    s_coveredSubtrees += covered ? 1 : -1;
}

bool Node::hiddenByCover() const
{
    if (s_coveredSubtrees == 0)
        return false;
    for (const QGraphicsItem *i = this; i; i = i->parentItem()) {
        // An effect or a cache keeps a picture beyond this frame, so what goes into it must be
        // painted in full. The test comes before the mark, so a covered node with its own effect
        // still paints.
        if (i->graphicsEffect() || i->cacheMode() != NoCache)
            return false;
        const auto *node = qobject_cast<const Node *>(i->toGraphicsObject());
        if (node && node->m_subtreeCovered)
            return true;
    }
    return false;
}

void Node::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_shapes.empty() || m_covered || hiddenByCover())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The kept picture is made with the full fill, without the gap for what is painted in front,
    // since that gap belongs to one frame. If it cannot be painted, the shapes are drawn directly
    // below.
    if (m_keepShapes && !fastHere(*painter) &&
        m_keptShapes.paint(*painter, m_shapesRect, [this](QPainter &p) { paintShapes(p, false); }, [this] { return shapesKey(); }))
        return;
    paintShapes(*painter);
}

QByteArray Node::shapesKey() const
{
    // The shapes are the whole of the node's own drawing: nodes with the same ones draw the same.
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    for (const Shape &s : m_shapes)
        out << s.path << s.fill << s.stroke;
    return key;
}

bool Node::fastHere(QPainter &painter) const
{
    // Translucent rectangles on whole pixels blend as fast as their kept picture would: a
    // picture would only cost its making and its memory.
    return std::all_of(m_shapes.begin(), m_shapes.end(), [&painter](const Shape &s) {
        // A slow stroke always rules out the direct way, because a plain rectangle fill can
        // replace a fill but not a stroke.
        return (!slowToFill(s.fill) || fillsWholePixels(painter, s)) &&
               (s.stroke.style() == Qt::NoPen || !slowToFill(s.stroke.brush()));
    });
}

bool Node::coversOpaquely(const QRectF &sceneRect) const
{
    if (m_shapes.empty())
        return false;
    // The front of the list is painted first, and the shapes after it can cover it but not make it
    // transparent, so it alone decides.
    const Shape &s = m_shapes.front();
    if (s.rect.isNull() || s.rect.width() < sceneRect.width() || s.rect.height() < sceneRect.height() ||
        s.fill.style() != Qt::SolidPattern || s.fill.color().alpha() != 255)
        return false;
    if (!isVisible() || effectiveOpacity() < 1.0)
        return false;
    for (const QGraphicsItem *i = this; i; i = i->parentItem()) {
        if (i->graphicsEffect() || (i->flags() & (ItemClipsToShape | ItemClipsChildrenToShape)))
            return false;
    }
    const QTransform t = sceneTransform();
    // Up to TxScale the transform moves and scales without turning, so the mapped rectangle is
    // exact and not just a box around a rotated one.
    return t.type() <= QTransform::TxScale && t.mapRect(s.rect).contains(sceneRect);
}

QRectF Node::opaqueGround() const
{
    if (m_shapes.empty())
        return {};
    const Shape &s = m_shapes.front();
    if (s.rect.isNull() || s.fill.style() != Qt::SolidPattern || s.fill.color().alpha() != 255)
        return {};
    // In the node's own coordinates. Unlike coversOpaquely(), this looks at neither visibility,
    // opacity, clips nor transform.
    return s.rect;
}

bool Node::fillAroundInFront(QPainter &painter, const Shape &s) const
{
    if (!fillsWholePixels(painter, s) || s.fill.color().alpha() != 255)
        return false;
    // The scene must lie on the device pixel for pixel, for the rectangles to be whole pixels.
    const QTransform toDevice = painter.combinedTransform();
    // From scene to the node's coordinates, then on to the device: what remains must be a shift by
    // whole pixels, as the rectangles in front are moved by it.
    const QTransform sceneToDevice = sceneTransform().inverted() * toDevice;
    if (sceneToDevice.type() > QTransform::TxTranslate || !whole(sceneToDevice.dx()) || !whole(sceneToDevice.dy()))
        return false;
    const QPoint shift(int(std::lround(sceneToDevice.dx())), int(std::lround(sceneToDevice.dy())));
    const QRect fill = toDevice.mapRect(s.rect).toRect();
    const QRect first = m_paintedInFront.front().translated(shift);
    // The first and last rectangles span the band, so they have to be in order from top to bottom
    // and share their left and right edges.
    const QRect band = QRect(first.topLeft(), m_paintedInFront.back().translated(shift).bottomRight());
    // The fill around the band, then the rows between its rectangles (seams where two of them
    // meet inside a pixel, which neither paints in full).
    std::vector<QRect> strips = {QRect(fill.left(), fill.top(), fill.width(), band.top() - fill.top()),
                                 QRect(fill.left(), band.bottom() + 1, fill.width(), fill.bottom() - band.bottom()),
                                 QRect(fill.left(), band.top(), band.left() - fill.left(), band.height()),
                                 QRect(band.right() + 1, band.top(), fill.right() - band.right(), band.height())};
    for (size_t i = 1; i < m_paintedInFront.size(); ++i) {
        const int top = m_paintedInFront[i - 1].bottom() + 1;
        // If one rectangle ends at row 79 and the next starts at 81, this adds row 80 with a
        // height of 1. Where they touch, the height is 0 and the strip is skipped.
        strips.push_back(QRect(band.left(), top + shift.y(), band.width(), m_paintedInFront[i].top() - top));
    }
    painter.save();
    painter.resetTransform();
    const QColor color = s.fill.color();
    for (const QRect &strip : strips) {
        const QRect r = strip.intersected(fill);
        if (!r.isEmpty())
            painter.fillRect(r, color);
    }
    painter.restore();
    return true;
}

bool Node::fillsWholePixels(QPainter &painter, const Shape &s)
{
    // An upright rectangle on whole device pixels covers them all or not at all, with or
    // without antialiasing: a plain fill blends the very same pixels, far faster, translucent
    // or not.
    if (s.rect.isNull() || s.fill.style() != Qt::SolidPattern || s.fill.color().alpha() == 0 ||
        painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // With another pixel ratio, whole units of the painter would not be the device's pixels.
    if (!painter.device() || painter.device()->devicePixelRatio() != 1)
        return false;
    const QTransform t = painter.combinedTransform();
    if (t.type() > QTransform::TxScale)
        return false;
    const QRectF d = t.mapRect(s.rect);
    return whole(d.left()) && whole(d.top()) && whole(d.right()) && whole(d.bottom());
}

void Node::paintShapes(QPainter &painter, bool leaveInFront) const
{
    for (const Shape &s : m_shapes) {
        const bool invisibleFill =
            s.fill.style() == Qt::NoBrush || (s.fill.style() == Qt::SolidPattern && s.fill.color().alpha() == 0);
        // The empty statement is meant: the call in the condition has already painted the fill,
        // leaving out what is in front. If it returns false, it has painted nothing and the usual
        // ways follow. The stroke below is drawn in each case.
        if (leaveInFront && &s == &m_shapes.front() && !m_paintedInFront.empty() && fillAroundInFront(painter, s))
            ;
        else if (!invisibleFill && fillsWholePixels(painter, s))
            painter.fillRect(s.rect, s.fill.color());
        else if (!invisibleFill)
            painter.fillPath(s.path, s.fill);
        if (s.stroke.style() != Qt::NoPen)
            painter.strokePath(s.path, s.stroke);
    }
}

} // namespace platform
