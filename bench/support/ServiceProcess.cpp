/*
 * Runs the service as a child process and keeps its files in a temporary folder. start launches
 * it, learns its address from standard output, then writes and loads a settings file that holds
 * this address. setFault talks to the running service, so it needs a start that got as far as the
 * address.
 */
#include "ServiceProcess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

ServiceProcess::ServiceProcess() = default;

// The process is stopped here, before the members go, so it no longer uses the folder when m_dir
// removes it. It gets three seconds to end by itself before it is killed.
ServiceProcess::~ServiceProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QString ServiceProcess::configPath() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("staffapp.ini"));
}

QString ServiceProcess::dataDir() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("data"));
}

bool ServiceProcess::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    const QString shipped = QStringLiteral(STAFFAPP_CONFIG_FILE);
    m_process.setProgram(QStringLiteral(STAFFAPP_SERVICE_EXE));
    // Port 0 lets the system pick a free port, so the real one is known only from the service's
    // output.
    m_process.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                            QDir(m_dir.path()).filePath(QStringLiteral("service.sqlite")), QStringLiteral("--config"), shipped});
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Errors go to a file, which leaves standard output alone to be searched for the address.
    m_process.setStandardErrorFile(QDir(m_dir.path()).filePath(QStringLiteral("service.log")));
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        *error = QStringLiteral("staffapp-service did not start: ") + m_process.errorString();
        return false;
    }
    // The service says its address in one line once it listens.
    static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+/)"));
    // The line may arrive in pieces, so output is gathered and searched again after each read. The
    // pattern's closing slash stops a half-received port number from matching. The ten seconds
    // apply to each wait, not to the whole loop.
    QByteArray out;
    while (m_host.isEmpty()) {
        if (!m_process.waitForReadyRead(10000)) {
            *error = QStringLiteral("staffapp-service said nothing: ") + m_process.errorString();
            return false;
        }
        out += m_process.readAllStandardOutput();
        const auto m = listening.match(QString::fromUtf8(out));
        if (m.hasMatch())
            m_host = m.captured(1);
    }

    QFile in(shipped);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = shipped + QStringLiteral(": ") + in.errorString();
        return false;
    }
    QString text = QString::fromUtf8(in.readAll());
    static const QRegularExpression hostLine(QStringLiteral("^(host|picture_host)(\\s*=\\s*)http://127\\.0\\.0\\.1(:\\d+)?/"),
                                             QRegularExpression::MultilineOption);
    // The key and its spacing are kept, and the rest of the path stays because both the match and
    // m_host end in a slash. With the service on port 41234, a host value ending in ":5000/api/"
    // then ends in ":41234/api/".
    text.replace(hostLine, QStringLiteral("\\1\\2") + m_host);
    QFile ini(configPath());
    if (!ini.open(QIODevice::WriteOnly) || ini.write(text.toUtf8()) < 0) {
        *error = configPath() + QStringLiteral(": ") + ini.errorString();
        return false;
    }
    // Closing flushes the text to disk before load reads the file by its path.
    ini.close();
    const auto settings = SettingsFile::load(configPath(), error);
    if (!settings)
        return false;
    m_settings = *settings;
    return true;
}

bool ServiceProcess::setFault(const QString &action, const QString &mode, QString *error)
{
    // A plain HTTP exchange on the loopback, so the benchmark's own client is not involved.
    QTcpSocket socket;
    const QUrl host(m_host);
    socket.connectToHost(QHostAddress::LocalHost, quint16(host.port()));
    if (!socket.waitForConnected(5000)) {
        *error = QStringLiteral("cannot reach the service: ") + socket.errorString();
        return false;
    }
    // Encoding keeps characters such as "&" inside a value from splitting the query; the colon of
    // "huge:100" is sent as "%3A".
    const QByteArray target = "/__control/fault?action=" + QUrl::toPercentEncoding(action) +
                              "&mode=" + QUrl::toPercentEncoding(mode);
    socket.write("POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    QByteArray answer;
    // Reading stops at the blank line after the headers, or when five seconds pass without data. A
    // missing or cut status line then fails the check below.
    while (!answer.contains("\r\n\r\n") && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    if (!answer.startsWith("HTTP/1.1 200")) {
        *error = QStringLiteral("the service refused the fault: ") + QString::fromUtf8(answer.left(200));
        return false;
    }
    return true;
}
