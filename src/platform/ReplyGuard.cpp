/*
 * Judges a reply's redirects and gathers its body under a byte limit. verifyRedirects has to be
 * applied before the request is sent; Qt then holds each redirect until watchRedirects emits
 * redirectAllowed or aborts.
 */
#include "ReplyGuard.h"

#include "settings/SettingsFile.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

namespace platform {

void ReplyGuard::verifyRedirects(QNetworkRequest &request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
}

bool ReplyGuard::redirectAllowed(const QUrl &asked, const QUrl &target, Hosts hosts)
{
    const QUrl resolved = asked.resolved(target);
    if (!resolved.isValid() || !SettingsFile::isAcceptableHost(resolved.toString(QUrl::RemoveQuery)))
        return false;
    if (hosts == Hosts::Any)
        return true;
    // The same origin: another port of the host may be another program.
    const auto port = [](const QUrl &u) {
        // A port left out counts as the scheme's default, so https without a port matches https on
        // 443.
        return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return resolved.scheme().compare(asked.scheme(), Qt::CaseInsensitive) == 0 &&
           resolved.host().compare(asked.host(), Qt::CaseInsensitive) == 0 && port(resolved) == port(asked);
}

void ReplyGuard::watchRedirects(QNetworkReply *reply, Hosts hosts)
{
    // Copied now, because the reply's own url changes as redirects are followed.
    const QUrl asked = reply->url();
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, asked, hosts](const QUrl &target) {
        if (redirectAllowed(asked, target, hosts)) {
            emit reply->redirectAllowed();
            return;
        }
        qDebug().noquote() << "refused redirect to" << target.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        reply->abort();
    });
}

bool ReplyGuard::takeAvailable(QNetworkReply *reply, QByteArray &body, qint64 maxBytes)
{
    const qint64 ready = reply->bytesAvailable();
    if (ready <= 0)
        return true;
    if (body.size() + ready > maxBytes)
        return false;
    // With capacity 100, 90 bytes held, 20 ready and a cap of 150, doubling asks for 200 and the
    // cap cuts it to 150.
    const qsizetype before = body.size();
    // Grown by doubling: growing by each piece would copy the answer again for every piece.
    if (body.capacity() < before + ready)
        body.reserve(std::min<qint64>(std::max<qint64>(before + ready, 2 * qint64(body.capacity())), maxBytes));
    body.resize(before + ready);
    const qint64 got = reply->read(body.data() + before, ready);
    // read() may give fewer bytes than asked, or -1 on error; the body is cut back to what really
    // came.
    body.resize(before + std::max<qint64>(got, 0));
    return true;
}

} // namespace platform
