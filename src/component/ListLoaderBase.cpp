#include "ListLoaderBase.h"

#include "settings/App.h"

#include <QColor>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using platform::Node;

ListLoaderBase::ListLoaderBase(double top, double bottom, RowFactory rowClass, int count)
    : titleBgHeight(top), titleBottomHeight(bottom), list_clip(std::move(rowClass)), list_length(count)
{
}

ListLoaderBase::~ListLoaderBase()
{
    // Rows go after this body; whatever they send on their way out finds the list gone.
    *m_alive = false;
}

void ListLoaderBase::onAddedToStage()
{
    if (container)
        return;
    auto *c = new Node(QStringLiteral("container"));
    c->setY(0);
    // The backing answers presses in the empty space below a short list.
    c->setTapsEnabled(true);
    addChild(c);
    container = c;
    connect(c, &QGraphicsObject::yChanged, this, &ListLoaderBase::updateWindow);
}

void ListLoaderBase::disposeTemporarily()
{
    setVisible(false);
}

void ListLoaderBase::replaceRows(int first, int count, const QVariant &data, int columns)
{
    m_building = true;
    container->setY(titleBgHeight);
    if (list_mc)
        container->removeChild(list_mc);
    // Rows of earlier builds are never used again, whatever they still send.
    const quint64 generation = ++m_generation;
    auto alive = m_alive;
    auto added = [this, alive, generation](ListRow *row) {
        QPointer<ListRow> weak(row);
        row->addEventListener(ListRow::DATA, [this, alive, generation, weak](platform::Event &event) {
            auto *message = dynamic_cast<platform::DataEvent *>(&event);
            if (!*alive || !message || !weak || generation != m_generation)
                return;
            clickBtn(weak, message->data);
        });
    };
    const RowFactory make = list_clip;
    auto *holder = new ListRows([make, data](int index) { return make ? make(index, data) : nullptr; }, first, count,
                                columns, App::width / std::max(1, columns), added);
    container->addChild(holder);
    list_mc = holder;
    container->setName(QStringLiteral("container_mc"));
    container->setVisible(true);
    m_building = false;
}

double ListLoaderBase::initialViewHeight() const
{
    return App::height - (titleBgHeight + titleBottomHeight);
}

void ListLoaderBase::fillRows(bool all)
{
    if (!list_mc)
        return;
    // Rows measure their drawing only in a shown list.
    setVisible(true);
    m_building = true;
    if (all) {
        list_mc->realiseAll();
    } else {
        const double view = std::max(0.0, initialViewHeight());
        list_mc->realiseTo(view * 1.5);
    }
    m_building = false;
}

void ListLoaderBase::destroyScroller()
{
    if (!scroller)
        return;
    scroller->destroy();
    removeChild(scroller);
    scroller = nullptr;
}

double ListLoaderBase::drawBacking(double p)
{
    const QRectF rows = list_mc ? list_mc->rowsRect().translated(list_mc->pos()) : QRectF();
    const double rowsHeight = rows.height();
    // The top counts twice here, not top plus bottom: where the space below the view is larger
    // than the space above, a short list scrolls up by the difference.
    double h = rowsHeight < App::height - (p + titleBottomHeight) ? App::height - (p + titleBgHeight) : rowsHeight;
    if (!std::isfinite(h) || h < 0)
        h = 0;
    const QRectF backing(scroll_x, 0, App::width - scroll_width, h);
    setBacking(backing);
    return (rows.isNull() ? backing : rows.united(backing)).height();
}

void ListLoaderBase::setBacking(const QRectF &backing)
{
    // Redrawing marks the whole container for repaint; skip it when nothing changed.
    if (backing == m_backing && container->hasGraphics())
        return;
    m_backing = backing;
    container->clearGraphics();
    QPainterPath path;
    path.addRect(backing);
    container->addShape(path, QColor(0, 0, 0, 0));
}

void ListLoaderBase::remeasure()
{
    if (!container)
        return;
    const double p = container->y();
    m_measureP = p;
    m_contentHeight = drawBacking(p);
    if (scroller) {
        scroller->listeyiGuncelle(container, false, m_contentHeight);
    } else {
        m_viewTop = p;
        m_viewHeight = App::height - (p + titleBottomHeight);
        auto *s = new ScrollList(container, App::width - scroll_width, m_viewHeight, scroll_x, p, 0, 0x999999, 0x0066FF,
                                 50, m_contentHeight);
        s->setName(QStringLiteral("scrollList"));
        s->setY(p);
        addChild(s);
        scroller = s;
    }
    updateWindow();
}

void ListLoaderBase::drawStillBacking()
{
    if (!container)
        return;
    const QRectF rows = list_mc ? list_mc->rowsRect().translated(list_mc->pos()) : QRectF();
    const double view = initialViewHeight();
    const double margin = 40 * App::scale;
    double h = rows.height() < view ? view - margin : rows.height() + margin;
    if (!std::isfinite(h) || h < 0)
        h = 0;
    const QRectF backing(scroll_x, 0, App::width - scroll_width, h);
    setBacking(backing);
    m_contentHeight = (rows.isNull() ? backing : rows.united(backing)).height();
}

void ListLoaderBase::updateWindow()
{
    if (m_building || !list_mc || !scroller || !container)
        return;
    double top = m_viewTop - container->y();
    const double margin = std::max(0.0, m_viewHeight) / 2;
    const QPointer<ListRows> rows = list_mc;
    const QPointer<ScrollList> list = scroller;
    m_building = true;
    double shift = 0;
    const bool grew = rows->realiseWindow(top - margin, top + m_viewHeight + margin, top, shift);
    // The rows in view stay where they are seen while the estimate above them changes.
    if (shift != 0 && rows == list_mc && list == scroller)
        scroller->shiftContent(-shift);
    m_building = false;
    // A row made here may have rebuilt the list.
    if (rows != list_mc || !scroller)
        return;
    top = m_viewTop - container->y();
    rows->showWindow(top - margin, top + m_viewHeight + margin);
    if (grew || shift != 0)
        refreshEstimate();
}

void ListLoaderBase::jumpToEnd()
{
    if (!scroller)
        return;
    // Only the rows near the end are made, placed by the estimated heights of those above;
    // these come as the list scrolls up to them.
    if (list_mc && !list_mc->complete()) {
        m_building = true;
        list_mc->realiseEnd(std::max(0.0, m_viewHeight) * 1.5);
        m_building = false;
        if (!scroller)
            return;
        remeasure();
    }
    if (scroller)
        scroller->listeyiSonaGetir();
}

void ListLoaderBase::refreshEstimate()
{
    // The rows not made yet count at the mean height of those made; as more are made the
    // content's height may change, and the scroller hears of it without anything else.
    const double h = drawBacking(m_measureP);
    if (h == m_contentHeight)
        return;
    m_contentHeight = h;
    if (scroller)
        scroller->setContentHeight(h);
}

void ListLoaderBase::clickBtn(ListRow *row, const QString &text)
{
    // Whatever a row says while the finger drags the list is dropped, not delayed.
    if (scroller && scroller->isMoving)
        return;
    if (text == ListRow::REFRESH) {
        if (list_mc)
            list_mc->remeasure(row);
        remeasure();
    } else if (text == ListRow::CLICK) {
        row->thisClick();
    } else {
        platform::DataEvent forward(ListRow::DATA, text);
        dispatchEvent(forward);
    }
}
