// The photo upload's answer path on any reply, through a fake one: the status, the content type,
// the answer in pieces, the transport's error. One outcome always; done only for status 200,
// no transport error, an answer within its cap and no web page in its place (announced as HTML,
// or text that starts with "<").
//
// Input: a flag byte, the status byte, the piece size byte, then the answer.

#include "FakeReply.h"
#include "FuzzCheck.h"
#include "utils/PhotoSource.h"

#include <QCoreApplication>
#include <cstdint>

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quiet);
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t flags = data[0];
    const bool transportError = flags & 1;
    const bool html = flags & 2;
    const bool longAnswer = flags & 4; // the answer again and again, past the cap
    static const int statuses[] = {200, 200, 201, 204, 302, 400, 413, 500, 0};
    const int status = statuses[data[1] % std::size(statuses)];
    const qsizetype piece = 1 + data[2] * 64;
    QByteArray body(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));
    if (longAnswer && !body.isEmpty())
        body = body.repeated(int(PhotoSource::maxAnswerBytes / body.size()) + 2);

    int outcomes = 0;
    bool done = false;
    auto *reply = new FakeReply(QUrl(QStringLiteral("http://127.0.0.1:8780/images/rerudaze/addprofile.php?dosya=101.jpg")));
    PhotoSource::receiveUploadAnswer(reply, [&](bool accepted) {
        ++outcomes;
        done = accepted;
    });
    reply->announce(status, -1, html ? QByteArrayLiteral("text/html; charset=utf-8") : QByteArrayLiteral("text/plain"));
    const qsizetype step = longAnswer ? std::max<qsizetype>(piece, 256 * 1024) : piece;
    for (qsizetype at = 0; at < body.size() && !reply->ended(); at += step)
        reply->feed(body.mid(at, step));
    reply->end(transportError);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FUZZ_CHECK(outcomes == 1);
    const QByteArray start = body.left(PhotoSource::logBytes);
    const QByteArray trimmed = (start.startsWith("\xEF\xBB\xBF") ? start.mid(3) : start).trimmed();
    const bool page = html || trimmed.startsWith('<');
    const bool over = body.size() > PhotoSource::maxAnswerBytes;
    FUZZ_CHECK(done == (!transportError && status == 200 && !over && !page));
    return 0;
}
