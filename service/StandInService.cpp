#include "StandInService.h"

#include "AccountActions.h"
#include "AttendanceInventoryActions.h"
#include "DemoPictures.h"
#include "ElectionActions.h"
#include "ExpenseActions.h"
#include "GroupActions.h"
#include "ElectionListActions.h"
#include "LeaveActions.h"
#include "MemberContactActions.h"
#include "AppointmentActions.h"
#include "ProjectActions.h"
#include "WorkingAreaActions.h"
#include "TargetActions.h"
#include "QrImage.h"
#include "ReportActions.h"
#include "RequestParsing.h"
#include "ServicePages.h"
#include "TaskActions.h"
#include "TaskDetailActions.h"
#include "TaskEditActions.h"
#include "VisitActions.h"
#include "crypto/SecretKeys.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

// Each request at debug level: off in tests unless asked for, on in the executable.
Q_LOGGING_CATEGORY(lcStandIn, "staffapp.service", QtInfoMsg)

namespace {

const QString kServicePath = QStringLiteral("rerudaze.api/service/index.php");
const QString kTaskPath = QStringLiteral("rerudaze.api/taskman/index.php");
constexpr qsizetype kMaxUpload = 8 * 1024 * 1024;
// What a body without a length may carry on the wire beyond the limit: the lines of its chunks.
constexpr qsizetype kChunkLines = 1024 * 1024;

ServiceValues masked(const ServiceValues &values)
{
    ServiceValues out;
    out.reserve(values.size());
    for (const auto &[k, v] : values)
        out.append({k, SecretKeys::mask(k, v)});
    return out;
}

QString describe(const ServiceValues &values)
{
    QStringList parts;
    for (const auto &[k, v] : values)
        parts.append(k + QLatin1Char('=') + v);
    return parts.join(QLatin1Char(' '));
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

using namespace RequestParsing;

QString LoggedRequest::value(const QString &key) const
{
    return valueOf(values, key);
}

QString LoggedRequest::rawValue(const QString &key) const
{
    return valueOf(raw, key);
}

bool LoggedRequest::has(const QString &key) const
{
    for (const auto &p : values) {
        if (p.first == key)
            return true;
    }
    return false;
}

StandInService::StandInService(QObject *parent) : QAbstractHttpServer(parent) {}

StandInService::~StandInService()
{
    for (const auto &s : std::as_const(m_hung)) {
        if (s)
            s->abort();
    }
}

bool StandInService::start(const SettingsValues &settings, const QString &dbPath, quint16 port, QString *error)
{
    m_settings = settings;
    m_tables = PhpCrypto::Tables::fromSettings(settings);
    if (!SettingsFile::isAlphabet(settings.baseCode) || settings.tokenSalt.size() != 9) {
        if (error)
            *error = QStringLiteral("the settings carry no valid alphabets and salt");
        return false;
    }
    if (!m_db.open(dbPath, error))
        return false;
    if (!m_db.install(QStringLiteral("media"),
                      {QStringLiteral("CREATE TABLE IF NOT EXISTS photos (user_id TEXT PRIMARY KEY, bytes BLOB NOT NULL,"
                                      " updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)")},
                      {})) {
        if (error)
            *error = QStringLiteral("%1: cannot create the tables").arg(dbPath);
        return false;
    }
    // Each group of actions installs its tables, seed and handlers; one line a group.
    const struct {
        const char *name;
        bool (*install)(StandInService &);
    } groups[] = {
        {"account", AccountActions::install},
        {"leave", LeaveActions::install},
        {"election", ElectionActions::install},
        {"expenses", ExpenseActions::install},
        {"visit", VisitActions::install},
        {"member contact", MemberContactActions::install},
        {"appointment", AppointmentActions::install},
        {"attendance and inventory", AttendanceInventoryActions::install},
        {"task", TaskActions::install},
        {"task details", TaskDetailActions::install},
        {"task groups", GroupActions::install},
        {"task edit", TaskEditActions::install},
        {"projects", ProjectActions::install},
        {"working plans", WorkingAreaActions::install},
        {"targets", TargetActions::install},
        {"report", ReportActions::install},
        {"election-lists", ElectionListActions::install},
    };
    for (const auto &group : groups) {
        if (!group.install(*this)) {
            if (error)
                *error = QStringLiteral("%1: cannot create the %2 tables").arg(dbPath, QLatin1String(group.name));
            return false;
        }
    }
    auto *server = new BodyLimitServer(this);
    if (server->listen(QHostAddress::LocalHost, port))
        bind(server);
    m_port = server->isListening() ? server->serverPort() : 0;
    if (m_port == 0) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port);
        return false;
    }
    return true;
}

void StandInService::stopListening()
{
    for (QTcpServer *server : servers())
        server->close();
}

void StandInService::registerAction(const QString &endpoint, const QString &action, ActionHandler handler)
{
    m_actions.insert(endpoint + QLatin1Char('/') + action, std::move(handler));
}

bool StandInService::addFault(const QString &faultText, QString *error)
{
    const int eq = faultText.indexOf(QLatin1Char('='));
    const auto fault = eq > 0 ? Fault::parse(faultText.mid(eq + 1)) : std::nullopt;
    if (!fault) {
        if (error)
            *error = QStringLiteral("\"%1\" is not ACTION=MODE (MODE: delay:N, hang, close, truncate, http500, plain, "
                                    "empty, html200, badutf8, trickle:N, huge[:BYTES], chunked[:BYTES], none)")
                         .arg(faultText);
        return false;
    }
    m_faults.set(faultText.left(eq), *fault);
    return true;
}

QList<LoggedRequest> StandInService::requests(const QString &action) const
{
    if (action.isEmpty())
        return m_log;
    QList<LoggedRequest> out;
    for (const auto &r : m_log) {
        if (r.action == action)
            out.append(r);
    }
    return out;
}

bool StandInService::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QString path = normalisedPath(request.url());
    // "//images/zone/X.jpg" reaches us as "zone/X.jpg": the parser takes "images" for a host.
    if (path.startsWith(QLatin1String("zone/")))
        path.prepend(QLatin1String("images/"));
    const bool isGet = request.method() == QHttpServerRequest::Method::Get;

    if (path.startsWith(QLatin1String("__control/"))) {
        respond(socket, control(path.mid(10), request), {});
        return true;
    }

    LoggedRequest log;
    log.path = path;
    // Routes outside the protocol log their query as it came.
    log.values = log.raw = masked(parseQuery(request.url()));
    Reply reply;
    QString faultKey;
    if (path == kServicePath || path == kTaskPath) {
        log.endpoint = path == kServicePath ? SERVICE_ENDPOINT : TASK_ENDPOINT;
        reply = isGet ? protocol(log.endpoint, request, log) : text(405, "GET only");
        faultKey = log.action;
    } else if (path == QLatin1String("images/rerudaze/addprofile.php")) {
        log.endpoint = log.action = faultKey = QStringLiteral("upload");
        // A dropped upload stores nothing.
        reply = request.method() != QHttpServerRequest::Method::Post ? text(405, "POST only")
                : m_faults.next(faultKey) == Fault::Mode::Drop ? Reply{}
                                                                : upload(request, log);
    } else if (path.startsWith(QLatin1String("images/rerudaze/")) || path.startsWith(QLatin1String("images/profile/")) ||
               path.startsWith(QLatin1String("images/zone/"))) {
        const QString kind = path.section(QLatin1Char('/'), 1, 1);
        faultKey = kind == QLatin1String("zone") ? QStringLiteral("zone") : QStringLiteral("picture");
        log.endpoint = log.action = faultKey;
        reply = isGet ? picture(kind, path.section(QLatin1Char('/'), 2)) : text(405, "GET only");
    } else if (path == QLatin1String("qr/uret.php")) {
        log.endpoint = log.action = faultKey = QStringLiteral("qr");
        reply = isGet ? qr(request) : text(405, "GET only");
    } else if (path == QLatin1String("rerudaze.api/interaction.php")) {
        log.endpoint = log.action = faultKey = QStringLiteral("interaction");
        reply = page(faultKey, request);
    } else if (path == QLatin1String("rerudaze.api/kwz1.php")) {
        log.endpoint = log.action = faultKey = QStringLiteral("memberpage");
        // The page's token is made from the salt; "token" of other actions (the push token) is no secret.
        for (ServiceValues *values : {&log.values, &log.raw})
            for (auto &[k, v] : *values)
                if (k == QLatin1String("token"))
                    v = QStringLiteral("***");
        bool refused = true;
        if (isGet) {
            const QByteArray body = MemberContactActions::visitFormPage(
                m_db, m_settings.memberPageSalt, queryValue(request.url(), QStringLiteral("id")),
                queryValue(request.url(), QStringLiteral("token")), &refused);
            reply.contentType = "text/html; charset=utf-8";
            reply.body = body;
        }
        if (refused)
            reply = text(isGet ? 403 : 405, isGet ? "bad token" : "GET only");
    } else if (path == QLatin1String("rerudaze.api/qrreader") || path == QLatin1String("rerudaze.api/qrreader/") ||
               path == QLatin1String("rerudaze.api/qrreader/index.php")) {
        log.endpoint = log.action = faultKey = QStringLiteral("qrreader");
        reply = page(faultKey, request);
    } else if (path == QLatin1String("maps/api/geocode/json")) {
        log.endpoint = log.action = faultKey = QStringLiteral("geocode");
        if (isGet) {
            const ServiceValues q = parseQuery(request.url());
            reply.contentType = "application/json; charset=utf-8";
            reply.body = VisitActions::geocodeAnswer(valueOf(q, QStringLiteral("address")), valueOf(q, QStringLiteral("key")),
                                                     m_settings.geocodingKey);
        } else {
            reply = text(405, "GET only");
        }
    } else {
        return false;
    }

    const Fault fault = faultKey.isEmpty() ? Fault{} : m_faults.take(faultKey);
    switch (fault.mode) {
    case Fault::Mode::Http500: log.status = 500; break;
    case Fault::Mode::Hang:
    case Fault::Mode::Drop:
    case Fault::Mode::Close: log.status = 0; break; // nothing is answered
    default: log.status = reply.status;
    }
    m_log.append(log);
    respond(socket, std::move(reply), fault);
    return true;
}

void StandInService::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    qCDebug(lcStandIn).noquote() << "no route for" << request.url().path();
    write(socket, text(404, "Not Found"));
}

StandInService::Reply StandInService::protocol(const QString &endpoint, const QHttpServerRequest &request,
                                               LoggedRequest &log)
{
    const ServiceValues raw = parseQuery(request.url());
    // do, tokenMD and version travel plain; every other value is scrambled.
    static const QStringList plainKeys{QStringLiteral("do"), QStringLiteral("tokenMD"), QStringLiteral("version")};
    ServiceValues values;
    QHash<QString, QString> byKey;
    for (const auto &[k, v] : raw) {
        const QString value = plainKeys.contains(k) ? v : PhpCrypto::decrypt(v, m_tables);
        values.append({k, value});
        byKey.insert(k, value);
    }
    log.action = byKey.value(QStringLiteral("do"));
    log.values = masked(values);
    log.raw = masked(raw);

    const QString udid = byKey.value(QStringLiteral("udid"));
    const QByteArray expected = QCryptographicHash::hash(
                                    (udid + m_settings.tokenSalt + byKey.value(QStringLiteral("version"))).toUtf8(),
                                    QCryptographicHash::Md5)
                                    .toHex();
    log.tokenOk = !udid.isEmpty() && byKey.value(QStringLiteral("tokenMD")).toLatin1() == expected;
    if (!log.tokenOk) {
        qCWarning(lcStandIn).noquote() << "refused" << endpoint << log.action << ": tokenMD does not match udid";
        return text(403, "Forbidden");
    }
    qCDebug(lcStandIn).noquote() << endpoint << log.action << describe(log.values);

    QString answer;
    const auto handler = m_actions.constFind(endpoint + QLatin1Char('/') + log.action);
    if (m_faults.next(log.action) == Fault::Mode::Drop) {
        // Lost on the way in: the action is not carried out and the connection closes.
        answer = QString();
    } else if (handler == m_actions.constEnd()) {
        qCWarning(lcStandIn).noquote() << "unknown action" << endpoint << log.action;
        answer = QStringLiteral("r=x");
    } else {
        ActionRequest req{endpoint, log.action, byKey, udid, &m_db};
        answer = (*handler)(req);
    }
    Reply reply;
    reply.scrambled = true;
    reply.plainBody = answer.toUtf8();
    reply.body = PhpCrypto::encrypto(answer, m_tables).toUtf8();
    return reply;
}

StandInService::Reply StandInService::upload(const QHttpServerRequest &request, LoggedRequest &log)
{
    const QString name = queryValue(request.url(), QStringLiteral("dosya"));
    const QByteArray body = request.body();
    log.bodySize = body.size();
    QString id;
    if (!isPlainJpegName(name, &id))
        return text(400, "dosya must be a plain file name ending in .jpg");
    if (body.size() > kMaxUpload)
        return text(413, "too large");
    if (QImage::fromData(body).isNull())
        return text(400, "not a picture");
    if (!m_db.row(QStringLiteral("SELECT id FROM staff WHERE CAST(id AS TEXT) = ?"), {id}))
        return text(404, "no such staff member");
    m_db.exec(QStringLiteral("INSERT OR REPLACE INTO photos (user_id, bytes, updated_at) VALUES (?, ?, CURRENT_TIMESTAMP)"),
              {id, body});
    return text(200, "ok");
}

StandInService::Reply StandInService::picture(const QString &kind, const QString &name)
{
    QString stem;
    if (!isPlainJpegName(name, &stem))
        return text(404, "Not Found");
    Reply r;
    r.contentType = "image/jpeg";
    if (kind == QLatin1String("rerudaze")) {
        if (const auto photo = m_db.row(QStringLiteral("SELECT bytes FROM photos WHERE user_id = ?"), {stem})) {
            r.body = photo->at(0).toByteArray();
            return r;
        }
        r.body = DemoPictures::staff(stem);
    } else if (kind == QLatin1String("profile")) {
        r.body = DemoPictures::member(stem);
    } else {
        r.body = DemoPictures::zone(stem);
    }
    return r;
}

StandInService::Reply StandInService::qr(const QHttpServerRequest &request)
{
    const QString data = queryValue(request.url(), QStringLiteral("data"));
    const QByteArray png = QrImage::png(data);
    if (png.isEmpty())
        return text(400, "cannot encode");
    Reply r;
    r.contentType = "image/png";
    r.body = png;
    return r;
}

StandInService::Reply StandInService::page(const QString &route, const QHttpServerRequest &request)
{
    Reply r;
    r.contentType = "text/html; charset=utf-8";
    if (route == QLatin1String("interaction")) {
        const QString id = queryValue(request.url(), QStringLiteral("id"));
        r.body = ServicePages::interaction(m_db, id);
    } else {
        const QString op = queryValue(request.url(), QStringLiteral("op"));
        r.body = ServicePages::qrReader(m_db, op);
    }
    return r;
}

StandInService::Reply StandInService::control(const QString &path, const QHttpServerRequest &request)
{
    const QUrlQuery query(request.url());
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    if (path == QLatin1String("fault")) {
        if (!post)
            return text(405, "POST only");
        const QString action = query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded);
        auto fault = Fault::parse(query.queryItemValue(QStringLiteral("mode"), QUrl::FullyDecoded));
        if (action.isEmpty() || !fault)
            return text(400, "action=NAME&mode=delay:N|hang|close|truncate|http500|plain|empty|html200|badutf8|trickle:N|huge[:BYTES]|"
                             "chunked[:BYTES]|none"
                        "[&times=N]");
        bool ok = false;
        const int times = query.queryItemValue(QStringLiteral("times")).toInt(&ok);
        if (ok && times > 0)
            fault->remaining = times;
        m_faults.set(action, *fault);
        return text(200, "ok");
    }
    if (path == QLatin1String("faults")) {
        if (post || request.method() == QHttpServerRequest::Method::Delete) {
            m_faults.clearAll();
            return text(200, "ok");
        }
        QJsonObject o;
        const auto all = m_faults.all();
        for (auto it = all.begin(); it != all.end(); ++it)
            o.insert(it.key(), it->toString());
        Reply r = text(200, QJsonDocument(o).toJson(QJsonDocument::Compact));
        r.contentType = "application/json";
        return r;
    }
    if (path == QLatin1String("log")) {
        if (post || request.method() == QHttpServerRequest::Method::Delete) {
            m_log.clear();
            return text(200, "ok");
        }
        const QString action = query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded);
        QJsonArray list;
        for (const auto &entry : requests(action)) {
            QJsonArray values;
            for (const auto &[k, v] : entry.values)
                values.append(QJsonArray{k, v});
            list.append(QJsonObject{{QStringLiteral("endpoint"), entry.endpoint},
                                    {QStringLiteral("action"), entry.action},
                                    {QStringLiteral("path"), entry.path},
                                    {QStringLiteral("values"), values},
                                    {QStringLiteral("tokenOk"), entry.tokenOk},
                                    {QStringLiteral("status"), entry.status},
                                    {QStringLiteral("bodySize"), entry.bodySize}});
        }
        Reply r = text(200, QJsonDocument(list).toJson(QJsonDocument::Compact));
        r.contentType = "application/json";
        return r;
    }
    return text(404, "control: fault, faults, log");
}

void StandInService::respond(QTcpSocket *socket, Reply reply, const Fault &fault)
{
    QPointer<QTcpSocket> s(socket);
    switch (fault.mode) {
    case Fault::Mode::None:
        break;
    case Fault::Mode::Delay:
        QTimer::singleShot(fault.delayMs, this, [s, reply] { write(s, reply); });
        return;
    case Fault::Mode::Hang:
        // Keep the connection open and never answer; the client's time-out must end it.
        m_hung.append(s);
        return;
    case Fault::Mode::Drop:
    case Fault::Mode::Close:
        QTimer::singleShot(0, this, [s] {
            if (s)
                s->abort();
        });
        return;
    case Fault::Mode::Truncate: {
        qsizetype n = reply.body.size() / 2;
        // Cut on a character boundary, so what arrives is short, not broken UTF-8.
        while (n > 0 && (static_cast<unsigned char>(reply.body[n]) & 0xC0) == 0x80)
            --n;
        reply.body.truncate(n);
        break;
    }
    case Fault::Mode::Http500:
        reply = html500();
        break;
    case Fault::Mode::Plain:
        if (!reply.plainBody.isEmpty() || reply.body.isEmpty())
            reply.body = reply.plainBody;
        break;
    case Fault::Mode::Empty:
        reply.status = 200;
        reply.body.clear();
        break;
    case Fault::Mode::Html200:
        reply = html500();
        reply.status = 200;
        reply.body = "<!DOCTYPE html><html><head><title>Giri\xC5\x9F</title></head>"
                     "<body><h1>A\xC4\x9F giri\xC5\x9Fi</h1><p>Devam etmek i\xC3\xA7in oturum a\xC3\xA7\xC4\xB1n.</p></body></html>";
        break;
    case Fault::Mode::BadUtf8: {
        // "ı" is C4 B1; its first byte alone is no character. An answer without one gets it at its half.
        const qsizetype at = reply.body.indexOf("\xC4\xB1");
        if (at >= 0) {
            reply.body.remove(at + 1, 1);
        } else {
            qsizetype n = reply.body.size() / 2;
            while (n > 0 && (static_cast<unsigned char>(reply.body[n]) & 0xC0) == 0x80)
                --n;
            reply.body.insert(n, '\xC4');
        }
        break;
    }
    case Fault::Mode::Huge:
    case Fault::Mode::Chunked:
        stream(socket, fault, reply.scrambled);
        return;
    case Fault::Mode::Trickle:
        trickle(socket, reply, fault.delayMs);
        return;
    }
    write(socket, reply);
}

void StandInService::trickle(QTcpSocket *socket, const Reply &reply, int everyMs)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The head at once, with the whole length: every byte then keeps the connection alive.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
    socket->write(head);
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QPointer<QTcpSocket> s(socket);
    connect(timer, &QTimer::timeout, socket, [s, timer, sent, body = reply.body] {
        if (!s || s->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        if (*sent < body.size())
            s->write(body.mid((*sent)++, 1));
        if (*sent >= body.size()) {
            timer->stop();
            s->disconnectFromHost();
        }
    });
    timer->start(everyMs);
}

void StandInService::stream(QTcpSocket *socket, const Fault &fault, bool scrambled)
{
    // One block (1 MB) of whole notification rows, written again and again as the socket drains, so
    // the stand-in never holds the answer it sends.
    QString rows;
    for (int i = 0; rows.size() < 1024 * 1024; ++i)
        rows += QStringLiteral("2026-12-29 10:%1~Bildirim %2: toplantı salonu değişti~%2|")
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(100000 + i);
    const QByteArray block = (scrambled ? PhpCrypto::encrypto(rows, m_tables) : rows).toUtf8();
    const bool chunked = fault.mode == Fault::Mode::Chunked;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nCache-Control: no-store\r\n";
    head += chunked ? "Transfer-Encoding: chunked\r\n" : "";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    auto left = std::make_shared<qint64>(fault.bytes);
    QPointer<QTcpSocket> s(socket);
    auto more = [s, block, chunked, left] {
        if (!s || s->state() != QAbstractSocket::ConnectedState)
            return;
        // One large piece per pass: the socket writes each piece with a call of its own.
        while (*left > 0 && s->bytesToWrite() < 2 * block.size()) {
            // A cut row is cut between ASCII letters or after a whole Turkish one.
            qsizetype n = qsizetype(std::min<qint64>(*left, block.size()));
            while (n < block.size() && n > 0 && (static_cast<unsigned char>(block[n]) & 0xC0) == 0x80)
                --n;
            if (n == 0)
                n = qsizetype(*left); // only the tail of one character is left: sent as it is
            const QByteArray piece = block.first(std::min<qsizetype>(n, block.size()));
            *left -= piece.size();
            if (chunked)
                s->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            else
                s->write(piece);
        }
        if (*left <= 0) {
            if (chunked)
                s->write("0\r\n\r\n");
            *left = -1;
            s->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, [more, left] {
        if (*left >= 0)
            more();
    });
    more();
}

void StandInService::BodyLimitServer::incomingConnection(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    // Connected before the HTTP server's own reader, so a head announcing too large a body is
    // answered before the body is read, and a body without a length (chunked) is counted as it
    // comes: the server's reader takes all that has come after each of these calls.
    struct Watch {
        bool headSeen = false;
        bool done = false;
        qint64 bodyBytes = 0;
        QString path;
    };
    auto watch = std::make_shared<Watch>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, watch] {
        if (watch->done)
            return;
        if (!watch->headSeen) {
            constexpr qint64 maxHead = 64 * 1024;
            const QByteArray peeked = socket->peek(maxHead);
            const qsizetype end = RequestParsing::headEnd(peeked);
            if (end < 0) {
                watch->done = peeked.size() >= maxHead; // a head this long is the HTTP server's to refuse
                return;
            }
            watch->headSeen = true;
            watch->bodyBytes = socket->bytesAvailable() - end;
            const QList<QByteArray> requestLine = peeked.first(peeked.indexOf('\r')).split(' ');
            watch->path = RequestParsing::normalisedPath(QUrl(QString::fromLatin1(requestLine.value(1))));
            const auto length = RequestParsing::announcedLength(QByteArrayView(peeked).first(end));
            if (!length || *length <= kMaxUpload) {
                if (watch->bodyBytes <= kMaxUpload + kChunkLines)
                    return;
            }
        } else {
            watch->bodyBytes += socket->bytesAvailable();
            if (watch->bodyBytes <= kMaxUpload + kChunkLines)
                return;
        }
        watch->done = true;
        refuseTooLarge(socket, watch->path);
    });
    addPendingConnection(socket);
}

void StandInService::BodyLimitServer::refuseTooLarge(QTcpSocket *socket, const QString &path)
{
    auto *service = qobject_cast<StandInService *>(parent());
    disconnect(socket, &QTcpSocket::readyRead, service, nullptr);
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    if (service) {
        LoggedRequest log;
        log.path = path;
        log.endpoint = log.action =
            log.path == QLatin1String("images/rerudaze/addprofile.php") ? QStringLiteral("upload") : log.path;
        log.status = 413;
        service->m_log.append(log);
    }
    socket->readAll();
    write(socket, text(413, "too large"), 2000);
}

void StandInService::write(QTcpSocket *socket, const Reply &reply, int lingerMs)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    socket->write(reply.body);
    if (lingerMs > 0)
        QTimer::singleShot(lingerMs, socket, [socket] { socket->disconnectFromHost(); });
    else
        socket->disconnectFromHost();
}

StandInService::Reply StandInService::text(int status, const QByteArray &body)
{
    Reply r;
    r.status = status;
    r.body = body;
    return r;
}

StandInService::Reply StandInService::html500()
{
    Reply r;
    r.status = 500;
    r.contentType = "text/html; charset=utf-8";
    r.body = "<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head>"
             "<body><h1>Internal Server Error</h1><p>The server encountered an internal error.</p></body></html>";
    return r;
}
