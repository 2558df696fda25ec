/*
 * Turns a page number into a range of row indices for the base loader, dropping the old scroller
 * before the rows are replaced, filled and measured, and showing the list last.
 */
#include "PageListLoader.h"

#include "settings/App.h"

#include <QDebug>
#include <algorithm>

PageListLoader::PageListLoader(double top, double bottom, RowFactory rowClass, int count, int pageLength)
    : ListLoaderBase(top, bottom, std::move(rowClass), count), page_length(std::max(1, pageLength))
{
}

void PageListLoader::initialize(int count, int page)
{
    if (!hasContainer()) {
        qWarning() << "PageListLoader: initialize before the list is in the display tree";
        return;
    }
    page_current = std::max(1, page);
    if (count != 0)
        list_length = count;

    destroyScroller();
    const qint64 first = qint64(page_length) * (page_current - 1);
    // Every row from the page's start is built where ios is set, which is every device.
    const qint64 end = App::ios ? qint64(list_length) : std::min<qint64>(list_length, first + page_length);
    // With pages of 50 and 120 entries, page 3 starts at 100 and gets 20 rows; page 4 would start
    // at 150, is clamped to 120 and gets none. The 64-bit product keeps a large page number from
    // overflowing before the clamp.
    const int start = int(std::min<qint64>(first, std::max(0, list_length)));
    replaceRows(start, int(std::max<qint64>(0, end - start)), QVariant(), 1);
    fillRows(false);
    remeasure();
    setVisible(true);
}

void PageListLoader::updateHeight(double top, double bottom)
{
    titleBgHeight = top;
    titleBottomHeight = bottom;
    destroyScroller();
}
