#pragma once
// How the answers of member visits and appointments read where no store of their own reads
// them: a period's visits, the appointment search, the reports and a member's mobile number.
// Pure functions: the screens and the fuzz targets read through them.

#include "data/Bugun_db.h"
#include "data/Randevu_db.h"
#include "data/Rapor_db.h"

#include <QList>
#include <QString>
#include <optional>

namespace VisitAnswers {

// The rows of a get-visit-list answer of a period, in answer order; none when the answer does
// not read (Takvim_db::parseVisitList).
[[nodiscard]] std::optional<QList<Bugun_db::Record>> periodVisits(const QString &answer);
// The members of a get-persons answer as the appointment search shows them, the rows whose
// fields read; none when the answer is cut short or no row of it reads.
[[nodiscard]] std::optional<QList<Randevu_db::Record>> persons(const QString &answer);

// The report's periods.
inline constexpr int REPORT_PLACES = 7;
// The rows of a get-report answer: one per non-empty field of the seven places, in order, each
// with its place as id; the titles are the screen's. "" has none. None when the answer has
// fewer than seven fields (cut short) or a field that is no "done/total" of numbers (the
// seventh: no count).
[[nodiscard]] std::optional<QList<Rapor_db::Record>> report(const QString &answer);

// The number a get-gsm answer gives, else the record's phone (also for an answer that is no
// phone number).
[[nodiscard]] QString gsmNumber(const QString &answer, const QString &tel);

} // namespace VisitAnswers
