/*
 * Builds and rebuilds a list on top of ListLoaderBase, which holds the container, the rows and the
 * scroller. The list must be in the display tree before initialize(), since the container is made
 * only then.
 */
#include "ListLoader.h"

#include <QDebug>

ListLoader::ListLoader(double top, double bottom, RowFactory rowClass, int count, double scrollX, double scrollWidth,
                       int listSize)
    : ListLoaderBase(top, bottom, std::move(rowClass), count)
{
    scroll_x = scrollX;
    scroll_width = scrollWidth;
    list_size = std::max(1, listSize);
}

void ListLoader::initialize(int count, const QVariant &data, bool scroll)
{
    if (!hasContainer()) {
        qWarning() << "ListLoader: initialize before the list is in the display tree";
        return;
    }
    m_scroll = scroll;
    if (data.isValid())
        this->data = data;
    if (count != 0)
        list_length = count;

    replaceRows(0, list_length, this->data, list_size);
    // The old scroller has to go before remeasure(), which makes a new one with the current bounds
    // only when none is left.
    destroyScroller();
    // A list that does not scroll shows every row at once.
    fillRows(!m_scroll);
    if (m_scroll)
        remeasure();
    else
        drawStillBacking();
    setVisible(true);
}

void ListLoader::clear()
{
    if (container && list_mc)
        container->removeChild(list_mc);
    destroyScroller();
    // list_length is kept, so a later initialize() with count 0 builds as many rows as before, now
    // without data.
    data = QVariant();
    setVisible(false);
}

void ListLoader::updateHeight(double top, double bottom)
{
    titleBgHeight = top;
    titleBottomHeight = bottom;
}

bool ListLoader::scrollListMoving() const
{
    return scroller && scroller->isMoving;
}

void ListLoader::scrollListEndPosition()
{
    jumpToEnd();
}

void ListLoader::scrollListStartPosition()
{
    if (scroller)
        scroller->listeyiBasaGetir();
}

void ListLoader::scrolListGuncelle()
{
    remeasure();
}
