/*
 * Turns raw answer texts into rows or a number to dial, keeping no state between calls. The list
 * readers tell an answer that does not read (nullopt) from one that reads but has no rows (an
 * empty list), so callers must test the optional first. gsmNumber has no such failure value and
 * falls back to the phone it was given.
 */
#include "VisitAnswers.h"

#include "data/Takvim_db.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <QDebug>

#include <QStringList>
#include <algorithm>

namespace VisitAnswers {

std::optional<QList<Bugun_db::Record>> periodVisits(const QString &answer)
{
    const std::optional<QList<VisitRecord>> visits = Takvim_db::parseVisitList(answer);
    if (!visits)
        return std::nullopt;
    QList<Bugun_db::Record> out;
    for (const VisitRecord &v : *visits) {
        Bugun_db::Record r;
        // Assigns the visit part of the record; whatever Record adds to it keeps its default.
        static_cast<VisitRecord &>(r) = v;
        out.append(r);
    }
    return out;
}

std::optional<QList<Randevu_db::Record>> persons(const QString &answer)
{
    return Randevu_db::parsePersons(answer);
}

std::optional<QList<Rapor_db::Record>> report(const QString &answer)
{
    QList<Rapor_db::Record> out;
    // Needed before the split: "" splits into one empty field and would count as cut short.
    if (answer.isEmpty())
        return out;
    const QStringList fields = answer.split(QLatin1Char('~'));
    if (fields.size() < REPORT_PLACES)
        return std::nullopt;
    // Fields past the seventh have no period.
    for (int place = 0; place < REPORT_PLACES; ++place) {
        const QString &field = fields.at(place);
        // An empty place gives no row but still uses up its number: "1/2~~3/4~~~~5" gives the ids
        // 0, 2 and 6.
        if (field.isEmpty())
            continue;
        const bool count = place == REPORT_PLACES - 1;
        const qsizetype slash = field.indexOf(QLatin1Char('/'));
        // slash > 0 turns away both a missing slash (-1) and an empty left side, as in "/5".
        const bool reads = count ? AnswerFields::isCount(field)
                                 : slash > 0 && AnswerFields::isCount(QStringView(field).left(slash)) &&
                                       AnswerFields::isCount(QStringView(field).mid(slash + 1));
        if (!reads) {
            qDebug().noquote() << "get-report: field" << place << "is no report field";
            return std::nullopt;
        }
        Rapor_db::Record r;
        r.id = place;
        // "3/10" gives yapilan "3" and toplam "10"; a seventh field "5" gives yapilan "5" and an
        // empty toplam.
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
    if (ServiceAnswer::isRefusal(number) || number.size() > 30)
        return tel;
    // Digits, with the blanks, "+", "-" and brackets of a written number; anything else is no
    // number to dial.
    int digits = 0;
    for (QChar c : number) {
        // isDigit also accepts digits of other scripts; the bound of 128 sends those to the branch
        // below, which refuses them.
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (!QStringLiteral(" +-()").contains(c))
            return tel;
    }
    // "+90 (212)" is returned with its spacing, while "+-()" has no digit and gives tel.
    return digits > 0 ? number : tel;
}

} // namespace VisitAnswers
