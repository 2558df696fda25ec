#pragma once
// A look over the display tree of what the stage shows: every visible text lies inside its row
// (the nearest opaque box under it) and inside the screen, clear of the other texts and icons of
// that row; every icon and ring lies inside its row. The faults name the nodes and their scene
// rectangles, so a failing screenshot says what spilled where.

#include <QRectF>
#include <QString>
#include <QStringList>

namespace platform { class Stage; class Node; }

namespace LayoutCheck {

// A pair of nodes (by name, exact or a regular expression) drawn over each other on purpose,
// or a node allowed out of its row; `other` empty matches a node alone (containment).
struct Allowed {
    QString node;
    QString other;
    QString reason;
};

// The pairs and spills the app's screens have by design, each with its reason.
[[nodiscard]] const QList<Allowed> &allowed();

// The faults of what the stage shows, one line each; empty when the layout is sound.
[[nodiscard]] QStringList faults(platform::Stage &stage, const QList<Allowed> &extra = {});

// The rectangle a node draws, in scene coordinates: the ink of a label's text, a symbol's
// frame, a shape's bounds; null for what draws nothing.
[[nodiscard]] QRectF drawnRect(const platform::Node *node);

// The row of a node: the smallest opaque box under it (a sibling below it, an ancestor or an
// ancestor's sibling below it) holding the middle of an icon or the start of a text's first
// line, else the screen.
[[nodiscard]] QRectF rowOf(const platform::Node *node, const QRectF &screen, const platform::Node **owner = nullptr);

// Records a test failure listing the faults, when there are any; for the screenshot helpers,
// so that every screenshot the suite takes is also a layout check.
void verify(platform::Stage &stage, const QString &what, const char *file, int line);

} // namespace LayoutCheck
