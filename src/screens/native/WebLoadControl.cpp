#include "WebLoadControl.h"

#include "platform/WebView.h"

#include <QUrl>

WebLoadControl::WebLoadControl(const QString &name) : platform::Node(name) {}

WebLoadControl::~WebLoadControl() = default;

void WebLoadControl::create(const QRectF &rectangle, const QString &url)
{
    if (m_view)
        remove();
    m_view = platform::WebView::make();
    if (!m_view)
        return;
    m_url = url;
    m_rect = rectangle.toRect();
    m_view->setRect(m_rect);
    m_view->load(QUrl(url));
}

void WebLoadControl::show()
{
    if (m_view)
        m_view->setShown(true);
}

void WebLoadControl::hide()
{
    if (m_view)
        m_view->setShown(false);
}

void WebLoadControl::viewRefresh(const QRectF &rectangle)
{
    if (!m_view)
        return;
    m_rect = rectangle.toRect();
    m_view->setRect(m_rect);
}

void WebLoadControl::urlRefresh()
{
    if (m_view)
        m_view->load(QUrl(m_url));
}

void WebLoadControl::remove()
{
    m_url.clear();
    if (!m_view)
        return;
    m_view->reload();
    m_rect = QRect();
    m_view->setRect(m_rect);
    m_view.reset();
}
