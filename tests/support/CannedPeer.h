#pragma once
// A loopback HTTP peer that answers every request with the same bytes, whatever was asked: a
// redirect somewhere else, a length it does not keep. Counts the requests it took.
//
//   CannedPeer peer;
//   QVERIFY(peer.start());
//   peer.setAnswer(CannedPeer::redirect("http://192.0.2.1/x"));

#include <QByteArray>
#include <QString>
#include <QTcpServer>

class CannedPeer : public QObject {
public:
    explicit CannedPeer(QObject *parent = nullptr);

    [[nodiscard]] bool start();
    // "http://127.0.0.1:PORT/" (or with the host given: "localhost" reaches the same peer by
    // another name).
    [[nodiscard]] QString root(const QString &host = QStringLiteral("127.0.0.1")) const;
    void setAnswer(const QByteArray &raw)
    {
        m_answer = raw;
        m_redirectRoot.clear();
    }
    // Answers "302 Found" to root followed by the request's own path and query; with times, only
    // to that many requests, and the answer set to the ones after them.
    void redirectTo(const QString &root, int times = -1)
    {
        m_redirectRoot = root;
        m_redirectsLeft = times;
    }
    [[nodiscard]] int requests() const { return m_requests; }

    // A "302 Found" to the address.
    [[nodiscard]] static QByteArray redirect(const QString &location);
    // A 200 with the body and the length.
    [[nodiscard]] static QByteArray ok(const QByteArray &body);

private:
    QTcpServer m_server;
    QByteArray m_answer;
    QString m_redirectRoot;
    int m_redirectsLeft = -1; // -1: every request
    int m_requests = 0;
};
