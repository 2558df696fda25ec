/*
 * Passes the web view's calls on to a widget made by the engine module, through that module's
 * function table. The table comes from api(). The widget is held weakly, so calls after its
 * destruction do nothing.
 */
#include "EngineWebView.h"

#include "EngineModule.h"
#include "Module.h"
#include "ServicePage.h"

namespace platform {

namespace engine {

const Api *api()
{
    // Settled by the first call: a nullptr is kept too, so a failed load is not tried again.
    static const Api *const loaded = Module::api<Api>("staffapp_webengine", ENTRY_NAME, VERSION);
    return loaded;
}

} // namespace engine

// Only a reference to api is kept, so the table must outlive this object.
EngineWebView::EngineWebView(QWidget *stageViewport, const engine::Api &api)
    : m_api(api), m_view(api.makeView(stageViewport, &ServicePage::acceptMainFrame, &ServicePage::failurePage))
{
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
        m_api.load(m_view, url);
}

void EngineWebView::reload()
{
    if (m_view)
        m_api.reload(m_view);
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
