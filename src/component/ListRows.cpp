#include "ListRows.h"

#include <algorithm>
#include <cmath>

ListRows::ListRows(Make make, int first, int count, int columns, double cellWidth, Added added)
    : m_make(std::move(make)), m_added(std::move(added)), m_first(first), m_count(std::max(0, count)),
      m_columns(std::max(1, columns)), m_cellWidth(cellWidth), m_tailFirst(m_count)
{
}

ListRow *ListRows::row(int index) const
{
    const int k = index - m_first;
    if (k >= 0 && k < m_made)
        return m_top.cells[size_t(k)].row;
    if (k >= m_tailFirst && k < m_count)
        return m_tail.cells[size_t(k - m_tailFirst)].row;
    return nullptr;
}

bool ListRows::realiseTo(double y)
{
    bool any = false;
    while (!complete() && (m_made == 0 || m_nextY < y)) {
        realiseOne();
        any = true;
    }
    if (any && m_tailNode)
        correctTail();
    if (any && m_hasWindow)
        showWindow(m_windowTop, m_windowBottom);
    return any;
}

void ListRows::realiseAll()
{
    const bool any = !complete();
    while (!complete())
        realiseOne();
    if (any && m_tailNode)
        correctTail();
    if (any && m_hasWindow)
        showWindow(m_windowTop, m_windowBottom);
}

bool ListRows::realiseEnd(double height)
{
    if (complete())
        return false;
    if (!m_tailNode) {
        m_tailNode = new platform::Node;
        addChild(m_tailNode);
        // Where the estimate puts the end, as rowsRect() counted it so far.
        m_tailY = m_nextY + mean() * (lineCount() - m_lines);
        m_tailNode->setY(m_tailY);
    }
    bool any = false;
    while (!complete() && -m_tailTop < height) {
        if (!realiseTailLine()) {
            // Only the rest of a line begun from the top is left.
            while (!complete())
                realiseOne();
        }
        any = true;
    }
    if (any)
        correctTail();
    if (any && m_hasWindow)
        showWindow(m_windowTop, m_windowBottom);
    return any;
}

bool ListRows::realiseWindow(double top, double bottom, double viewTop, double &shift)
{
    shift = 0;
    if (!m_tailNode)
        return realiseTo(bottom);
    if (complete())
        return false;
    const double gapTop = m_nextY;
    const double gapBottom = tailTop();
    if ((m_made > 0 && bottom <= gapTop) || top >= gapBottom)
        return false;
    // The band touches the rows still to come: it reaches into them from the top run, or
    // from the end's, or lies among them nearer to one of the two.
    const bool fromTop = m_made == 0 || top <= gapTop || (bottom < gapBottom && top - gapTop <= gapBottom - bottom);
    bool any = false;
    if (fromTop) {
        while (!complete() && (m_made == 0 || m_nextY < bottom)) {
            realiseOne();
            any = true;
        }
    } else {
        while (!complete() && tailTop() > top) {
            if (!realiseTailLine()) {
                // The end's run met a line begun from the top: finish that line.
                while (!complete())
                    realiseOne();
            }
            any = true;
        }
    }
    // What is seen is the end's run when the view starts at or below its top: the end's rows
    // then stay where they are seen and the rows above move, out of view. Otherwise the end's
    // rows move, below the view.
    const bool seenInTail = viewTop >= tailTop();
    const double moved = any ? correctTail() : 0.0;
    if (seenInTail)
        shift = moved;
    return any;
}

double ListRows::mean() const
{
    const int lines = m_lines + m_tailLines;
    return lines > 0 ? (m_nextY - m_tailTop) / lines : m_lastHeight;
}

double ListRows::correctTail()
{
    if (!m_tailNode)
        return 0;
    // The space between the runs is that of the lines still to come at the mean height; none
    // once they are all made, so the two runs then meet exactly.
    const double wanted = complete() ? 0.0 : std::max(0.0, mean() * (m_tailFirst / m_columns - m_lines));
    const double delta = wanted - (tailTop() - m_nextY);
    if (!std::isfinite(delta) || std::abs(delta) < 1e-9)
        return 0;
    m_tailY += delta;
    m_tailNode->setY(m_tailY);
    return delta;
}

QRectF ListRows::rectOf(ListRow *row)
{
    const QRectF r = row->contentRect();
    return r.isNull() ? QRectF() : row->mapRectToParent(r);
}

void ListRows::showGroup(Group &group, bool shown)
{
    if (group.shown == shown)
        return;
    group.shown = shown;
    group.node->setVisible(shown);
}

ListRows::Group &ListRows::groupFor(Run &run, platform::Node *parent, int k, double y)
{
    const int g = k / GROUP;
    if (run.groups.empty())
        run.firstGroup = g;
    while (g < run.firstGroup) {
        run.groups.push_front({});
        --run.firstGroup;
    }
    while (g >= run.firstGroup + int(run.groups.size()))
        run.groups.push_back({});
    Group &group = run.groups[size_t(g - run.firstGroup)];
    if (!group.node) {
        group.node = new platform::Node;
        parent->addChild(group.node);
        group.top = group.bottom = y;
    }
    // A row is measured among shown siblings: a hidden group would hide its drawing.
    showGroup(group, true);
    return group;
}

void ListRows::realiseOne()
{
    const int k = m_made;
    const int index = m_first + k;
    Group &group = groupFor(m_top, this, k, m_nextY);

    Slot slot;
    slot.y = m_nextY;
    double height = 0;
    if (ListRow *row = m_make ? m_make(index) : nullptr) {
        row->setName(QStringLiteral("menu") + QString::number(index));
        row->setPos(m_col * m_cellWidth, m_nextY);
        row->initialize();
        // No bitmap cache: the display layer's cache holds only the row's own drawing, and
        // blitting it while the list moves costs more than drawing it (bench_lists).
        group.node->addChild(row);
        slot.row = row;
        slot.rect = rectOf(row);
        height = row->height();
        if (m_added)
            m_added(row);
    }
    if (!std::isfinite(height))
        height = 0;

    group.top = std::min(group.top, slot.y);
    group.bottom = std::max(group.bottom, slot.y);
    if (!slot.rect.isNull()) {
        group.top = std::min(group.top, slot.rect.top());
        group.bottom = std::max(group.bottom, slot.rect.bottom());
        m_top.united = m_top.united.isNull() ? slot.rect : m_top.united.united(slot.rect);
    }
    m_top.cells.push_back(slot);
    ++m_made;
    m_lastHeight = height;
    // After every columns-th row the next line starts lower by the height of the row that
    // closed the line.
    if (++m_col >= m_columns) {
        m_col = 0;
        m_nextY += height;
        ++m_lines;
    }
}

bool ListRows::realiseTailLine()
{
    const int from = ((m_tailFirst - 1) / m_columns) * m_columns;
    if (complete() || from < m_made)
        return false;
    const int n = m_tailFirst - from;
    std::vector<Slot> line(static_cast<size_t>(n));
    // Made in index order at the line's foot, then lifted by the height of the row that ends
    // the line, as the top run stacks them.
    for (int i = 0; i < n; ++i) {
        const int k = from + i;
        Group &group = groupFor(m_tail, m_tailNode, k, m_tailTop);
        ListRow *row = m_make ? m_make(m_first + k) : nullptr;
        if (!row)
            continue;
        row->setName(QStringLiteral("menu") + QString::number(m_first + k));
        row->setPos((k % m_columns) * m_cellWidth, m_tailTop);
        row->initialize();
        // Before the rows already in the group, which come later in the list.
        group.node->addChildAt(row, k - std::max(from, (k / GROUP) * GROUP));
        line[size_t(i)].row = row;
    }
    double height = 0;
    if (ListRow *last = line.back().row)
        height = last->height();
    if (!std::isfinite(height))
        height = 0;
    const double y = m_tailTop - height;
    for (int i = 0; i < n; ++i) {
        Slot &slot = line[size_t(i)];
        slot.y = y;
        Group &group = m_tail.groups[size_t((from + i) / GROUP - m_tail.firstGroup)];
        if (slot.row) {
            slot.row->setY(y);
            slot.rect = rectOf(slot.row);
        }
        group.top = std::min(group.top, y);
        group.bottom = std::max(group.bottom, y);
        if (!slot.rect.isNull()) {
            group.top = std::min(group.top, slot.rect.top());
            group.bottom = std::max(group.bottom, slot.rect.bottom());
            m_tail.united = m_tail.united.isNull() ? slot.rect : m_tail.united.united(slot.rect);
        }
    }
    for (int i = n - 1; i >= 0; --i)
        m_tail.cells.push_front(line[size_t(i)]);
    m_tailFirst = from;
    m_tailTop = y;
    ++m_tailLines;
    m_lastHeight = height;
    for (const Slot &slot : line) {
        if (slot.row && m_added)
            m_added(slot.row);
    }
    return true;
}

void ListRows::showRun(Run &run, double top, double bottom)
{
    for (Group &group : run.groups) {
        if (group.node)
            showGroup(group, group.bottom >= top && group.top <= bottom);
    }
}

void ListRows::showWindow(double top, double bottom)
{
    m_hasWindow = true;
    m_windowTop = top;
    m_windowBottom = bottom;
    showRun(m_top, top, bottom);
    showRun(m_tail, top - m_tailY, bottom - m_tailY);
}

QRectF ListRows::rowsRect() const
{
    QRectF r = m_top.united;
    if (!m_tail.united.isNull()) {
        const QRectF t = m_tail.united.translated(0, m_tailY);
        r = r.isNull() ? t : r.united(t);
    }
    if (complete())
        return r;
    // Rows still to come: down to the end where it has been placed, else at the mean height
    // of the lines made.
    const double lines = std::ceil(double(m_count - m_made) / m_columns);
    const double bottom = m_tailNode ? m_tailY : m_nextY + (m_lines > 0 ? m_nextY / m_lines : m_lastHeight) * lines;
    const double rest = bottom - m_nextY;
    if (!(rest > 0))
        return r;
    const QRectF space(r.isNull() ? 0.0 : r.left(), m_nextY, r.isNull() ? m_cellWidth : r.width(), rest);
    return r.isNull() ? space : r.united(space);
}

void ListRows::remeasureRun(Run &run, int firstK, ListRow *changed)
{
    for (size_t i = 0; i < run.cells.size(); ++i) {
        Slot &slot = run.cells[i];
        if (!slot.row)
            continue;
        Group &group = run.groups[size_t((firstK + int(i)) / GROUP - run.firstGroup)];
        if (slot.row == changed && !group.shown) {
            showGroup(group, true);
            slot.rect = rectOf(slot.row);
            showGroup(group, false);
        } else if (group.shown) {
            slot.rect = rectOf(slot.row);
        }
    }
    recomputeExtents(run, firstK);
}

void ListRows::remeasure(ListRow *changed)
{
    remeasureRun(m_top, 0, changed);
    remeasureRun(m_tail, m_tailFirst, changed);
}

void ListRows::recomputeExtents(Run &run, int firstK)
{
    run.united = QRectF();
    const int end = firstK + int(run.cells.size());
    for (size_t gi = 0; gi < run.groups.size(); ++gi) {
        Group &group = run.groups[gi];
        const int g = run.firstGroup + int(gi);
        const int from = std::max(firstK, g * GROUP);
        const int to = std::min(end, (g + 1) * GROUP);
        if (!group.node || from >= to)
            continue;
        group.top = group.bottom = run.cells[size_t(from - firstK)].y;
        for (int k = from; k < to; ++k) {
            const Slot &slot = run.cells[size_t(k - firstK)];
            group.top = std::min(group.top, slot.y);
            group.bottom = std::max(group.bottom, slot.y);
            if (slot.rect.isNull())
                continue;
            group.top = std::min(group.top, slot.rect.top());
            group.bottom = std::max(group.bottom, slot.rect.bottom());
            run.united = run.united.isNull() ? slot.rect : run.united.united(slot.rect);
        }
    }
}
