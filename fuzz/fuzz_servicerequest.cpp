// The stand-in service's reading of a request on any bytes: the head's announced body length,
// the path and the query of the request line. A length is found only in a complete head and
// is the one its Content-Length says; the path has no leading or doubled slash; the query's
// pairs, encoded again as a form, read back the same; a picture name is one plain file name.

#include "FuzzCheck.h"
#include "RequestParsing.h"

#include <QUrl>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const qsizetype end = RequestParsing::headEnd(bytes);
    FUZZ_CHECK(end == -1 || (end >= 4 && end <= bytes.size() && bytes.sliced(end - 4, 4) == QByteArrayView("\r\n\r\n")));
    if (end > 0) {
        const auto length = RequestParsing::announcedLength(bytes.first(end));
        if (length)
            FUZZ_CHECK(*length >= 0);
        if (!QByteArray(bytes.first(end).toByteArray()).toLower().contains("content-length"))
            FUZZ_CHECK(!length);
    }

    // The request line's target, as the HTTP server hands it over.
    const QByteArray head = bytes.first(end > 0 ? end : bytes.size()).toByteArray();
    const QByteArray target = head.left(head.indexOf('\r')).split(' ').value(1);
    const QUrl url(QString::fromLatin1(target));
    const QString path = RequestParsing::normalisedPath(url);
    FUZZ_CHECK(!path.startsWith(QLatin1Char('/')) && !path.contains(QLatin1String("//")));

    const ServiceValues pairs = RequestParsing::parseQuery(url);
    QByteArray again;
    for (const auto &[k, v] : pairs)
        again += (again.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(k) + '=' + QUrl::toPercentEncoding(v);
    QUrl round;
    round.setQuery(QString::fromLatin1(again), QUrl::StrictMode);
    FUZZ_CHECK(RequestParsing::parseQuery(round) == pairs);

    QString stem;
    const QString name = path.section(QLatin1Char('/'), -1);
    if (RequestParsing::isPlainJpegName(name, &stem)) {
        FUZZ_CHECK(name == stem + QLatin1String(".jpg"));
        FUZZ_CHECK(!stem.contains(QLatin1Char('/')) && !stem.contains(QLatin1Char('.')));
    }
    return 0;
}
