#include "Network.h"

#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace platform {

QNetworkAccessManager *Network::manager()
{
    static QNetworkAccessManager *nam = [] {
        auto *m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return m;
    }();
    return nam;
}

QNetworkRequest Network::request(const QUrl &url)
{
    QNetworkRequest r(url);
    const int timeout = SettingsFile::current().timeoutMs;
    r.setTransferTimeout(timeout > 0 ? timeout : 30000);
    return r;
}

} // namespace platform
