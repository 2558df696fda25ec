#pragma once
// What ListLoader and PageListLoader share: the container that the scroller moves, the rows'
// holder that makes rows as they come into view, the re-measure with its transparent backing,
// and the routing of the rows' data messages.

#include "component/ListRow.h"
#include "component/ListRows.h"
#include "component/ScrollList.h"

#include <QPointer>
#include <memory>

class ListLoaderBase : public platform::Node {
    Q_OBJECT
public:
    ~ListLoaderBase() override;

    // Hides the list; rows, scroller and position stay.
    void disposeTemporarily();

protected:
    ListLoaderBase(double top, double bottom, RowFactory rowClass, int count);

    // Makes the empty container once the list is in the display tree.
    void onAddedToStage() override;

    // Drops the old rows and puts an empty holder for rows first .. first + count - 1 in the
    // container, placed at the top.
    void replaceRows(int first, int count, const QVariant &data, int columns);
    // Makes the rows that the view shows at first, or every row when the list will not scroll.
    void fillRows(bool all);
    void destroyScroller();
    // scrolListGuncelle: the backing, the content's height, and the scroller made or told.
    void remeasure();
    // The backing of a list that does not scroll.
    void drawStillBacking();
    // Moves the content so that its end is at the view's bottom.
    void jumpToEnd();
    void clickBtn(ListRow *row, const QString &text);
    [[nodiscard]] bool hasContainer() const { return container != nullptr; }

    double titleBgHeight;
    double titleBottomHeight;
    RowFactory list_clip;
    int list_length;
    double scroll_x = 0;
    double scroll_width = 0;
    int list_size = 1;
    QPointer<platform::Node> container;
    QPointer<ListRows> list_mc;
    QPointer<ScrollList> scroller;
    double m_contentHeight = 0;

private:
    // Draws the backing for a view top of p and returns the container's measured height.
    double drawBacking(double p);
    void setBacking(const QRectF &backing);
    [[nodiscard]] double initialViewHeight() const;
    // The content moved: make the rows that come into view and hide the groups far from it.
    void updateWindow();
    void refreshEstimate();

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    quint64 m_generation = 0;
    bool m_building = false;
    double m_measureP = 0;
    double m_viewTop = 0;
    double m_viewHeight = 0;
    QRectF m_backing;
};
