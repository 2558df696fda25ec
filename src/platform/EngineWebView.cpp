#include "EngineWebView.h"

#include "ServicePage.h"

#include <QWebEngineView>

namespace platform {

EngineWebView::EngineWebView(QWidget *stageViewport) : m_view(new QWebEngineView(stageViewport))
{
    m_view->setPage(new ServicePage(m_view));
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->show();
}

EngineWebView::~EngineWebView()
{
    // The engine may still be delivering events for this view; let it finish first.
    if (m_view) {
        m_view->hide();
        m_view->deleteLater();
    }
}

void EngineWebView::setRect(const QRect &rect)
{
    if (m_view)
        m_view->setGeometry(rect);
}

void EngineWebView::load(const QUrl &url)
{
    if (m_view)
        m_view->load(url);
}

void EngineWebView::reload()
{
    if (m_view)
        m_view->reload();
}

void EngineWebView::setShown(bool shown)
{
    if (m_view) {
        m_view->setVisible(shown);
        if (shown)
            m_view->raise();
    }
}

} // namespace platform
