// The visit list reader on any text: a refusal or an answer without "|" gives no visit; every
// "|" ends one visit of at most twelve fields; a visit is queued for geocoding only when its
// latitude is there and empty; its member takes the visit's fields in the member's order.

#include "FuzzCheck.h"
#include "data/Takvim_db.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = Takvim_db::parseVisitList(answer);
    const QList<VisitRecord> records = read.value_or(QList<VisitRecord>());
    // The rows whose fields read; none of an answer cut short.
    if (ServiceAnswer::isRefusal(answer))
        FUZZ_CHECK(read && records.isEmpty());
    else
        FUZZ_CHECK(records.size() <= answer.count(QLatin1Char('|')));
    if (read && !ServiceAnswer::isRefusal(answer))
        FUZZ_CHECK(answer.mid(answer.lastIndexOf(QLatin1Char('|')) + 1).trimmed().isEmpty());
    for (const VisitRecord &r : records) {
        FUZZ_CHECK(AnswerFields::isId(r.r_id) && AnswerFields::isId(r.sicil_no));
        FUZZ_CHECK(r.fields >= 1 && r.fields <= VisitRecord::FIELDS);
        if (!r.has(VisitRecord::LAT))
            FUZZ_CHECK(r.lat.isEmpty() && r.lon.isEmpty());
        const auto entry = Takvim_db::geoEntry(r);
        FUZZ_CHECK(entry.has_value() == (r.fields > VisitRecord::LAT && r.lat.isEmpty()));
        if (entry)
            FUZZ_CHECK(entry->id == r.r_id && entry->reg_id == r.sicil_no && entry->adress == r.adress + ' ' + r.ilce);
        const Person p = r.person();
        FUZZ_CHECK(p.sicilNo() == r.sicil_no && p.adres() == r.adress && p.ilce() == r.ilce && p.firma() == r.firma &&
                   p.latitude() == r.lat && p.arama_tarihi() == r.a_tarih && p.randevu_tarihi() == r.r_tarih &&
                   p.status() == r.durum);
    }
    return 0;
}
