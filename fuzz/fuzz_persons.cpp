// The appointment search's member reader on any text: a refusal or an answer without "|" gives
// no member; each member comes from one "|"-closed piece, its fields free of "~" and "|", its
// coordinates never empty ("0" for none), and is then known by registration number with its
// coordinates as received.

#include "FuzzCheck.h"
#include "data/Kisiler_db.h"
#include "data/Randevu_db.h"
#include "data/VisitAnswers.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Kisiler_db::reset();
    const QList<Randevu_db::Record> records = VisitAnswers::persons(answer).value_or(QList<Randevu_db::Record>());
    FUZZ_CHECK(records.size() <= answer.count(QLatin1Char('|')));
    if (ServiceAnswer::isRefusal(answer))
        FUZZ_CHECK(records.isEmpty());
    for (const Randevu_db::Record &r : records) {
        for (const QString &f : {r.id, r.sicil_no, r.name, r.firma, r.adres, r.il, r.ilce, r.tel, r.lastCall, r.lastVisit,
                                 r.lat, r.lon})
            FUZZ_CHECK(!f.contains(QLatin1Char('~')) && !f.contains(QLatin1Char('|')));
        FUZZ_CHECK(!r.lat.isEmpty() && !r.lon.isEmpty());
        FUZZ_CHECK((r.id.isEmpty() || AnswerFields::isId(r.id)) && AnswerFields::isId(r.sicil_no));
        FUZZ_CHECK(r.posta.isEmpty() && r.img.isEmpty());
    }
    for (const Randevu_db::Record &r : records)
        Kisiler_db::add(r.id, r.sicil_no, r.name, r.tel, r.adres, r.ilce, r.firma, r.lat == QLatin1String("0") ? QString() : r.lat,
                        r.lon == QLatin1String("0") ? QString() : r.lon, r.lastVisit, r.lastCall, QStringLiteral("0"));
    for (const Randevu_db::Record &r : records)
        FUZZ_CHECK(Kisiler_db::load(r.sicil_no) != nullptr);
    // The last member under a number is the one kept, with its coordinates as received.
    if (!records.isEmpty()) {
        const Randevu_db::Record &last = records.constLast();
        const auto person = Kisiler_db::load(last.sicil_no);
        FUZZ_CHECK(person->name() == last.name && person->telefon() == last.tel);
        FUZZ_CHECK(person->latitude() == (last.lat == QLatin1String("0") ? QString() : last.lat));
    }
    return 0;
}
