#include "VisitAnswers.h"

#include "data/Takvim_db.h"
#include "utils/ServiceAnswer.h"

#include <QStringList>
#include <algorithm>

namespace VisitAnswers {

QList<Bugun_db::Record> periodVisits(const QString &answer)
{
    QList<Bugun_db::Record> out;
    for (const VisitRecord &v : Takvim_db::parseVisitList(answer)) {
        Bugun_db::Record r;
        static_cast<VisitRecord &>(r) = v;
        out.append(r);
    }
    return out;
}

QList<Randevu_db::Record> persons(const QString &answer)
{
    return Randevu_db::parsePersons(answer);
}

QList<Rapor_db::Record> report(const QString &answer)
{
    QList<Rapor_db::Record> out;
    if (answer.isEmpty())
        return out;
    const QStringList fields = answer.split(QLatin1Char('~'));
    // Fields past the seventh have no period.
    for (int place = 0; place < std::min<qsizetype>(fields.size(), REPORT_PLACES); ++place) {
        const QString &field = fields.at(place);
        if (field.isEmpty())
            continue;
        Rapor_db::Record r;
        r.id = place;
        r.yapilan = field.section(QLatin1Char('/'), 0, 0);
        r.toplam = field.contains(QLatin1Char('/')) ? field.section(QLatin1Char('/'), 1) : QString();
        r.data = field;
        out.append(r);
    }
    return out;
}

QString gsmNumber(const QString &answer, const QString &tel)
{
    const QString number = answer.trimmed();
    return ServiceAnswer::isRefusal(number) ? tel : number;
}

} // namespace VisitAnswers
