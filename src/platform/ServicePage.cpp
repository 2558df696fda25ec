#include "ServicePage.h"

#include "AppLifecycle.h"
#include "settings/App.h"

#include <QHostAddress>

namespace platform {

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

bool ServicePage::acceptMainFrame(const QUrl &url)
{
    if (opensInApp(url, QUrl(App::main_domain)))
        return true;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        AppLifecycle::openUrl(url);
    return false;
}

} // namespace platform
