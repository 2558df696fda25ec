// The request client's whole answer path on any reply, through a fake one: the status, an
// announced length, the body in pieces, the transport's error, a cap. One outcome always; any
// status but 200, a transport error, a body or announced length over the cap, a body that is
// not UTF-8, and a service answer announced as HTML or starting (after blanks) with "<" fail;
// anything else is handed over whole, unscrambled.
//
// Input: a flag byte, the status byte, the piece size byte, two cap bytes, then the body.

#include "FakeReply.h"
#include "FuzzCheck.h"
#include "crypto/PhpCrypto.h"
#include "net/service/PhpData.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <cstdint>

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
    const bool html = flags & 32;          // announced as a web page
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
    reply->announce(status, announced ? length : -1, html ? QByteArrayLiteral("text/html") : QByteArrayLiteral("text/plain"));
    for (qsizetype at = 0; at < body.size() && outcomes == 0; at += piece)
        reply->feed(body.mid(at, piece));
    reply->end(transportError);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FUZZ_CHECK(outcomes == 1);
    PhpData::setAnswerCap(0);
    auto toUtf16 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = toUtf16(body);
    const QByteArray start = body.startsWith("\xEF\xBB\xBF") ? body.mid(3) : body;
    const bool page = scrambled && (html || start.trimmed().startsWith('<'));
    const bool refused = transportError || status != 200 || body.size() > limit || (announced && length > limit) ||
                         toUtf16.hasError() || page;
    if (refused) {
        FUZZ_CHECK(type == DataReturnEvent::DATA_ERROR && item.isEmpty());
        return 0;
    }
    FUZZ_CHECK(type == DataReturnEvent::DATA_LOADED);
    FUZZ_CHECK(item == (scrambled ? PhpCrypto::decrypt(text) : text));
    return 0;
}
