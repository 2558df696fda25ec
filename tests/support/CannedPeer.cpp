/*
 * Serves canned HTTP answers on a loopback port picked by the system. A connection waits until its
 * request head is complete, is counted, gets the fixed answer or a redirect built from its own
 * target, and is closed. start() comes before root(), which needs the port, and answers go out
 * only while the event loop runs.
 */
#include "CannedPeer.h"

#include <QTcpSocket>

CannedPeer::CannedPeer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The whole head is there once its blank line has come; a body is not expected.
                const QByteArray head = socket->peek(64 * 1024);
                // peek() leaves the bytes in the socket, so a head that arrives in pieces is seen
                // whole on a later readyRead.
                if (!head.contains("\r\n\r\n"))
                    return;
                socket->readAll();
                ++m_requests;
                // After redirectTo(root, 2) the first two requests are redirected and the third
                // gets m_answer; -1 never counts down.
                if (m_redirectRoot.isEmpty() || m_redirectsLeft == 0) {
                    socket->write(m_answer);
                } else {
                    if (m_redirectsLeft > 0)
                        --m_redirectsLeft;
                    // "GET /path?query HTTP/1.1": the target without its leading slash.
                    const QByteArray target = head.left(head.indexOf('\r')).split(' ').value(1).mid(1);
                    // "/a?b=1" is appended as "a?b=1", so the root has to end in a slash.
                    socket->write(redirect(m_redirectRoot + QString::fromLatin1(target)));
                }
                socket->disconnectFromHost();
            });
        }
    });
}

bool CannedPeer::start()
{
    return m_server.listen(QHostAddress::LocalHost);
}

QString CannedPeer::root(const QString &host) const
{
    return QStringLiteral("http://%1:%2/").arg(host).arg(m_server.serverPort());
}

QByteArray CannedPeer::redirect(const QString &location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location.toUtf8() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

QByteArray CannedPeer::ok(const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}
