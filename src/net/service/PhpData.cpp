#include "PhpData.h"

#include "crypto/PhpCrypto.h"
#include "crypto/SecretKeys.h"
#include "data/User_db.h"
#include "platform/Clock.h"
#include "platform/Network.h"
#include "platform/ReplyGuard.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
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

// A request of no owner ends with the application at the latest, even when its answer never
// comes (the app closed while it was on its way).
PhpData::PhpData(QObject *parent) : QObject(parent ? parent : QCoreApplication::instance()) {}

PhpData::~PhpData()
{
    if (m_reply) {
        m_reply->disconnect(this);
        // At the application's end the network goes down with it: an abort then would call into
        // a manager that is being taken apart.
        if (QCoreApplication::instance()) {
            m_reply->abort();
            m_reply->deleteLater();
        }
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
    const QString sicilNo = m_session ? m_session->first : User_db::SICIL_NO;
    const QString zone = m_session ? m_session->second : User_db::ZONE;
    const QString r = sicilNo.isEmpty() ? QStringLiteral("0") : sicilNo;

    RequestPairs vars;
    for (const auto &[key, value] : pairs) {
        if (key == kDo)
            m_action = value;
        put(vars, key, key == kDo ? value : PhpCrypto::encrypto(value));
    }
    put(vars, QStringLiteral("zone"), PhpCrypto::encrypto(zone));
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

void PhpData::setSession(const QString &sicilNo, const QString &zone)
{
    m_session.emplace(sicilNo, zone);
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
    QNetworkRequest request = platform::Network::request(url);
    platform::ReplyGuard::verifyRedirects(request);
    receive(platform::Network::getOnce(request), scrambled);
}

void PhpData::receive(QNetworkReply *reply, bool scrambled)
{
    m_started = true;
    reply->setParent(this);
    m_reply = reply;
    platform::ReplyGuard::watchRedirects(reply, platform::ReplyGuard::Hosts::Same);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > answerCap())
            overCap(reply);
    });
    // Counted as the bytes come: an answer without a length announces nothing to refuse.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (!m_done && !platform::ReplyGuard::takeAvailable(reply, m_body, answerCap()))
            overCap(reply);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, scrambled] { finish(reply, scrambled); });
}

qint64 PhpData::answerCap()
{
    return s_answerCap > 0 ? s_answerCap : maxAnswerBytes;
}

void PhpData::setAnswerCap(qint64 bytes)
{
    s_answerCap = bytes;
}

void PhpData::overCap(QNetworkReply *reply)
{
    const qint64 had = m_body.size();
    m_body = QByteArray();
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    fail(QStringLiteral("answer over %1 bytes (%2 read)").arg(answerCap()).arg(had));
}

QString PhpData::describeAnswer(QStringView text)
{
    // The prefix whose UTF-8 fits the limit, cut between characters; the length counted
    // without making the UTF-8 of the whole answer.
    qsizetype total = 0;
    qsizetype end = -1;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t u = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int width = pair ? 4 : u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        if (end < 0 && total + width > maxDebugBytes)
            end = i;
        total += width;
        i += pair ? 2 : 1;
    }
    if (end < 0)
        end = text.size();
    QString line = text.left(end).toString();
    if (end < text.size())
        line += QStringLiteral("…");
    return line + QStringLiteral(" (%1 bytes)").arg(total);
}

void PhpData::finish(QNetworkReply *reply, bool scrambled)
{
    if (m_done)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a 200 is an answer: a redirect not followed, or any other status, is none.
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        m_body = QByteArray();
        fail(reply->error() == QNetworkReply::NoError ? QStringLiteral("HTTP %1").arg(status) : reply->errorString());
        return;
    }
    // What came after the last readyRead, and the cap once more at the end.
    if (!platform::ReplyGuard::takeAvailable(reply, m_body, answerCap()) || reply->bytesAvailable() > 0) {
        m_body = QByteArray();
        fail(QStringLiteral("answer over %1 bytes").arg(answerCap()));
        return;
    }
    const qsizetype bytes = m_body.size();
    // A proxy's or server's page in place of the service's answer (an outside address may
    // answer with a page: it is handed over as received).
    if (scrambled && platform::Network::isPage(reply, m_body)) {
        m_body = QByteArray();
        fail(QStringLiteral("a web page in place of the answer (%1 bytes)").arg(bytes));
        return;
    }
    auto toUtf16 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = toUtf16(m_body);
    // The bytes are not needed once they are text: an answer is not held twice.
    m_body = QByteArray();
    // An answer that is not text cannot be unscrambled or read: no answer at all.
    if (toUtf16.hasError()) {
        fail(QStringLiteral("not UTF-8 (%1 bytes)").arg(bytes));
        return;
    }
    if (scrambled)
        text = PhpCrypto::decrypt(std::move(text));
    qDebug().noquote() << "gelen data" << m_action << ":" << describeAnswer(text);
    m_done = true;
    emit dataLoaded(DataReturnEvent(DataReturnEvent::DATA_LOADED, std::move(text)));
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
