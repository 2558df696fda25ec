#include "ServicePage.h"

#include "AppLifecycle.h"
#include "settings/App.h"

#include <QHostAddress>
#include <QWebEngineSettings>

namespace platform {

ServicePage::ServicePage(QObject *parent) : QWebEnginePage(parent)
{
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
}

bool ServicePage::opensInApp(const QUrl &url, const QUrl &serviceRoot)
{
    if (!url.isValid() || !serviceRoot.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != serviceRoot.scheme().toLower() || url.host() != serviceRoot.host())
        return false;
    if (scheme == QLatin1String("https"))
        return url.port(443) == serviceRoot.port(443);
    if (scheme == QLatin1String("http")) {
        const QHostAddress address(url.host());
        const bool loopback = url.host() == QLatin1String("localhost") || address.isLoopback();
        return loopback && url.port(80) == serviceRoot.port(80);
    }
    return false;
}

bool ServicePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type);
    // Frames inside a service page are that page's own business.
    if (!isMainFrame || opensInApp(url, QUrl(App::main_domain)))
        return true;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        AppLifecycle::openUrl(url);
    return false;
}

QWebEnginePage *ServicePage::createWindow(WebWindowType type)
{
    Q_UNUSED(type);
    return nullptr;
}

} // namespace platform
