#pragma once
// The app's one HTTP client. TLS errors are never ignored; every request gets the transport
// time-out of the settings.

#include <QNetworkRequest>

class QNetworkAccessManager;

namespace platform {

class Network {
public:
    [[nodiscard]] static QNetworkAccessManager *manager();
    // A request with the app's time-out set (settings' timeout_ms).
    [[nodiscard]] static QNetworkRequest request(const QUrl &url);
};

} // namespace platform
