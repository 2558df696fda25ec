#pragma once
// The page of the app's web views: it shows only pages of the chamber's service (https, or
// plain http on the loopback stand-in) and hands every other address to the system browser.
// No pop-up windows, no access to local files.

#include <QWebEnginePage>

namespace platform {

class ServicePage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit ServicePage(QObject *parent = nullptr);

    // True when the address is a page of the service at serviceRoot (same scheme, host and
    // port), over https, or over http when the service is on a loopback host.
    [[nodiscard]] static bool opensInApp(const QUrl &url, const QUrl &serviceRoot);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
};

} // namespace platform
