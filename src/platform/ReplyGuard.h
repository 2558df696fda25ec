#pragma once
// What every answer from outside is held to while it arrives: its redirects go only where the
// first address could have gone, and its body is counted as it comes, so an answer without a
// length (closed by the peer, or chunked) cannot grow past a cap.

#include <QByteArray>
#include <QtGlobal>

class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace platform {

class ReplyGuard {
public:
    enum class Hosts {
        Same, // the service: a redirect to another scheme, host or port is refused
        Any,  // pictures: any host that passes the address rule
    };

    // Makes the request wait for watchRedirects' verdict on each redirect.
    static void verifyRedirects(QNetworkRequest &request);
    // Lets a redirect through when its target is https (or http to a loopback host) and, for
    // Hosts::Same, on the scheme, host and port first asked; otherwise aborts the reply (an
    // error at its end).
    static void watchRedirects(QNetworkReply *reply, Hosts hosts);
    [[nodiscard]] static bool redirectAllowed(const QUrl &asked, const QUrl &target, Hosts hosts);

    // Appends what the reply has ready to body. False, with body left as it was, when that
    // would take body past maxBytes.
    [[nodiscard]] static bool takeAvailable(QNetworkReply *reply, QByteArray &body, qint64 maxBytes);
};

} // namespace platform
