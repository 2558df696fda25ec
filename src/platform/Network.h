#pragma once
// The app's one HTTP client. TLS errors are never ignored; every request gets the transport
// time-out of the settings, as a deadline from its start, and a bounded read buffer.

#include <QByteArrayView>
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

    // The settings' time-out (30 s when none is set).
    [[nodiscard]] static int timeoutMs();
    // How far the network thread may read ahead of the app: without a bound it holds any answer
    // whole before the app can count it against a cap.
    static constexpr qint64 readBufferBytes = 1024 * 1024;
    // Bounds the reply's read buffer and gives it a deadline of deadlineMs from now (the settings'
    // time-out when 0): not finished by then, it is aborted and ends with an error. Each byte
    // restarts the transfer time-out, so a trickling answer would otherwise never end.
    static void bound(QNetworkReply *reply, qint64 deadlineMs = 0);
    // The deadline of an upload of that many bytes: the time-out for each started 256 KiB.
    [[nodiscard]] static qint64 uploadDeadlineMs(qint64 bytes);
    // An answer that is a web page (announced as HTML, or text that starts with "<"): an error
    // page of a proxy or a server, never a service answer.
    [[nodiscard]] static bool isPage(const QNetworkReply *reply, QByteArrayView start);
};

} // namespace platform
