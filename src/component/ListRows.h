#pragma once
// The rows of one build of a list (its rows' holder): made only as they come near the view,
// so that a list of thousands of rows builds and scrolls at the cost of the rows on screen.
// Rows are made in index order from the top and, once the list has jumped to its end, also
// upward from the end: the end is placed by the rows' estimated heights, and the rows between
// the two runs are made as the view reaches them. Rows sit in groups that are hidden as a
// whole away from the view, which keeps drawing and hit testing to a few groups.

#include "component/ListRow.h"

#include <QPointer>
#include <QRectF>
#include <deque>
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
    // Places the end by the estimate (once) and makes the lines from the end up until they
    // cover `height`; true when any row was made.
    bool realiseEnd(double height);
    // Makes the rows that the band from top to bottom needs, from the run nearer to it, and
    // moves the rows of the end to where the estimate now puts them. `shift` is how far the
    // content must move for what is seen from viewTop down to stay in place (0: nothing seen
    // moved). True when any row was made.
    bool realiseWindow(double top, double bottom, double viewTop, double &shift);
    [[nodiscard]] bool complete() const { return m_made >= m_tailFirst; }
    [[nodiscard]] int realisedCount() const { return m_made + (m_count - m_tailFirst); }
    [[nodiscard]] int firstIndex() const { return m_first; }
    [[nodiscard]] int count() const { return m_count; }
    // The row with that index, or nullptr when it is not made (yet) or gone.
    [[nodiscard]] ListRow *row(int index) const;

    // Shows the groups that touch the band from top to bottom and hides the others.
    void showWindow(double top, double bottom);

    // The rows' extent in this holder's frame: the rows made so far and the space of those
    // still to come, at the mean height of the lines made.
    [[nodiscard]] QRectF rowsRect() const;

    // A row changed its own height: read again the rows on screen and that row. Rows below are
    // not moved.
    void remeasure(ListRow *changed);

    static constexpr int GROUP = 32;

private:
    struct Slot {
        QPointer<ListRow> row;
        double y = 0;
        QRectF rect;  // in its run's frame; null when the row draws nothing
    };
    struct Group {
        platform::Node *node = nullptr;
        double top = 0;
        double bottom = 0;
        bool shown = true;
    };
    // The rows of the end live in their own frame (the end at 0, rows above it), placed in
    // this holder at m_tailY; moving the estimate moves that one node.
    struct Run {
        std::deque<Slot> cells;
        std::deque<Group> groups;
        int firstGroup = 0;
        QRectF united;
    };
    void realiseOne();
    bool realiseTailLine();
    Group &groupFor(Run &run, platform::Node *parent, int k, double y);
    // Moves the end to the estimate; returns by how much.
    double correctTail();
    [[nodiscard]] double mean() const;
    [[nodiscard]] double tailTop() const { return m_tailY + m_tailTop; }
    [[nodiscard]] int lineCount() const { return (m_count + m_columns - 1) / m_columns; }
    void showGroup(Group &group, bool shown);
    void showRun(Run &run, double top, double bottom);
    void remeasureRun(Run &run, int firstK, ListRow *changed);
    [[nodiscard]] static QRectF rectOf(ListRow *row);
    static void recomputeExtents(Run &run, int firstK);

    Make m_make;
    Added m_added;
    int m_first;
    int m_count;
    int m_columns;
    double m_cellWidth;

    // The run from the top: rows 0 .. m_made - 1, in this holder's frame.
    Run m_top;
    int m_made = 0;
    int m_col = 0;
    int m_lines = 0;
    double m_nextY = 0;
    double m_lastHeight = 0;

    // The run from the end: rows m_tailFirst .. m_count - 1 (none while m_tailFirst is m_count).
    Run m_tail;
    platform::Node *m_tailNode = nullptr;
    int m_tailFirst;
    int m_tailLines = 0;
    double m_tailY = 0;
    double m_tailTop = 0;

    bool m_hasWindow = false;
    double m_windowTop = 0;
    double m_windowBottom = 0;
};
