#pragma once
// How the stand-in reads a request: the query as a web form, the path, the picture names, and
// the body length a request head announces (checked before the body is read).

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>

using ServiceValues = QList<std::pair<QString, QString>>;

namespace RequestParsing {

// Query pairs in arrival order, decoded as a web form is: "+" is a blank and %XX a byte of
// UTF-8. Like the real service, so a "+" the app forgets to encode arrives as a blank.
[[nodiscard]] ServiceValues parseQuery(const QUrl &url);
// The later value of a key given twice; "" when absent.
[[nodiscard]] QString valueOf(const ServiceValues &values, const QString &key);
[[nodiscard]] QString queryValue(const QUrl &url, const QString &key);
// The path without its leading and doubled slashes (the zone picture is asked for with one
// slash too many).
[[nodiscard]] QString normalisedPath(const QUrl &url);
// "ID.jpg" and the like: a plain file name, no folders, no dot-dot.
[[nodiscard]] bool isPlainJpegName(const QString &name, QString *stem = nullptr);

// Where the head of a request ends (after its blank line), or -1 while it has not ended.
[[nodiscard]] qsizetype headEnd(QByteArrayView bytes);
// The body length a complete head announces (Content-Length); nothing when it announces none.
// A head with a length that is no number, or two different ones, announces an impossible one.
[[nodiscard]] std::optional<qint64> announcedLength(QByteArrayView head);

} // namespace RequestParsing
