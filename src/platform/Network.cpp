/*
 * Sends HTTP requests through one shared manager and limits how long a reply may take and how far
 * it may read ahead. request() sets the time-out for a stalled transfer, while bound() acts on the
 * reply once it exists and limits its whole duration.
 */
#include "Network.h"

#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace platform {

namespace {

// An empty body that cannot be rewound. The manager resends a request whose connection drops
// before the answer only when it can rewind the body, so with this one it ends the request with
// an error instead. Every action changes something on the service: it must not run twice.
class UnrewindableBody : public QIODevice {
public:
    explicit UnrewindableBody(QObject *parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }
    // Qt buffers a sequential body of unknown length, and a buffered copy could be rewound.
    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return 0; }
    bool reset() override { return false; }
    // Seeking to 0 while still at 0 moves nothing, so it may succeed.
    bool seek(qint64 pos) override { return pos == 0 && QIODevice::pos() == 0 && QIODevice::seek(0); }

protected:
    qint64 readData(char *, qint64) override { return 0; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace

QNetworkAccessManager *Network::manager()
{
    static QNetworkAccessManager *nam = [] {
        // Owned by the application object, which must exist before the first call.
        auto *m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return m;
    }();
    return nam;
}

int Network::timeoutMs()
{
    const int timeout = SettingsFile::current().timeoutMs;
    return timeout > 0 ? timeout : 30000;
}

QNetworkRequest Network::request(const QUrl &url)
{
    QNetworkRequest r(url);
    r.setTransferTimeout(timeoutMs());
    return r;
}

void Network::bound(QNetworkReply *reply, qint64 deadlineMs)
{
    reply->setReadBufferSize(readBufferBytes);
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        if (reply->isFinished())
            return;
        // The query and user info can carry credentials, so they stay out of the log.
        qDebug().noquote() << "deadline passed:" << reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    // A timer takes an int: 3000000000 ms becomes INT_MAX, and 0 or less becomes timeoutMs().
    deadline->start(int(std::clamp<qint64>(deadlineMs > 0 ? deadlineMs : timeoutMs(), 1, INT_MAX)));
}

qint64 Network::uploadDeadlineMs(qint64 bytes)
{
    constexpr qint64 step = 256 * 1024;
    // Rounds up: 600000 bytes start 3 steps, so a 30000 ms time-out gives 90000 ms. An empty
    // upload still gets one step.
    return qint64(timeoutMs()) * std::max<qint64>(1, (bytes + step - 1) / step);
}

bool Network::isPage(const QNetworkReply *reply, QByteArrayView start)
{
    const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray().trimmed().toLower();
    if (type.startsWith("text/html") || type.startsWith("application/xhtml"))
        return true;
    // Skips a byte order mark, then white space, so "\n<html>" counts as a page and "{" does not.
    // An empty start is judged by its header alone.
    qsizetype i = 0;
    if (start.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < start.size() && QByteArrayView(" \t\n\v\f\r").contains(start[i]))
        ++i;
    return i < start.size() && start[i] == '<';
}

QNetworkReply *Network::getOnce(const QNetworkRequest &request)
{
    auto *body = new UnrewindableBody(nullptr);
    QNetworkReply *reply = manager()->sendCustomRequest(request, QByteArrayLiteral("GET"), body);
    // The body had no parent while the reply did not exist; now it lives exactly as long as the
    // reply that reads it.
    body->setParent(reply);
    bound(reply);
    return reply;
}

} // namespace platform
