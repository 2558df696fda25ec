#pragma once
// The rows of one build of a list (its rows' holder): made in index order only as they come
// near the view, so that a list of thousands of rows builds and scrolls at the cost of the
// rows on screen. Rows sit in groups that are hidden as a whole away from the view, which
// keeps drawing and hit testing to a few groups.

#include "component/ListRow.h"

#include <QPointer>
#include <QRectF>
#include <functional>
#include <vector>

class ListRows : public platform::Node {
    Q_OBJECT
public:
    using Make = std::function<ListRow *(int index)>;
    using Added = std::function<void(ListRow *)>;

    // Rows first .. first + count - 1, in `columns` cells of cellWidth; `added` runs for each
    // row right after it has been added and measured.
    ListRows(Make make, int first, int count, int columns, double cellWidth, Added added);

    // Makes rows in order until the next one would start at or below y (at least one row);
    // true when any was made.
    bool realiseTo(double y);
    void realiseAll();
    [[nodiscard]] bool complete() const { return m_made >= m_count; }
    [[nodiscard]] int realisedCount() const { return m_made; }
    [[nodiscard]] int firstIndex() const { return m_first; }
    [[nodiscard]] int count() const { return m_count; }
    // The row with that index, or nullptr when it is not made (yet) or gone.
    [[nodiscard]] ListRow *row(int index) const;

    // Shows the groups that touch the band from top to bottom and hides the others.
    void showWindow(double top, double bottom);

    // The rows' extent in this holder's frame: the rows made so far and, below them, the rows
    // still to come at the mean height of the lines made.
    [[nodiscard]] QRectF rowsRect() const;

    // A row changed its own height: read again the rows on screen and that row. Rows below are
    // not moved.
    void remeasure(ListRow *changed);

    static constexpr int GROUP = 32;

private:
    struct Slot {
        QPointer<ListRow> row;
        double y = 0;
        QRectF rect;  // in this holder's frame; null when the row draws nothing
    };
    struct Group {
        platform::Node *node = nullptr;
        double top = 0;
        double bottom = 0;
        bool shown = true;
    };
    void realiseOne();
    void showGroup(Group &group, bool shown);
    [[nodiscard]] static QRectF rectOf(ListRow *row);
    void recomputeExtents();

    Make m_make;
    Added m_added;
    int m_first;
    int m_count;
    int m_columns;
    double m_cellWidth;

    std::vector<Slot> m_slots;
    std::vector<Group> m_groups;
    int m_made = 0;
    int m_col = 0;
    int m_lines = 0;
    double m_nextY = 0;
    double m_lastHeight = 0;
    QRectF m_union;
    bool m_hasWindow = false;
    double m_windowTop = 0;
    double m_windowBottom = 0;
};
