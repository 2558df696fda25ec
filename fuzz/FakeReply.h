/*
 * Plays the network's side of a reply from memory: a driver calls announce, then feed for each
 * piece, then end. Signals are emitted directly inside these calls, so a receiver may read or
 * abort before they return. Once m_ended is set, later feed, end and abort calls do nothing.
 */
#pragma once
// A network reply the fuzz targets drive by hand: the status and head, the body in pieces, the
// end with or without a transport error. An abort ends it with an error, as the transport does.

#include <QNetworkReply>
#include <QUrl>

#include <algorithm>
#include <cstring>

class FakeReply : public QNetworkReply {
public:
    explicit FakeReply(const QUrl &url = QUrl(QStringLiteral("http://127.0.0.1:8780/rerudaze.api/service/index.php")))
    {
        setUrl(url);
        // Unbuffered, so QIODevice holds no bytes of its own that bytesAvailable would miss.
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    void announce(int status, qint64 length, const QByteArray &contentType = {})
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        // A negative length leaves the header out, as for a reply of unknown size.
        if (length >= 0)
            setHeader(QNetworkRequest::ContentLengthHeader, length);
        if (!contentType.isEmpty())
            setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        emit metaDataChanged();
    }
    void feed(const QByteArray &piece)
    {
        if (m_ended)
            return;
        m_data.append(piece);
        emit readyRead();
    }
    void end(bool transportError)
    {
        if (m_ended)
            return;
        // The error is set before finished is emitted, so a slot on that signal already sees it.
        if (transportError)
            setError(QNetworkReply::RemoteHostClosedError, QStringLiteral("closed"));
        finishNow();
    }
    void abort() override
    {
        if (m_ended)
            return;
        setError(QNetworkReply::OperationCanceledError, QStringLiteral("aborted"));
        finishNow();
    }
    [[nodiscard]] bool ended() const { return m_ended; }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // With all bytes read this gives 0, not -1: nothing for now, and more may be fed.
        const qint64 n = std::min(maxSize, m_data.size() - m_pos);
        std::memcpy(data, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }

private:
    void finishNow()
    {
        // Set before the signal, so a slot that calls abort cannot cause a second finished.
        m_ended = true;
        setFinished(true);
        emit finished();
    }
    QByteArray m_data;
    qint64 m_pos = 0;
    bool m_ended = false;
};
