#pragma once
// Which pages the app's web views show: only pages of the chamber's service (https, or plain
// http on the loopback stand-in); every other address goes to the system browser. The engine's
// page (in the web engine's module) asks here, and also opens no pop-up windows and no local files.

#include <QString>
#include <QUrl>

namespace platform {

class ServicePage {
public:
    // True when the address is a page of the service at serviceRoot (same scheme, host and
    // port), over https, or over http when the service is on a loopback host.
    [[nodiscard]] static bool opensInApp(const QUrl &url, const QUrl &serviceRoot);

    // Whether a page's main frame goes to url; a web address off the service is handed to the
    // system browser instead.
    [[nodiscard]] static bool acceptMainFrame(const QUrl &url);

    // What a view shows where a service page failed to load: a page of the app's own, in
    // Turkish, that loads nothing and offers no reload.
    [[nodiscard]] static QString failurePage();
};

} // namespace platform
