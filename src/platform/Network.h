#pragma once
// The app's one HTTP client. TLS errors are never ignored; every request gets the transport
// time-out of the settings.

#include <QNetworkRequest>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

class Network {
public:
    [[nodiscard]] static QNetworkAccessManager *manager();
    // A request with the app's time-out set (settings' timeout_ms).
    [[nodiscard]] static QNetworkRequest request(const QUrl &url);
    // A GET that goes out at most once: a connection that drops before the answer ends it
    // with an error, where the manager would silently send it again.
    [[nodiscard]] static QNetworkReply *getOnce(const QNetworkRequest &request);
};

} // namespace platform
