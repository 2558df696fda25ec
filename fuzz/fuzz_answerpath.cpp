// The request client's whole answer path on any reply, through a fake one: the status, an
// announced length, the body in pieces, the transport's error, a cap. One outcome always; an
// error status, a transport error, or a body or announced length over the cap fail; anything
// else is handed over whole, unscrambled, or empty when it is not UTF-8.
//
// Input: a flag byte, the status byte, the piece size byte, two cap bytes, then the body.

#include "FuzzCheck.h"
#include "crypto/PhpCrypto.h"
#include "net/service/PhpData.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QStringDecoder>
#include <cstdint>
#include <cstring>

namespace {

class FakeReply : public QNetworkReply {
public:
    FakeReply()
    {
        setUrl(QUrl(QStringLiteral("http://127.0.0.1:8780/rerudaze.api/service/index.php")));
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    void announce(int status, qint64 length)
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (length >= 0)
            setHeader(QNetworkRequest::ContentLengthHeader, length);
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
    qint64 bytesAvailable() const override { return m_data.size() - m_pos; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, m_data.size() - m_pos);
        std::memcpy(data, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }

private:
    void finishNow()
    {
        m_ended = true;
        setFinished(true);
        emit finished();
    }
    QByteArray m_data;
    qint64 m_pos = 0;
    bool m_ended = false;
};

} // namespace

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The client's debug lines, one an input, would take most of the time.
    qInstallMessageHandler(quiet);
    new QCoreApplication(*argc, *argv);
    QString error;
    const auto settings = SettingsFile::load(QStringLiteral(STAFFAPP_CONFIG_FILE), &error);
    if (!settings)
        std::abort();
    SettingsFile::setCurrent(*settings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    const uint8_t flags = data[0];
    const bool scrambled = flags & 1;
    const bool transportError = flags & 2;
    const bool announced = flags & 4;
    const bool announcedWrong = flags & 8; // a length that is not the body's
    static const int statuses[] = {200, 200, 204, 206, 301, 304, 400, 404, 500, 503, 0, 299};
    const int status = statuses[data[1] % std::size(statuses)];
    const qsizetype piece = 1 + data[2] * 16;
    const qint64 cap = (flags & 16) ? 1 + (qint64(data[3]) << 8 | data[4]) : 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 5), qsizetype(size - 5));
    const qint64 length = announcedWrong ? body.size() * 3 + data[3] : body.size();

    PhpData::setAnswerCap(cap);
    const qint64 limit = PhpData::answerCap();
    int outcomes = 0;
    QString type, item;
    auto *request = new PhpData;
    auto record = [&](const DataReturnEvent &e) {
        ++outcomes;
        type = e.type;
        item = e.item;
    };
    QObject::connect(request, &PhpData::dataLoaded, request, record);
    QObject::connect(request, &PhpData::dataError, request, record);
    auto *reply = new FakeReply;
    request->receive(reply, scrambled);
    reply->announce(status, announced ? length : -1);
    for (qsizetype at = 0; at < body.size() && outcomes == 0; at += piece)
        reply->feed(body.mid(at, piece));
    reply->end(transportError);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FUZZ_CHECK(outcomes == 1);
    const bool refused = transportError || status >= 400 || body.size() > limit || (announced && length > limit);
    if (refused) {
        FUZZ_CHECK(type == DataReturnEvent::DATA_ERROR && item.isEmpty());
        return 0;
    }
    FUZZ_CHECK(type == DataReturnEvent::DATA_LOADED);
    auto toUtf16 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = toUtf16(body);
    if (toUtf16.hasError())
        FUZZ_CHECK(item.isEmpty());
    else
        FUZZ_CHECK(item == (scrambled ? PhpCrypto::decrypt(text) : text));
    PhpData::setAnswerCap(0);
    return 0;
}
