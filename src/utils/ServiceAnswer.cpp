#include "ServiceAnswer.h"

namespace ServiceAnswer {

bool isRefusal(const QString &answer)
{
    const QString a = answer.trimmed();
    return a.isEmpty() || a == QLatin1String("r=x");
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
    while (start <= end) {
        const qsizetype bar = answer.indexOf(QLatin1Char('|'), start);
        QStringList fields = answer.mid(start, bar - start).split(QLatin1Char('~'));
        while (fields.size() < fieldCount)
            fields.append(QString());
        out.append(std::move(fields));
        start = bar + 1;
    }
    return out;
}

} // namespace ServiceAnswer
