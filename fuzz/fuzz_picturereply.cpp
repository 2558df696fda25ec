// A remote picture's whole reply path on any reply, through a fake one: the status, an announced
// length, the body in pieces, the transport's error. One outcome always, later than the reply's
// end; a picture only for status 200, no transport error, and a body within the decoder's cap
// (an announced length over it aborts the reply at once), decoded as the decoder decodes it.
//
// Input: a flag byte, the status byte, the piece size byte, then the body.

#include "FakeReply.h"
#include "FuzzCheck.h"
#include "component/ImageLoader.h"
#include "platform/PictureDecoder.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdint>

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t flags = data[0];
    const bool transportError = flags & 1;
    const bool announced = flags & 2;
    const bool announcedHuge = flags & 4; // a length past the cap, whatever comes
    static const int statuses[] = {200, 200, 200, 204, 301, 302, 304, 404, 500, 0};
    const int status = statuses[data[1] % std::size(statuses)];
    const qsizetype piece = 1 + data[2] * 64;
    const QByteArray body(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));
    const qint64 length = announcedHuge ? platform::PictureDecoder::maxBytes + 1 : body.size();

    int outcomes = 0;
    QImage got;
    auto *reply = new FakeReply(QUrl(QStringLiteral("http://127.0.0.1:8780/images/profile/52001.jpg")));
    ImageLoader::receivePicture(reply, [&](const QImage &image) {
        ++outcomes;
        got = image;
    });
    reply->announce(status, announced || announcedHuge ? length : -1);
    for (qsizetype at = 0; at < body.size() && !reply->ended(); at += piece)
        reply->feed(body.mid(at, piece));
    reply->end(transportError);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FUZZ_CHECK(outcomes == 1);
    const bool refused = transportError || status != 200 || announcedHuge || body.size() > platform::PictureDecoder::maxBytes;
    if (refused) {
        FUZZ_CHECK(got.isNull());
        return 0;
    }
    FUZZ_CHECK(got.size() == platform::PictureDecoder::decodeToCover(body, QSizeF()).size());
    return 0;
}
