#include "SearchFold.h"

namespace SearchFold {

namespace {
QChar foldChar(QChar c)
{
    switch (c.unicode()) {
    case u'I':
    case u'\u0130': // İ
    case u'\u0131': // ı
        return QLatin1Char('i');
    default:
        break;
    }
    // Whole-text lower-casing would turn "İ" into two characters; one character stays one.
    const QChar lower = c.toLower();
    return lower.isNull() ? c : lower;
}
} // namespace

QString fold(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = foldChar(text.at(i));
    return out;
}

bool matches(const QString &text, const QString &query)
{
    if (query.isEmpty())
        return true;
    return fold(text).contains(fold(query));
}

QList<Range> ranges(const QString &text, const QString &query)
{
    QList<Range> out;
    if (query.isEmpty())
        return out;
    const QString t = fold(text);
    const QString q = fold(query);
    for (qsizetype at = t.indexOf(q); at >= 0; at = t.indexOf(q, at + 1))
        out.append({at, q.size()});
    return out;
}

} // namespace SearchFold
