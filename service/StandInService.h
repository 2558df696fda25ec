#pragma once
// The local stand-in for the chamber's service: an HTTP server on the loopback address with its
// data in SQLite. It speaks the app's protocol (values unscrambled with the shared tables,
// tokenMD checked, answers scrambled), serves the pictures, the photo upload, the QR images and
// the web pages, and can misbehave per action for tests (FaultPlan). Groups of actions register
// their handlers; each group creates and seeds its own tables.

#include "FaultPlan.h"
#include "RequestParsing.h"
#include "ServiceDatabase.h"
#include "crypto/PhpCrypto.h"
#include "settings/SettingsFile.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QString>
#include <functional>
#include <utility>

#include <QTcpSocket>


// One request as the service saw it, for tests: secret values are masked.
struct LoggedRequest {
    QString endpoint; // "service", "taskman", or the route ("picture", "upload", ...)
    QString action;   // the plain "do" value, or the route name
    QString path;     // the path asked for, without its leading "/"
    ServiceValues values; // unscrambled, in arrival order
    ServiceValues raw;    // as they came on the wire (percent-decoded only)
    bool tokenOk = false;
    int status = 0;
    qint64 bodySize = 0; // of an upload
    [[nodiscard]] QString value(const QString &key) const;
    [[nodiscard]] QString rawValue(const QString &key) const;
    [[nodiscard]] bool has(const QString &key) const;
};

// What an action handler gets: the unscrambled values and the caller's registration number.
struct ActionRequest {
    QString endpoint;
    QString action;
    QHash<QString, QString> values;
    QString udid; // the caller's registration number, "0" before sign-in
    ServiceDatabase *db = nullptr;
    [[nodiscard]] QString value(const QString &key) const { return values.value(key); }
    [[nodiscard]] bool signedIn() const { return !udid.isEmpty() && udid != QLatin1String("0"); }
    // Whether the caller is signed in as that registration number.
    [[nodiscard]] bool isCaller(const QString &sicilNo) const { return signedIn() && sicilNo == udid; }
};

// The handler's answer, unscrambled; the service scrambles it.
using ActionHandler = std::function<QString(const ActionRequest &)>;

class StandInService : public QAbstractHttpServer {
    Q_OBJECT
public:
    static inline const QString SERVICE_ENDPOINT = QStringLiteral("service");
    static inline const QString TASK_ENDPOINT = QStringLiteral("taskman");

    explicit StandInService(QObject *parent = nullptr);
    ~StandInService() override;

    // Opens (creating and seeding) the database and listens on 127.0.0.1; port 0 picks a free
    // one. False with error set on failure.
    bool start(const SettingsValues &settings, const QString &dbPath, quint16 port = 0, QString *error = nullptr);
    [[nodiscard]] quint16 port() const { return m_port; }
    // Stops taking connections (the port then refuses).
    void stopListening();

    void registerAction(const QString &endpoint, const QString &action, ActionHandler handler);

    [[nodiscard]] FaultPlan &faults() { return m_faults; }
    // Faults from "action=mode" texts (command line); false on a bad one.
    bool addFault(const QString &faultText, QString *error = nullptr);

    [[nodiscard]] QList<LoggedRequest> requests(const QString &action = QString()) const;
    void clearRequests() { m_log.clear(); }

    [[nodiscard]] ServiceDatabase &database() { return m_db; }
    [[nodiscard]] const SettingsValues &settings() const { return m_settings; }
    [[nodiscard]] const PhpCrypto::Tables &tables() const { return m_tables; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Reply {
        int status = 200;
        QByteArray contentType = "text/plain; charset=utf-8";
        QByteArray body;
        QByteArray plainBody; // the answer before scrambling (fault "plain")
        bool scrambled = false; // a protocol answer
    };

    // Takes the connections; a request whose head announces a body over the upload limit is
    // answered 413 before its body is read, one without a length (chunked) as soon as what came
    // of its body passes the limit.
    class BodyLimitServer : public QTcpServer {
    public:
        using QTcpServer::QTcpServer;

    protected:
        void incomingConnection(qintptr handle) override;

    private:
        void refuseTooLarge(QTcpSocket *socket, const QString &path);
    };

    Reply protocol(const QString &endpoint, const QHttpServerRequest &request, LoggedRequest &log);
    Reply control(const QString &path, const QHttpServerRequest &request);
    Reply upload(const QHttpServerRequest &request, LoggedRequest &log);
    Reply picture(const QString &kind, const QString &name);
    Reply qr(const QHttpServerRequest &request);
    Reply page(const QString &route, const QHttpServerRequest &request);
    void respond(QTcpSocket *socket, Reply reply, const Fault &fault);
    // Fault modes huge and chunked: rows without a length, never held whole.
    void stream(QTcpSocket *socket, const Fault &fault, bool scrambled);
    // Fault mode trickle: the reply one byte every everyMs, its length announced.
    void trickle(QTcpSocket *socket, const Reply &reply, int everyMs);
    // Writes the reply and closes the connection; with lingerMs, that much later, reading on
    // meanwhile: a peer still sending would otherwise get a reset and lose the reply.
    static void write(QTcpSocket *socket, const Reply &reply, int lingerMs = 0);
    static Reply text(int status, const QByteArray &body);
    static Reply html500();

    SettingsValues m_settings;
    PhpCrypto::Tables m_tables;
    ServiceDatabase m_db;
    FaultPlan m_faults;
    QList<LoggedRequest> m_log;
    QHash<QString, ActionHandler> m_actions; // "endpoint/action"
    QList<QPointer<QTcpSocket>> m_hung;
    quint16 m_port = 0;
};
