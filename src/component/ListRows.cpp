#include "ListRows.h"

#include <algorithm>
#include <cmath>

ListRows::ListRows(Make make, int first, int count, int columns, double cellWidth, Added added)
    : m_make(std::move(make)), m_added(std::move(added)), m_first(first), m_count(std::max(0, count)),
      m_columns(std::max(1, columns)), m_cellWidth(cellWidth)
{
    m_slots.reserve(std::min(m_count, 4096));
}

ListRow *ListRows::row(int index) const
{
    const int k = index - m_first;
    if (k < 0 || k >= m_made)
        return nullptr;
    return m_slots[size_t(k)].row;
}

bool ListRows::realiseTo(double y)
{
    bool any = false;
    while (m_made < m_count && (m_made == 0 || m_nextY < y)) {
        realiseOne();
        any = true;
    }
    if (any && m_hasWindow)
        showWindow(m_windowTop, m_windowBottom);
    return any;
}

void ListRows::realiseAll()
{
    const bool any = m_made < m_count;
    while (m_made < m_count)
        realiseOne();
    if (any && m_hasWindow)
        showWindow(m_windowTop, m_windowBottom);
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

void ListRows::realiseOne()
{
    const int k = m_made;
    const int index = m_first + k;
    const size_t g = size_t(k / GROUP);
    if (g >= m_groups.size()) {
        auto *node = new platform::Node;
        addChild(node);
        m_groups.push_back({node, m_nextY, m_nextY, true});
    }
    // A row is measured among shown siblings: a hidden group would hide its drawing.
    showGroup(m_groups[g], true);

    Slot slot;
    slot.y = m_nextY;
    double height = 0;
    if (ListRow *row = m_make ? m_make(index) : nullptr) {
        row->setName(QStringLiteral("menu") + QString::number(index));
        row->setPos(m_col * m_cellWidth, m_nextY);
        row->initialize();
        // No bitmap cache: the display layer's cache holds only the row's own drawing, and
        // blitting it while the list moves costs more than drawing it (bench_lists).
        m_groups[g].node->addChild(row);
        slot.row = row;
        slot.rect = rectOf(row);
        height = row->height();
        if (m_added)
            m_added(row);
    }
    if (!std::isfinite(height))
        height = 0;

    Group &group = m_groups[g];
    group.top = std::min(group.top, slot.y);
    group.bottom = std::max(group.bottom, slot.y);
    if (!slot.rect.isNull()) {
        group.top = std::min(group.top, slot.rect.top());
        group.bottom = std::max(group.bottom, slot.rect.bottom());
        m_union = m_union.isNull() ? slot.rect : m_union.united(slot.rect);
    }
    m_slots.push_back(slot);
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

void ListRows::showWindow(double top, double bottom)
{
    m_hasWindow = true;
    m_windowTop = top;
    m_windowBottom = bottom;
    for (Group &group : m_groups)
        showGroup(group, group.bottom >= top && group.top <= bottom);
}

QRectF ListRows::rowsRect() const
{
    QRectF r = m_union;
    if (complete())
        return r;
    const double mean = m_lines > 0 ? m_nextY / m_lines : m_lastHeight;
    const double lines = std::ceil(double(m_count - m_made) / m_columns);
    const double tail = mean * lines;
    if (!(tail > 0))
        return r;
    const QRectF rest(r.isNull() ? 0.0 : r.left(), m_nextY, r.isNull() ? m_cellWidth : r.width(), tail);
    return r.isNull() ? rest : r.united(rest);
}

void ListRows::remeasure(ListRow *changed)
{
    for (size_t k = 0; k < m_slots.size(); ++k) {
        Slot &slot = m_slots[k];
        if (!slot.row)
            continue;
        Group &group = m_groups[k / GROUP];
        if (slot.row == changed && !group.shown) {
            showGroup(group, true);
            slot.rect = rectOf(slot.row);
            showGroup(group, false);
        } else if (group.shown) {
            slot.rect = rectOf(slot.row);
        }
    }
    recomputeExtents();
}

void ListRows::recomputeExtents()
{
    m_union = QRectF();
    for (size_t g = 0; g < m_groups.size(); ++g) {
        Group &group = m_groups[g];
        const size_t from = g * GROUP;
        const size_t to = std::min(m_slots.size(), from + GROUP);
        group.top = group.bottom = m_slots[from].y;
        for (size_t k = from; k < to; ++k) {
            const Slot &slot = m_slots[k];
            group.top = std::min(group.top, slot.y);
            group.bottom = std::max(group.bottom, slot.y);
            if (slot.rect.isNull())
                continue;
            group.top = std::min(group.top, slot.rect.top());
            group.bottom = std::max(group.bottom, slot.rect.bottom());
            m_union = m_union.isNull() ? slot.rect : m_union.united(slot.rect);
        }
    }
}
