#include "Stage.h"

#include "Bitmap.h"
#include "Clock.h"
#include "Label.h"
#include "Symbol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QGraphicsEffect>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace platform {

namespace {
Stage *s_instance = nullptr;

Node *hitIn(Node *node, QPointF scenePos)
{
    if (!node->isVisible())
        return nullptr;
    const QPointF local = node->mapFromScene(scenePos);
    if (!node->maskContains(local))
        return nullptr;
    if (node->childTapsEnabled()) {
        const auto kids = node->childItems();
        for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
            auto *child = dynamic_cast<Node *>(*it);
            if (!child)
                continue;
            if (Node *hit = hitIn(child, scenePos))
                return hit;
        }
    }
    if (node->tapsEnabled() && node->hitContent(local))
        return node;
    return nullptr;
}

Node *findIn(Node *node, const QString &name)
{
    if (!node->isVisible())
        return nullptr;
    const auto kids = node->childItems();
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        auto *child = dynamic_cast<Node *>(*it);
        if (!child)
            continue;
        if (Node *n = findIn(child, name))
            return n;
    }
    return node->name() == name ? node : nullptr;
}
} // namespace

Stage::Stage(QSize deviceSize, QWidget *parent)
    : QGraphicsView(parent), m_scene(new QGraphicsScene(this)), m_root(new Node(QStringLiteral("root"))),
      m_size(deviceSize)
{
    s_instance = this;
    m_scene->setSceneRect(0, 0, deviceSize.width(), deviceSize.height());
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->addItem(m_root);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setBackgroundBrush(Qt::white);
    // The white comes from the background brush alone (left out under an opaque backdrop),
    // not also from the viewport's own fill, nor from the window's beneath the viewport,
    // which covers it all.
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(deviceSize);
    setFocusPolicy(Qt::StrongFocus);
    m_keepTimer.setSingleShot(true);
    connect(&m_keepTimer, &QTimer::timeout, this, [this] { keepPictureNow(); });
}

Stage::~Stage()
{
    if (s_instance == this)
        s_instance = nullptr;
}

Stage *Stage::instance()
{
    return s_instance;
}

Node *Stage::hitTest(QPointF stagePos) const
{
    return hitIn(m_root, stagePos);
}

void Stage::deliver(const QString &phase, QPointF stagePos)
{
    TouchEvent event(phase, stagePos, Clock::nowMs());
    Node *target = hitTest(stagePos);
    (target ? target : m_root)->dispatchEvent(event);
}

void Stage::press(QPointF stagePos)
{
    m_pressed = true;
    deliver(TouchEvent::BEGIN, stagePos);
}

void Stage::move(QPointF stagePos)
{
    if (m_pressed)
        deliver(TouchEvent::MOVE, stagePos);
}

void Stage::release(QPointF stagePos)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    deliver(TouchEvent::END, stagePos);
}

void Stage::tap(QPointF stagePos)
{
    press(stagePos);
    release(stagePos);
}

void Stage::key(int qtKey)
{
    KeyEvent event(qtKey);
    m_root->dispatchEvent(event);
}

Node *Stage::findVisible(const QString &name) const
{
    return findIn(m_root, name);
}

bool Stage::tapNamed(const QString &name)
{
    Node *node = findVisible(name);
    if (!node)
        return false;
    QRectF r = node->contentRect();
    if (r.isNull())
        r = node->boundingRect();
    tap(node->mapToScene(r.center()));
    return true;
}

void Stage::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Screens lie on full-screen opaque backdrops near the root. Whatever is drawn before the
    // topmost of them (the background's fill, the nodes' own drawings beneath it in the first
    // levels of the tree, with all they hold) would be painted over entirely: it is left out of
    // this frame.
    uncover();
    const QRectF stage = sceneRect();
    std::vector<Node *> before;
    size_t coverAt = 0;
    bool found = false;
    std::function<void(QGraphicsItem *, int)> visit = [&](QGraphicsItem *item, int depth) {
        for (QGraphicsItem *child : item->childItems()) {
            auto *node = qobject_cast<Node *>(child->toGraphicsObject());
            if (!node || !node->isVisible())
                continue;
            if (node->coversOpaquely(stage)) {
                coverAt = before.size();
                found = true;
            }
            before.push_back(node);
            if (depth > 0)
                visit(node, depth - 1);
        }
    };
    // render() hands over its source a pixel wider on each side than it lets the painter
    // touch: only what the painter can reach must lie within the stage.
    QRectF reach = rect;
    if (painter->hasClipping())
        reach &= painter->clipBoundingRect();
    else if (painter->device())
        reach &= painter->deviceTransform().inverted().mapRect(
            QRectF(0, 0, painter->device()->width(), painter->device()->height()));
    if (reach.intersected(stage) == reach)
        visit(m_root, 5);
    if (!found) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    // A node before the cover that holds it has only its own drawing beneath it; any other one
    // is beneath it with all it holds (the screens under an opaque screen).
    Node *cover = before[coverAt];
    // A cover painted into a picture kept from frame to frame paints itself whole, and so does
    // one drawn where scene pixels are not device pixels: no walk for those.
    const QTransform toDevice = painter->deviceTransform();
    bool whole = painter->device() && painter->device()->devicePixelRatio() == 1 &&
                 toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::round(toDevice.dx()) &&
                 toDevice.dy() == std::round(toDevice.dy());
    for (const QGraphicsItem *i = cover; i && whole; i = i->parentItem())
        whole = i->cacheMode() == QGraphicsItem::NoCache;
    // What is unchanged since the picture of it was kept is copied, opaque, in one go; only the
    // live nodes are painted over it.
    Keep plan;
    const bool keepable = whole && planKeep(cover, plan);
    const Kept *kept = nullptr;
    if (keepable && m_making) {
        m_madeDigest = plan.digest;
        for (Node *node : plan.live) {
            node->setSubtreeCovered(true);
            m_covered.push_back(node);
        }
    } else if (keepable) {
        const auto at = std::find_if(m_kept.begin(), m_kept.end(), [&plan](const Kept &k) { return k.digest == plan.digest; });
        if (at != m_kept.end())
            kept = &*at;
        else {
            m_sameTwice = plan.digest == m_lastDigest;
            keepLater();
        }
        m_lastDigest = plan.digest;
    } else {
        m_lastDigest = 0;
    }
    if (kept) {
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect area = reach.toAlignedRect() & QRect(QPoint(0, 0), m_size);
        painter->drawImage(area.topLeft(), kept->image, area);
        painter->restore();
        for (size_t i = 0; i < plan.kept.size(); ++i) {
            Node *node = plan.kept[i];
            if (plan.holdsLive[i])
                node->setCovered(true);
            else
                node->setSubtreeCovered(true);
            m_covered.push_back(node);
        }
        ++m_keptFrames;
    } else {
        std::vector<QRect> inFront = whole ? paintedInFront(cover, reach) : std::vector<QRect>();
        if (!inFront.empty()) {
            cover->setPaintedInFront(std::move(inFront));
            m_banded = cover;
        }
    }
    for (size_t i = 0; i < coverAt; ++i) {
        Node *node = before[i];
        if (!node->isAncestorOf(cover)) {
            node->setSubtreeCovered(true);
            m_covered.push_back(node);
        } else if (node->cacheMode() == QGraphicsItem::NoCache) {
            node->setCovered(true);
            m_covered.push_back(node);
        }
    }
}

namespace {

// FNV-1a over the bytes of the values.
struct Digest {
    quint64 value = 1469598103934665603ull;
    template <typename T> void add(const T &v)
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(&v);
        for (size_t i = 0; i < sizeof(T); ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
};

bool drawsThroughPixmap(const QGraphicsItem *item)
{
    return item->graphicsEffect() || item->cacheMode() != QGraphicsItem::NoCache;
}

// A node's tint leaves itself out of a frame where its children lie in the kept picture: one
// that draws nothing of its own and has a shown child (the icon holders of the bars).
bool tintLeavesItselfOut(const Node *node)
{
    const QGraphicsEffect *effect = node->graphicsEffect();
    if (!effect || effect->objectName() != QLatin1String("staffapp-tint") || node->cacheMode() != QGraphicsItem::NoCache ||
        node->hasGraphics())
        return false;
    const auto kids = node->childItems();
    return std::any_of(kids.begin(), kids.end(), [](const QGraphicsItem *child) {
        return child->isVisible() && qobject_cast<const Node *>(child->toGraphicsObject());
    });
}

bool subtreeDrawsThroughPixmap(const QGraphicsItem *item)
{
    if (drawsThroughPixmap(item))
        return true;
    for (const QGraphicsItem *child : item->childItems()) {
        if (child->isVisible() && subtreeDrawsThroughPixmap(child))
            return true;
    }
    return false;
}

} // namespace

bool Stage::planKeep(Node *cover, Keep &plan) const
{
    // Only screens ask for a picture (the cover's own, or a modal's, near the root): the walk
    // through all that is shown is made only when one does, not for each frame of a long list.
    const auto asks = [](const QGraphicsItem *item) {
        const auto *node = qobject_cast<const Node *>(item->toGraphicsObject());
        return node && (node->stagePicture() == Node::StagePicture::Kept ||
                        node->stagePicture() == Node::StagePicture::ChildrenLive);
    };
    bool asked = false;
    for (const QGraphicsItem *i = cover; i && !asked; i = i->parentItem())
        asked = asks(i);
    std::function<void(const QGraphicsItem *, int)> near = [&](const QGraphicsItem *item, int depth) {
        for (const QGraphicsItem *child : item->childItems()) {
            if (asked)
                return;
            if (!child->isVisible())
                continue;
            asked = asks(child);
            if (depth > 0)
                near(child, depth - 1);
        }
    };
    if (!asked)
        near(m_root, 4);
    if (!asked)
        return false;
    // The nodes painted from the cover on, in the order of painting. Live nodes are drawn over
    // the picture, so no kept node painted after one may touch it: such a live node is kept too.
    std::vector<const Node *> demoted;
    for (int round = 0; round < 8; ++round) {
        bool wanted = false;
        bool past = false;
        bool fails = false;
        struct Entry {
            Node *node;
            bool live;
        };
        std::vector<Entry> order;
        std::function<void(QGraphicsItem *, bool)> visit = [&](QGraphicsItem *item, bool childrenLive) {
            for (QGraphicsItem *child : item->childItems()) {
                if (fails)
                    return;
                if (!child->isVisible())
                    continue;
                auto *node = qobject_cast<Node *>(child->toGraphicsObject());
                // Painted in another order than the children's, or not ours.
                if (!node || node->zValue() < 0 || (node->flags() & QGraphicsItem::ItemStacksBehindParent)) {
                    fails = true;
                    return;
                }
                const Node::StagePicture how = node->stagePicture();
                if (how == Node::StagePicture::Kept || how == Node::StagePicture::ChildrenLive)
                    wanted = true;
                if (node == cover)
                    past = true;
                if (!past) {
                    // Beneath the cover: left out of the frame, all but the cover's ancestors.
                    if (node->isAncestorOf(cover)) {
                        if (drawsThroughPixmap(node)) {
                            fails = true;
                            return;
                        }
                        visit(node, false);
                    }
                    continue;
                }
                const bool live = (how == Node::StagePicture::Live || childrenLive) &&
                                  std::find(demoted.begin(), demoted.end(), node) == demoted.end();
                if (live) {
                    if (subtreeDrawsThroughPixmap(node)) {
                        fails = true;
                        return;
                    }
                    order.push_back({node, true});
                    continue;
                }
                if (drawsThroughPixmap(node) && !tintLeavesItselfOut(node)) {
                    fails = true;
                    return;
                }
                order.push_back({node, false});
                visit(node, how == Node::StagePicture::ChildrenLive);
            }
        };
        visit(m_root, false);
        if (fails || !wanted || !past)
            return false;
        // From the last painted back: a live node under a kept one painted after it is kept.
        std::vector<QRectF> keptAfter;
        bool again = false;
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (it->live) {
                const QRectF r = it->node->mapRectToScene(it->node->boundingRect() | it->node->childrenBoundingRect())
                                     .adjusted(-1, -1, 1, 1);
                if (std::any_of(keptAfter.begin(), keptAfter.end(), [&r](const QRectF &k) { return k.intersects(r); })) {
                    demoted.push_back(it->node);
                    again = true;
                }
            } else if (!it->node->drawsNothing()) {
                const QRectF r = it->node->sceneBoundingRect().adjusted(-1, -1, 1, 1);
                if (!r.isEmpty())
                    keptAfter.push_back(r);
            }
        }
        if (again)
            continue;
        std::vector<const QGraphicsItem *> holders;
        Digest digest;
        digest.add(m_size);
        for (const Entry &e : order) {
            digest.add(e.node);
            digest.add(e.live);
            if (e.live) {
                for (const QGraphicsItem *i = e.node->parentItem(); i; i = i->parentItem()) {
                    // Only a plain node's own drawing can be left out with its children painted.
                    if (qobject_cast<const Symbol *>(i->toGraphicsObject()) || qobject_cast<const Label *>(i->toGraphicsObject()) ||
                        qobject_cast<const Bitmap *>(i->toGraphicsObject()))
                        return false;
                    holders.push_back(i);
                }
                continue;
            }
            const QTransform t = e.node->sceneTransform();
            digest.add(e.node->drawingVersion());
            digest.add(t.m11());
            digest.add(t.m22());
            digest.add(t.dx());
            digest.add(t.dy());
            digest.add(e.node->effectiveOpacity());
            digest.add(e.node->boundingRect());
        }
        plan.digest = digest.value;
        for (const Entry &e : order) {
            if (e.live) {
                plan.live.push_back(e.node);
                continue;
            }
            plan.kept.push_back(e.node);
            plan.holdsLive.push_back(std::find(holders.begin(), holders.end(), e.node) != holders.end());
        }
        return true;
    }
    return false;
}

void Stage::keepLater()
{
    // Two frames alike in a row: what they show stays, the picture is made in the next idle
    // turn. Otherwise once the frames have stopped for a while.
    m_keepTimer.start(m_sameTwice ? 0 : 250);
}

bool Stage::keepPictureNow()
{
    m_keepTimer.stop();
    QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
    m_making = true;
    m_madeDigest = 0;
    {
        QPainter painter(&image);
        painter.setRenderHints(renderHints());
        render(&painter, QRectF(QPointF(0, 0), QSizeF(m_size)), QRect(QPoint(0, 0), m_size));
    }
    m_making = false;
    if (m_madeDigest == 0)
        return false;
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it->digest == m_madeDigest) {
            m_kept.erase(it);
            break;
        }
    }
    m_kept.insert(m_kept.begin(), Kept{m_madeDigest, std::move(image)});
    if (m_kept.size() > 2)
        m_kept.pop_back();
    return true;
}

void Stage::dropKeptPictures()
{
    m_kept.clear();
    m_keepTimer.stop();
}

std::vector<QRect> Stage::paintedInFront(const Node *cover, const QRectF &clip) const
{
    // Walked in the order of painting; a node lowered beneath its siblings or its parent, or
    // painted through an effect, translucent or turned, is left out with all it holds.
    std::vector<QRect> grounds;
    bool past = false;
    std::function<void(const QGraphicsItem *, const QRectF &, int)> visit = [&](const QGraphicsItem *item,
                                                                                const QRectF &within, int depth) {
        for (const QGraphicsItem *child : item->childItems()) {
            const auto *node = qobject_cast<const Node *>(child->toGraphicsObject());
            if (!node || !node->isVisible())
                continue;
            if (node == cover) {
                past = true;
                if (depth > 0)
                    visit(node, within, depth - 1);
                continue;
            }
            const QTransform t = node->sceneTransform();
            if (node->zValue() < 0 || (node->flags() & QGraphicsItem::ItemStacksBehindParent) ||
                node->graphicsEffect() || node->effectiveOpacity() < 1.0 || t.type() > QTransform::TxScale ||
                node->maskShape() == Node::MaskShape::Ellipse)
                continue;
            QRectF in = within;
            if (node->maskShape() == Node::MaskShape::Rect)
                in &= t.mapRect(node->maskRect());
            if (in.isEmpty())
                continue;
            if (past) {
                const QRectF ground = node->opaqueGround();
                if (!ground.isNull()) {
                    // Only the pixels it covers in full.
                    const QRectF seen = t.mapRect(ground) & in;
                    const QRect full(QPoint(int(std::ceil(seen.left())), int(std::ceil(seen.top()))),
                                     QPoint(int(std::floor(seen.right())) - 1, int(std::floor(seen.bottom())) - 1));
                    if (!seen.isEmpty() && !full.isEmpty())
                        grounds.push_back(full);
                }
            }
            if (depth > 0)
                visit(node, in, depth - 1);
        }
    };
    visit(m_root, clip, 10);
    // Grounds of one width, each beginning below the one before it, make a run; the gaps
    // between them are left to the cover.
    std::sort(grounds.begin(), grounds.end(), [](const QRect &a, const QRect &b) {
        return std::tuple(a.left(), a.right(), a.top()) < std::tuple(b.left(), b.right(), b.top());
    });
    std::vector<QRect> best;
    qint64 bestArea = 0;
    for (size_t i = 0; i < grounds.size();) {
        std::vector<QRect> run = {grounds[i]};
        qint64 area = qint64(grounds[i].width()) * grounds[i].height();
        for (++i; i < grounds.size() && grounds[i].left() == run.front().left() &&
                  grounds[i].right() == run.front().right();
             ++i) {
            if (grounds[i].top() <= run.back().bottom()) {
                // Overlapping: the two make one.
                if (grounds[i].bottom() > run.back().bottom()) {
                    area += qint64(grounds[i].width()) * (grounds[i].bottom() - run.back().bottom());
                    run.back().setBottom(grounds[i].bottom());
                }
                continue;
            }
            run.push_back(grounds[i]);
            area += qint64(grounds[i].width()) * grounds[i].height();
        }
        if (area > bestArea) {
            bestArea = area;
            best = std::move(run);
        }
    }
    return best;
}

void Stage::drawForeground(QPainter *painter, const QRectF &rect)
{
    uncover();
    QGraphicsView::drawForeground(painter, rect);
}

void Stage::uncover()
{
    for (const QPointer<Node> &node : m_covered) {
        if (node) {
            node->setCovered(false);
            node->setSubtreeCovered(false);
        }
    }
    m_covered.clear();
    if (m_banded)
        m_banded->setPaintedInFront({});
    m_banded = nullptr;
}

QImage Stage::grabImage()
{
    return grab().toImage();
}

void Stage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(mapToScene(event->position().toPoint()));
}

void Stage::mouseMoveEvent(QMouseEvent *event)
{
    move(mapToScene(event->position().toPoint()));
}

void Stage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        release(mapToScene(event->position().toPoint()));
}

void Stage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second tap is a tap like any other.
    mousePressEvent(event);
}

void Stage::keyPressEvent(QKeyEvent *event)
{
    key(event->key());
}

void Stage::wheelEvent(QWheelEvent *)
{
    // Scrolling is done by dragging, as on the phone.
}

} // namespace platform
