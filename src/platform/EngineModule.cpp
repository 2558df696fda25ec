// The web engine's module: the engine's view and its page, behind the plain functions of
// EngineModule.h. Built apart from the app's code and loaded by it on first use.

#include "EngineModule.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QWebEnginePage>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace QtWebEngineCore {
// The engine's own start-up step, which it runs as the app is made when it is linked in: it
// makes the GL context that the engine's views share, where the app made none.
void initialize();
} // namespace QtWebEngineCore

namespace {

// What the engine does for itself when it is loaded before the app exists; here the app
// exists already.
void startEngine()
{
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGLRhi)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    if (!QOpenGLContext::globalShareContext())
        QtWebEngineCore::initialize();
}

// The chromium code of a load given up by the page itself (a navigation turned away, a stop).
constexpr int kAborted = -3;

class EnginePage : public QWebEnginePage {
public:
    EnginePage(bool (*acceptMainFrame)(const QUrl &), QString (*failurePage)(), QObject *parent)
        : QWebEnginePage(parent), m_acceptMainFrame(acceptMainFrame), m_failurePage(failurePage)
    {
        QWebEngineSettings *s = settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) { loaded(info); });
    }

    // Whether a finished load is one the staff member must not see: no answer at all, or the
    // service's error status (whose body, and the engine's own error page, are in English and
    // offer a reload that would send a changing page again).
    static bool failed(const QWebEngineLoadingInfo &info)
    {
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            return info.errorCode() != kAborted;
        return info.status() == QWebEngineLoadingInfo::LoadSucceededStatus &&
               info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain && info.errorCode() >= 400;
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type);
        if (isMainFrame && m_showingFailure && url.scheme() == QLatin1String("data")) {
            m_showingFailure = false;
            return true;
        }
        // Frames inside a service page are that page's own business.
        return !isMainFrame || (m_acceptMainFrame && m_acceptMainFrame(url));
    }

    QWebEnginePage *createWindow(WebWindowType type) override
    {
        Q_UNUSED(type);
        return nullptr;
    }

private:
    void loaded(const QWebEngineLoadingInfo &info)
    {
        if (!m_failurePage || info.url().scheme() == QLatin1String("data") || !failed(info))
            return;
        m_showingFailure = true;
        setHtml(m_failurePage());
    }

    bool (*m_acceptMainFrame)(const QUrl &);
    QString (*m_failurePage)();
    // The app's own failure page is on its way in; only it passes the main frame's check.
    bool m_showingFailure = false;
};

QWidget *makeView(QWidget *parent, bool (*acceptMainFrame)(const QUrl &), QString (*failurePage)())
{
    auto *view = new QWebEngineView(parent);
    view->setPage(new EnginePage(acceptMainFrame, failurePage, view));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->show();
    return view;
}

void load(QWidget *view, const QUrl &url)
{
    static_cast<QWebEngineView *>(view)->load(url);
}

void reload(QWidget *view)
{
    static_cast<QWebEngineView *>(view)->reload();
}

constexpr platform::engine::Api API{makeView, load, reload};

} // namespace

extern "C" Q_DECL_EXPORT const platform::engine::Api *staffapp_engine_api(int version)
{
    if (version != platform::engine::VERSION)
        return nullptr;
    static const bool started = (startEngine(), true);
    Q_UNUSED(started);
    return &API;
}
