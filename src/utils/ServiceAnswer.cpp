/*
 * Reads text answers by scanning for separators, with no state kept between calls. The refusal
 * test comes first in both list readers, so a refused answer gives an empty result and not a cut
 * one. readRows builds on rows and adds what rows drops silently: whether text followed the last
 * bar, and how many rows failed the check.
 */
#include "ServiceAnswer.h"

#include <QDebug>

namespace ServiceAnswer {

bool isRefusal(QStringView answer)
{
    const QStringView a = answer.trimmed();
    return a.isEmpty() || a == QLatin1String("r=x");
}

bool isSuccess(QStringView answer)
{
    const QStringView a = answer.trimmed();
    return a == QLatin1String("r=s") || a == QLatin1String("ok");
}

QList<QStringView> firstFields(QStringView answer, int count)
{
    QList<QStringView> out;
    qsizetype start = 0;
    // "a~b~c" with a count of 2 gives "a" and "b"; an empty answer still gives one empty field
    // when count is positive.
    while (out.size() < count) {
        const qsizetype tilde = answer.indexOf(QLatin1Char('~'), start);
        out.append(answer.mid(start, tilde < 0 ? -1 : tilde - start));
        if (tilde < 0)
            break;
        start = tilde + 1;
    }
    return out;
}

QList<QStringList> rows(const QString &answer, int fieldCount)
{
    QList<QStringList> out;
    if (isRefusal(answer))
        return out;
    const qsizetype end = answer.lastIndexOf(QLatin1Char('|'));
    if (end < 0)
        return out;
    qsizetype start = 0;
    // Stopping at the last bar guarantees that each search finds one. "a~b|c|d" with two fields
    // gives "a", "b" and then "c", "", while "d" is left out.
    while (start <= end) {
        const qsizetype bar = answer.indexOf(QLatin1Char('|'), start);
        // Split as a view: only the fields are copied, not the row first.
        QStringList fields;
        for (QStringView field : QStringView(answer).mid(start, bar - start).split(QLatin1Char('~')))
            fields.append(field.toString());
        while (fields.size() < fieldCount)
            fields.append(QString());
        out.append(std::move(fields));
        start = bar + 1;
    }
    return out;
}

ListRead readRows(const QString &answer, int fieldCount, RowCheck check, QStringView action)
{
    ListRead read;
    if (isRefusal(answer))
        return read;
    const qsizetype end = answer.lastIndexOf(QLatin1Char('|'));
    // Without a bar, end is -1 and the whole text counts as the remainder, so a plain message
    // reads as cut.
    read.cut = !QStringView(answer).mid(end + 1).trimmed().isEmpty();
    for (QStringList &fields : rows(answer, fieldCount)) {
        if (check(fields))
            read.rows.append(std::move(fields));
        else
            ++read.skipped;
    }
    if (read.skipped > 0 || read.cut)
        qDebug().noquote() << action << ":" << read.skipped << "rows skipped" << (read.cut ? "(answer cut short)" : "");
    return read;
}

} // namespace ServiceAnswer
