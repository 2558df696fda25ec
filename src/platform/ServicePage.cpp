/*
 * Decides whether an address is shown in the app or left to the system browser. acceptMainFrame
 * tests it with opensInApp against App::main_domain; a refused http or https address is opened
 * outside, while other schemes are just refused.
 */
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
    // Default ports are filled in on both sides, so a written 443 equals none.
    if (scheme == QLatin1String("https"))
        return url.port(443) == serviceRoot.port(443);
    if (scheme == QLatin1String("http")) {
        const QHostAddress address(url.host());
        // A host name does not parse as an address and so never counts as loopback by number;
        // localhost needs its own comparison.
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
    // False also when the browser was asked to open it: the view itself stays where it is.
    return false;
}

QString ServicePage::failurePage()
{
    return QStringLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>Sayfa yüklenemedi</title></head>"
                          "<body style=\"margin:0;padding:48px 24px;font-family:sans-serif;color:#4B4946;"
                          "text-align:center;background:#FFFFFF\"><p style=\"font-size:18px;line-height:1.5\">"
                          "Sayfa yüklenemedi. Lütfen bağlantınızı kontrol edip tekrar deneyiniz.</p></body></html>");
}

} // namespace platform
