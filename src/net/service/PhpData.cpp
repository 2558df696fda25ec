#include "PhpData.h"

#include "crypto/PhpCrypto.h"
#include "crypto/SecretKeys.h"
#include "data/User_db.h"
#include "platform/Clock.h"
#include "platform/Network.h"
#include "settings/SettingsFile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kDo = QStringLiteral("do");
// Far above the largest list answer; a body beyond it is a fault, not something to hold.
constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;

// Puts a variable into the query list; a key given again replaces the earlier value.
void put(RequestPairs &vars, const QString &key, const QString &value)
{
    for (auto &v : vars) {
        if (v.first == key) {
            v.second = value;
            return;
        }
    }
    vars.append({key, value});
}

// Every key and value percent-encoded as UTF-8: the scrambler leaves "&", "=", "+", "#", "%"
// and blanks alone, and no typed text may change the shape of the query.
QString encodeQuery(const RequestPairs &vars)
{
    QStringList parts;
    parts.reserve(vars.size());
    for (const auto &[key, value] : vars)
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value)));
    return parts.join(QLatin1Char('&'));
}

// The address for a debug line: without its query, whose values may carry keys.
QString withoutQuery(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

} // namespace

PhpData::PhpData(QObject *parent) : QObject(parent) {}

PhpData::~PhpData()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void PhpData::addSecretKey(const QString &key)
{
    SecretKeys::add(key);
}

bool PhpData::isSecretKey(const QString &key)
{
    return SecretKeys::contains(key);
}

QString PhpData::describePairs(const RequestPairs &pairs)
{
    QStringList parts;
    for (const auto &[key, value] : pairs)
        parts.append(key + QLatin1Char('=') + SecretKeys::mask(key, value));
    return parts.join(QLatin1Char(' '));
}

void PhpData::sendData(const QString &url, const RequestPairs &pairs, SuccessFnc success, ErrorFnc error,
                       bool loaderShow)
{
    if (m_started) {
        qWarning() << "PhpData: one object carries one request; second sendData ignored";
        return;
    }
    loaderData = pairs;
    successFnc = std::move(success);
    errorFnc = std::move(error);
    this->loaderShow = loaderShow;

    const QString t = QString::number(platform::Clock::nowMs());
    const QString r = User_db::SICIL_NO.isEmpty() ? QStringLiteral("0") : User_db::SICIL_NO;

    RequestPairs vars;
    for (const auto &[key, value] : pairs) {
        if (key == kDo)
            m_action = value;
        put(vars, key, key == kDo ? value : PhpCrypto::encrypto(value));
    }
    put(vars, QStringLiteral("zone"), PhpCrypto::encrypto(User_db::ZONE));
    const QByteArray token = (r + SettingsFile::current().tokenSalt + t).toUtf8();
    put(vars, QStringLiteral("tokenMD"),
        QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Md5).toHex()));
    put(vars, QStringLiteral("udid"), PhpCrypto::encrypto(r));
    put(vars, QStringLiteral("version"), t);

    QUrl target(url);
    qDebug().noquote() << "giden adres :" << withoutQuery(target) << m_action;
    qDebug().noquote() << "giden data" << m_action << describePairs(pairs);
    target.setQuery(encodeQuery(vars), QUrl::StrictMode);
    start(target, true);
    emit dataSent(DataReturnEvent(DataReturnEvent::DATA_SENT));
}

void PhpData::getData(const QString &url)
{
    if (m_started) {
        qWarning() << "PhpData: one object carries one request; second getData ignored";
        return;
    }
    m_action = QStringLiteral("getData");
    QUrl target(url);
    const QString noCache = QStringLiteral("noCache=") + QString::number(platform::Clock::nowMs());
    const QString query = target.query(QUrl::FullyEncoded);
    target.setQuery(query.isEmpty() ? noCache : query + QLatin1Char('&') + noCache, QUrl::StrictMode);
    // The query of an outside address may carry an API key.
    qDebug().noquote() << "getData" << withoutQuery(target);
    start(target, false);
}

void PhpData::start(const QUrl &url, bool scrambled)
{
    m_started = true;
    // Plain http is for the loopback stand-in only; anything else must be https with its
    // certificate checked (TLS errors are never ignored).
    if (!url.isValid() || !SettingsFile::isAcceptableHost(url.toString(QUrl::RemoveQuery))) {
        failLater(QStringLiteral("refused address ") + withoutQuery(url));
        return;
    }
    QNetworkReply *reply = platform::Network::getOnce(platform::Network::request(url));
    reply->setParent(this);
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxAnswerBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        if (received > kMaxAnswerBytes || total > kMaxAnswerBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, scrambled] { finish(reply, scrambled); });
}

void PhpData::finish(QNetworkReply *reply, bool scrambled)
{
    if (m_done)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        fail(status >= 400 ? QStringLiteral("HTTP %1").arg(status) : reply->errorString());
        return;
    }
    const QByteArray body = reply->readAll();
    auto toUtf16 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = toUtf16(body);
    if (toUtf16.hasError()) {
        // An answer that is not text cannot be unscrambled: handed over as empty.
        qDebug().noquote() << "gelen data" << m_action << ": (not UTF-8, handed over empty)";
        text.clear();
    } else if (scrambled) {
        text = PhpCrypto::decrypt(text);
    }
    qDebug().noquote() << "gelen data" << m_action << ":" << text;
    m_done = true;
    emit dataLoaded(DataReturnEvent(DataReturnEvent::DATA_LOADED, text));
    deleteLater();
}

void PhpData::failLater(const QString &reason)
{
    QTimer::singleShot(0, this, [this, reason] { fail(reason); });
}

void PhpData::fail(const QString &reason)
{
    if (m_done)
        return;
    m_done = true;
    qDebug().noquote() << "onDataError" << m_action << ":" << reason;
    emit dataError(DataReturnEvent(DataReturnEvent::DATA_ERROR));
    deleteLater();
}
