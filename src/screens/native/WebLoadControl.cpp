/*
 * Holds at most one web view, made at once by create or after the next frame by createAfterFrame.
 * Both drop an earlier view or request first, then keep the address and rectangle in m_url and
 * m_rect. While a request waits, show, hide and viewRefresh only record what make applies later.
 */
#include "WebLoadControl.h"

#include "platform/AfterFrame.h"
#include "platform/WebView.h"

#include <QUrl>

WebLoadControl::WebLoadControl(const QString &name) : platform::Node(name) {}

WebLoadControl::~WebLoadControl() = default;

void WebLoadControl::create(const QRectF &rectangle, const QString &url)
{
    if (m_view || m_pending)
        remove();
    m_view = platform::WebView::make();
    if (!m_view)
        return;
    m_url = url;
    m_rect = rectangle.toRect();
    m_view->setRect(m_rect);
    m_view->load(QUrl(url));
}

void WebLoadControl::createAfterFrame(const QRectF &rectangle, const QString &url)
{
    if (m_view || m_pending)
        remove();
    m_url = url;
    m_rect = rectangle.toRect();
    m_pending = true;
    m_pendingShown = true;
    // Ties the callback to this request. After two calls in a row on a new control the first
    // callback holds 1 while m_request is 3, since remove adds one too, so only the second makes a
    // view.
    const int request = ++m_request;
    platform::afterNextFrame(this, [this, request] {
        if (m_pending && m_request == request)
            make();
    });
}

void WebLoadControl::make()
{
    m_pending = false;
    m_view = platform::WebView::make();
    if (!m_view) {
        // With no view made, url() goes back to "", so a screen that tests it chooses create again
        // and not show.
        m_url.clear();
        return;
    }
    m_view->setRect(m_rect);
    if (!m_pendingShown)
        m_view->setShown(false);
    m_view->load(QUrl(m_url));
}

void WebLoadControl::show()
{
    if (m_pending)
        m_pendingShown = true;
    if (m_view)
        m_view->setShown(true);
}

void WebLoadControl::hide()
{
    if (m_pending)
        m_pendingShown = false;
    if (m_view)
        m_view->setShown(false);
}

void WebLoadControl::viewRefresh(const QRectF &rectangle)
{
    if (!m_view && !m_pending)
        return;
    m_rect = rectangle.toRect();
    if (m_view)
        m_view->setRect(m_rect);
}

void WebLoadControl::urlRefresh()
{
    // A view still to be made loads the address anyway.
    if (m_view)
        m_view->load(QUrl(m_url));
}

void WebLoadControl::remove()
{
    m_url.clear();
    m_pending = false;
    ++m_request;
    if (!m_view)
        return;
    m_view->reload();
    m_rect = QRect();
    m_view->setRect(m_rect);
    m_view.reset();
}
