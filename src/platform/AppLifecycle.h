#pragma once
// The application's life: activation and deactivation, quitting, and opening an address in
// another app (browser, dialer, mail). Tests replace quitting and opening to see them.

#include <QObject>
#include <QUrl>
#include <functional>

namespace platform {

class AppLifecycle : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static AppLifecycle *instance();
    static void quit();
    static void openUrl(const QUrl &url);
    // For tests: what quit and openUrl do instead; empty restores the platform's.
    static void setQuitHandler(std::function<void()> handler);
    static void setOpenUrlHandler(std::function<void(const QUrl &)> handler);

signals:
    void activated();
    void deactivated();
};

} // namespace platform
