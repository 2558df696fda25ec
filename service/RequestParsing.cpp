/*
 * Turns the raw parts of a request into values the service can compare: decoded query pairs, a
 * path without surplus slashes, a checked picture name and the announced body length. The
 * functions hold no shared state. For a body, headEnd finds where the head stops and
 * announcedLength then reads that head.
 */
#include "RequestParsing.h"

#include <QRegularExpression>
#include <limits>

namespace RequestParsing {

ServiceValues parseQuery(const QUrl &url)
{
    ServiceValues out;
    // Kept encoded until the pairs are split, so an encoded "&" or "=" inside a value does not cut
    // it.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    if (query.isEmpty())
        return out;
    for (const QByteArray &part : query.split('&')) {
        if (part.isEmpty())
            continue;
        // The first "=" divides the pair: "a=b=c" gives key "a" and value "b=c", and a bare "a"
        // gives an empty value.
        const int eq = part.indexOf('=');
        QByteArray key = eq < 0 ? part : part.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        // Plus signs go first; after percent decoding, a real plus sent as %2B would become a
        // blank too.
        key.replace('+', ' ');
        value.replace('+', ' ');
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return out;
}

QString valueOf(const ServiceValues &values, const QString &key)
{
    QString v;
    for (const auto &[k, val] : values) {
        if (k == key)
            v = val; // a key given twice keeps the later value
    }
    return v;
}

QString queryValue(const QUrl &url, const QString &key)
{
    return valueOf(parseQuery(url), key);
}

QString normalisedPath(const QUrl &url)
{
    // Decoding comes before the collapsing, so slashes that arrive encoded are merged as well.
    QString path = url.path(QUrl::FullyDecoded);
    static const QRegularExpression slashes(QStringLiteral("/{2,}"));
    path.replace(slashes, QStringLiteral("/"));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

bool isPlainJpegName(const QString &name, QString *stem)
{
    // \z, not $: "$" also matches before a last line break ("101.jpg\n").
    static const QRegularExpression re(QStringLiteral("\\A([A-Za-z0-9_-]{1,64})\\.jpg\\z"));
    const auto m = re.match(name);
    if (!m.hasMatch())
        return false;
    // The stem is written only on a match; otherwise the caller's string stays as it was.
    if (stem)
        *stem = m.captured(1);
    return true;
}

qsizetype headEnd(QByteArrayView bytes)
{
    const qsizetype at = bytes.indexOf(QByteArrayView("\r\n\r\n"));
    return at < 0 ? -1 : at + 4;
}

std::optional<qint64> announcedLength(QByteArrayView head)
{
    // The largest qint64 stands for a bad length, so a caller's upper limit refuses it, whereas
    // nothing means no length was given.
    constexpr qint64 impossible = std::numeric_limits<qint64>::max();
    std::optional<qint64> length;
    // Starting at the first line break skips the request line.
    qsizetype start = head.indexOf('\n');
    while (start >= 0 && start + 1 < head.size()) {
        const qsizetype end = head.indexOf('\n', start + 1);
        const QByteArrayView line = head.sliced(start + 1, (end < 0 ? head.size() : end) - start - 1).trimmed();
        start = end;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || line.first(colon).trimmed().compare("content-length", Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const qint64 value = line.sliced(colon + 1).trimmed().toLongLong(&ok);
        // Repeated equal lengths pass: 5 and 5 give 5, while 5 and 6 give the impossible value.
        if (!ok || value < 0 || (length && *length != value))
            return impossible;
        length = value;
    }
    return length;
}

} // namespace RequestParsing
