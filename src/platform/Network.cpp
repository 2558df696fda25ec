#include "Network.h"

#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace platform {

namespace {

// An empty body that cannot be rewound. The manager resends a request whose connection drops
// before the answer only when it can rewind the body, so with this one it ends the request with
// an error instead. Every action changes something on the service: it must not run twice.
class UnrewindableBody : public QIODevice {
public:
    explicit UnrewindableBody(QObject *parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }
    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return 0; }
    bool reset() override { return false; }
    bool seek(qint64 pos) override { return pos == 0 && QIODevice::pos() == 0 && QIODevice::seek(0); }

protected:
    qint64 readData(char *, qint64) override { return 0; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace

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

QNetworkReply *Network::getOnce(const QNetworkRequest &request)
{
    auto *body = new UnrewindableBody(nullptr);
    QNetworkReply *reply = manager()->sendCustomRequest(request, QByteArrayLiteral("GET"), body);
    body->setParent(reply);
    return reply;
}

} // namespace platform
