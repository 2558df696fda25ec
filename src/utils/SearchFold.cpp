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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A letter beyond the first plane is two halves: lower it whole, and only where its
        // lower case is two halves as well, so the length stays.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c, text.at(i + 1)));
            const bool wide = QChar::requiresSurrogates(lower);
            out[i] = wide ? QChar(QChar::highSurrogate(lower)) : c;
            out[i + 1] = wide ? QChar(QChar::lowSurrogate(lower)) : text.at(i + 1);
            ++i;
            continue;
        }
        out[i] = foldChar(c);
    }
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
