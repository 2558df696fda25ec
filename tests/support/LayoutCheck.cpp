/*
 * Finds texts and icons that spill out of their box, run off the screen or cover one another.
 * faults() notes the opaque boxes in painting order (Covers), then collect() walks the nodes and
 * keeps an Item for each text or icon that can be seen, with its row and its group. One pass holds
 * the items against their rows and the screen, a second compares pairs within a group, and the
 * allowed table drops the intended cases. verify() turns what is left into a test failure.
 * Rectangles are compared in scene coordinates.
 */
#include "LayoutCheck.h"

#include "component/ListRow.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

namespace LayoutCheck {

namespace {

// Anti-aliased edges and fractional layouts: a pixel either way is no spill.
constexpr double kSlack = 1.0;

// What one text or icon looks like at the moment of the check. It borrows its node pointers, so it
// is good only while the scene stays as it is. row is the box the item must stay in; group decides
// which other items it is compared with.
struct Item {
    const platform::Node *node;
    bool text;
    QRectF drawn;    // unclipped, scene
    QRectF shown;    // the part inside the masks over it and the screen
    bool offScreen;  // some of what no mask clips lies beyond the screen
    QRectF row;
    const platform::Node *group;
    QString rowName;
};

QString path(const platform::Node *node)
{
    QStringList names;
    // Unnamed nodes are skipped, so an icon_mc in an unnamed box under menu reads "menu/icon_mc",
    // and different nodes can share a path.
    for (const platform::Node *n = node; n; n = n->parentNode()) {
        if (!n->name().isEmpty())
            names.prepend(n->name());
    }
    return names.join(QLatin1Char('/'));
}

QString rect(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

QString describe(const Item &i)
{
    QString what = i.text ? QStringLiteral("text ") : QStringLiteral("icon ");
    what += path(i.node);
    if (i.text) {
        // The cast rests on i.text, which collect() sets only for a Label.
        QString t = static_cast<const platform::Label *>(i.node)->text();
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (t.size() > 40)
            t = t.left(40) + QStringLiteral("…");
        what += QStringLiteral(" \"%1\"").arg(t);
    }
    return what + QLatin1Char(' ') + rect(i.drawn);
}

bool matches(const QString &pattern, const QString &name)
{
    // Plain equality comes first, so a name with pattern signs in it still matches itself.
    // Otherwise the pattern must fit the whole name: "ring(_bg)?" takes ring and ring_bg but not
    // ring_2. An invalid pattern matches nothing more.
    if (pattern == name)
        return true;
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.isValid() && re.match(name).hasMatch();
}

// An entry without a partner excuses a node, by name or by path, from the row and screen checks.
// It does not excuse overlaps, as allowedPair() skips such entries.
bool allowedAlone(const QList<Allowed> &table, const platform::Node *node)
{
    for (const Allowed &a : table) {
        if (a.other.isEmpty() && (matches(a.node, node->name()) || matches(a.node, path(node))))
            return true;
    }
    return false;
}

bool allowedPair(const QList<Allowed> &table, const platform::Node *x, const platform::Node *y)
{
    for (const Allowed &a : table) {
        if (a.other.isEmpty())
            continue;
        // Tried both ways round, because the two nodes come in the order of the walk, not in that
        // of the table.
        if ((matches(a.node, x->name()) && matches(a.other, y->name())) ||
            (matches(a.node, y->name()) && matches(a.other, x->name())))
            return true;
    }
    return false;
}

bool shown(const platform::Node *node)
{
    // A node faded to 2 percent or less counts as not there.
    return node->isVisible() && node->effectiveOpacity() > 0.02;
}

// What the masks over the node leave of the screen.
QRectF clipOf(const platform::Node *node, const QRectF &screen)
{
    QRectF clip = screen;
    // Starts at the parent, so a node's own mask does not cut the node itself; nested masks narrow
    // the clip further at each step.
    for (const platform::Node *n = node->parentNode(); n; n = n->parentNode()) {
        if (n->maskShape() != platform::Node::MaskShape::None)
            clip = clip.intersected(n->mapRectToScene(n->maskRect()));
    }
    return clip;
}

bool inside(const QRectF &inner, const QRectF &outer)
{
    // With a box ending at 100, an item ending at 101 is inside and one ending at 101.5 is not.
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// Boxes of glyphs and icons are wider than their ink: boxes that touch are no overlap.
bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF both = a.intersected(b);
    // The shared area must be more than 2 units both ways: a strip 2 wide and 30 high is no
    // overlap, a patch 3 by 3 is.
    return both.width() > 2 * kSlack && both.height() > 2 * kSlack;
}

// The opaque boxes of the scene in painting order, for what lies wholly under a later one
// (a screen under the screen shown).
struct Covers {
    // Visible nodes get a number whether opaque or not, so that hidden() can place a text or icon
    // among the boxes.
    QHash<const QGraphicsItem *, int> order;
    QList<std::pair<int, QRectF>> boxes;

    // Parents paint before their children, children bottom to top.
    explicit Covers(const platform::Node *root) { walk(root); }
    void walk(const platform::Node *n)
    {
        if (!n->isVisible())
            return;
        // The size before the insert is the next free number: the root gets 0, its first child 1,
        // that child's child 2, the root's second child 3.
        const int i = int(order.size());
        order.insert(n, i);
        const QRectF ground = n->opaqueGround();
        // A ground that is even partly faded lets what lies below show through, so it covers
        // nothing. The huge rectangle stands for "no screen limit": only the masks cut the box.
        if (!ground.isNull() && n->effectiveOpacity() >= 1.0)
            boxes.append({i, n->mapRectToScene(ground).intersected(clipOf(n, QRectF(-1e7, -1e7, 2e7, 2e7)))});
        for (const platform::Node *child : n->children())
            walk(child);
    }
    [[nodiscard]] bool hidden(const platform::Node *node, const QRectF &shown) const
    {
        const int at = order.value(node, -1);
        for (const auto &[i, box] : boxes) {
            // An item numbered 5 can be hidden by a box numbered 9 but not by its own background
            // at 4. One box has to hold the whole seen part; two that cover it between them do not
            // count.
            if (i > at && box.contains(shown))
                return true;
        }
        return false;
    }
};

void collect(const platform::Node *node, const QRectF &screen, const Covers &covers, QList<Item> &out)
{
    // Ends the walk for the whole branch, while a text or icon that is recorded still has its
    // children visited.
    if (!shown(node))
        return;
    const auto *label = qobject_cast<const platform::Label *>(node);
    const bool icon = qobject_cast<const platform::Symbol *>(node) != nullptr;
    if ((label && !label->text().trimmed().isEmpty()) || icon) {
        const QRectF drawn = drawnRect(node);
        // Kept apart from the screen for the off-screen test. On a 960 high screen, a text
        // reaching down to 1000 in a list masked at 950 is merely scrolled; without that mask it
        // is off the screen.
        const QRectF masks = clipOf(node, QRectF(-1e7, -1e7, 2e7, 2e7));
        const QRectF clip = masks.intersected(screen);
        const QRectF part = drawn.intersected(clip);
        if (!drawn.isEmpty() && part.width() > kSlack && part.height() > kSlack && !covers.hidden(node, part)) {
            // The screen's edge holds texts; icons and their artwork may run off it by design.
            const bool off = label && !inside(drawn.intersected(masks), screen);
            Item i{node, label != nullptr, drawn, part, off, {}, nullptr, {}};
            const platform::Node *owner = nullptr;
            // The row is cut by the same clip as the item, so a row half scrolled under a mask
            // does not turn its text into a fault.
            i.row = rowOf(node, screen, &owner).intersected(clip);
            // Texts and icons of one list row are compared whatever boxes lie under them.
            i.group = owner ? owner : node->parentNode();
            for (const platform::Node *n = node->parentNode(); n; n = n->parentNode()) {
                if (qobject_cast<const ListRow *>(n)) {
                    i.group = n;
                    break;
                }
            }
            i.rowName = owner ? path(owner) : QStringLiteral("the screen");
            out.append(i);
        }
    }
    for (const platform::Node *child : node->children())
        collect(child, screen, covers, out);
}

} // namespace

const QList<Allowed> &allowed()
{
    // The entries here name pairs, so they excuse overlaps only; the third text gives the reason
    // and takes no part in the matching.
    static const QList<Allowed> table = {
        {QStringLiteral("ring(_bg)?"), QStringLiteral("ring_(title|count)_txt"),
         QStringLiteral("the dashboard writes each count and its title inside its ring")},
        {QStringLiteral("menu_(left|right)_bg"), QStringLiteral("(ajanda|bildirim)_txt"),
         QStringLiteral("the home screen's side tabs are the pale grounds of their titles")},
        {QStringLiteral("icon_mc"), QStringLiteral("count_txt"),
         QStringLiteral("a home tile's badge sits on its icon's corner")},
    };
    return table;
}

QRectF drawnRect(const platform::Node *node)
{
    if (const auto *label = qobject_cast<const platform::Label *>(node)) {
        if (label->text().trimmed().isEmpty())
            return {};
        // What the label paints, found in a picture of it at the scene's scale: the line boxes
        // hold the face's leading and blank lines, which draw nothing.
        const QTransform toScene = label->sceneTransform();
        // The two units on each side leave room for ink that reaches past the label's bounds.
        const QRectF box = toScene.mapRect(label->boundingRect()).adjusted(-2, -2, 2, 2);
        // Beyond 40 million square units the box itself is the answer, as a picture of it would
        // take over 160 MB.
        if (box.isEmpty() || box.width() * box.height() > 4e7)
            return box;
        QImage picture(int(std::ceil(box.width())), int(std::ceil(box.height())), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.translate(-box.topLeft());
            // Combined with the shift already set, so a point is first mapped to the scene and
            // then moved; the corner of the box lands on pixel 0,0.
            p.setTransform(toScene, true);
            const_cast<platform::Label *>(label)->paint(&p, nullptr, nullptr);
        }
        // Starting from the opposite ends, the first inked pixel sets all four values, and a right
        // still at -1 means no ink was found.
        int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
        for (int y = 0; y < picture.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                // Very faint pixels, up to 40 of 255, are not taken as ink.
                if (qAlpha(row[x]) > 40) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0)
            return {};
        // Both ends are inked pixels, hence the + 1: columns 3 to 12 make a width of 10.
        return QRectF(left, top, right - left + 1, bottom - top + 1).translated(box.topLeft());
    }
    return node->mapRectToScene(node->boundingRect());
}

namespace {

// The point that tells which box a node belongs to: an icon's middle; a text's first line
// where it starts (the end a right-aligned text starts from), as a text that does not fit
// spills from there.
QPointF anchorOf(const platform::Node *node)
{
    const QRectF drawn = drawnRect(node);
    const auto *label = qobject_cast<const platform::Label *>(node);
    if (!label)
        return drawn.center();
    // A text drawn at (20,100), 200 wide and 60 high, with a line of 24, has its anchor at
    // (32,112) when left-aligned: half a line in and half a line down.
    const double line = std::min(drawn.height(), label->ascent() + label->descent());
    const double y = drawn.top() + line / 2;
    switch (label->align()) {
    case platform::Label::Align::Left:
        return {drawn.left() + std::min(drawn.width(), line) / 2, y};
    case platform::Label::Align::Right:
        return {drawn.right() - std::min(drawn.width(), line) / 2, y};
    case platform::Label::Align::Center:
        break;
    }
    return {drawn.center().x(), y};
}

} // namespace

// Finds the smallest opaque box under the node's anchor among those painted before it. The screen,
// with a null owner, is the answer when no smaller one fits.
QRectF rowOf(const platform::Node *node, const QRectF &screen, const platform::Node **owner)
{
    const QPointF anchor = anchorOf(node);
    QRectF best = screen;
    const platform::Node *bestOwner = nullptr;
    const auto consider = [&](const platform::Node *n) {
        if (!shown(n))
            return;
        const QRectF ground = n->opaqueGround();
        if (ground.isNull())
            return;
        const QRectF box = n->mapRectToScene(ground);
        // With the anchor in a 540x80 row on a 500x600 panel, the row wins, 43200 against 300000.
        // The comparison is strict, so a ground as large as the screen does not become the owner,
        // and of two equal boxes the first one met stays.
        if (box.contains(anchor) && box.width() * box.height() < best.width() * best.height()) {
            best = box;
            bestOwner = n;
        }
    };
    // At each level up, only the siblings before the current node and then the parent are
    // considered, since later siblings paint over it. A sibling's own children are not looked
    // into.
    for (const platform::Node *cur = node; cur->parentNode(); cur = cur->parentNode()) {
        const platform::Node *parent = cur->parentNode();
        for (const platform::Node *sibling : parent->children()) {
            if (sibling == cur)
                break;
            consider(sibling);
        }
        consider(parent);
    }
    if (owner)
        *owner = bestOwner;
    return best;
}

QStringList faults(platform::Stage &stage, const QList<Allowed> &extra)
{
    const QList<Allowed> table = allowed() + extra;
    // The viewport is mapped back into scene units, so the check does not depend on the scale of
    // the view.
    const QRectF screen = stage.mapToScene(stage.viewport()->rect()).boundingRect();
    QList<Item> items;
    collect(stage.root(), screen, Covers(stage.root()), items);
    QStringList out;
    for (const Item &i : items) {
        if (allowedAlone(table, i.node))
            continue;
        // An item gives at most one line here: one that leaves its row is not reported as off the
        // screen as well. Only the seen part is held against the row, so a spill hidden by a mask
        // is no fault.
        if (!inside(i.shown, i.row))
            out.append(QStringLiteral("%1 outside its row %2 %3").arg(describe(i), i.rowName, rect(i.row)));
        else if (i.offScreen)
            out.append(QStringLiteral("%1 off the screen %2").arg(describe(i), rect(screen)));
    }
    for (qsizetype a = 0; a < items.size(); ++a) {
        for (qsizetype b = a + 1; b < items.size(); ++b) {
            const Item &x = items.at(a);
            const Item &y = items.at(b);
            // Starting b after a takes each pair once. Two icons may overlap, and items of
            // different groups are not compared, so a text that runs into the next row has to be
            // caught by the row check above.
            if ((!x.text && !y.text) || x.group != y.group || !overlap(x.shown, y.shown))
                continue;
            if (allowedPair(table, x.node, y.node))
                continue;
            out.append(QStringLiteral("%1 overlaps %2 in %3").arg(describe(x), describe(y), x.rowName));
        }
    }
    return out;
}

// Uses the shared table alone; a test with exceptions of its own calls faults() with them. The
// failure is reported at the file and line passed in, and qFail() records it without leaving the
// caller.
void verify(platform::Stage &stage, const QString &what, const char *file, int line)
{
    const QStringList found = faults(stage);
    if (found.isEmpty())
        return;
    const QString message = QStringLiteral("layout of %1:\n  %2").arg(what, found.join(QStringLiteral("\n  ")));
    QTest::qFail(qPrintable(message), file, line);
}

} // namespace LayoutCheck
