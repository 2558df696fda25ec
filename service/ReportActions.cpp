/*
 * Answers get-report by running the visit list once per period and counting the rows it returns,
 * so the report keeps no visit query of its own. Six "done/due" fields and a plain overdue count
 * are joined with "~". Installing it seeds demo visits and registers the handler.
 */
#include "ReportActions.h"

#include "StandInService.h"
#include "VisitActions.h"

#include <QStringList>

namespace {

// The places of the answer, in order; the last is a count of overdue visits.
const char *const kTerms[] = {"all", "history", "today", "tomorrow", "thisweek", "nextweek"};

// Answers only a signed-in caller whose id equals the request's own udid.
QString getReport(const ActionRequest &r)
{
    const QString id = r.value(QStringLiteral("id"));
    if (!r.signedIn() || id != r.udid)
        return QStringLiteral("r=x");
    // Works on a copy of the request with the term replaced. Skipping empty parts makes an empty
    // list count as zero rows, not one.
    auto visitsOf = [&r](const QString &term) {
        ActionRequest asked = r;
        asked.values.insert(QStringLiteral("term"), term);
        QList<QStringList> rows;
        const QStringList pieces = VisitActions::visitList(asked).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &piece : pieces)
            rows.append(piece.split(QLatin1Char('~')));
        return rows;
    };
    QStringList fields;
    for (const char *term : kTerms) {
        QList<QStringList> rows;
        if (qstrcmp(term, "all") == 0) {
            // The total is the sum of the twelve month lists, terms "1" to "12".
            for (int month = 1; month <= 12; ++month)
                rows += visitsOf(QString::number(month));
        } else {
            rows = visitsOf(QString::fromLatin1(term));
        }
        // Field 6 equal to "3" counts as done; value() gives "" for a shorter row, which then
        // counts as due only.
        const auto done = std::count_if(rows.cbegin(), rows.cend(),
                                        [](const QStringList &f) { return f.value(6) == QLatin1String("3"); });
        fields << QStringLiteral("%1/%2").arg(done).arg(rows.size());
    }
    fields << QString::number(visitsOf(QStringLiteral("past")).size());
    return fields.join(QLatin1Char('~'));
}

// A week from today is always next week, so the demo's "Gelecek Hafta" has its visits.
void seed(ServiceDatabase &db)
{
    for (const char *member : {"52003", "52005"})
        db.exec(QStringLiteral("INSERT INTO visits (staff_sicil_no, member_sicil_no, day_offset, time, durum)"
                               " VALUES ('10101', ?, 7, ?, '0')"),
                {QString::fromLatin1(member), qstrcmp(member, "52003") == 0 ? QStringLiteral("10:00:00") : QStringLiteral("14:00:00")});
}

} // namespace

bool ReportActions::install(StandInService &service)
{
    // No schema is passed and the seed inserts into visits, so that table must exist before this
    // call.
    if (!service.database().install(QStringLiteral("report"), {}, seed))
        return false;
    service.registerAction(StandInService::SERVICE_ENDPOINT, QStringLiteral("get-report"), getReport);
    return true;
}
