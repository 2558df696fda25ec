#pragma once
// How the answers of member visits and appointments read where no store of their own reads
// them: a period's visits, the appointment search, the reports and a member's mobile number.
// Pure functions: the screens and the fuzz targets read through them.

#include "data/Bugun_db.h"
#include "data/Randevu_db.h"
#include "data/Rapor_db.h"

#include <QList>
#include <QString>

namespace VisitAnswers {

// The rows of a get-visit-list answer of a period, in answer order.
[[nodiscard]] QList<Bugun_db::Record> periodVisits(const QString &answer);
// The members of a get-persons answer as the appointment search shows them.
[[nodiscard]] QList<Randevu_db::Record> persons(const QString &answer);

// The report's periods.
inline constexpr int REPORT_PLACES = 7;
// The rows of a get-report answer: one per non-empty field of the seven places, in order, each
// with its place as id; the titles are the screen's.
[[nodiscard]] QList<Rapor_db::Record> report(const QString &answer);

// The number a get-gsm answer gives, else the record's phone.
[[nodiscard]] QString gsmNumber(const QString &answer, const QString &tel);

} // namespace VisitAnswers
