// The event list reader on any text: a refusal gives no event; ids rise with the pieces and
// stay below their number (the last piece needs no "|"); each title is its type's; a readable day has a month 1 to 12.

#include "FuzzCheck.h"
#include "data/Date_db.h"
#include "data/Takvim_db.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto events = Takvim_db::parseEvents(answer);
    if (ServiceAnswer::isRefusal(answer))
        FUZZ_CHECK(events.isEmpty());
    const qsizetype pieces = answer.count(QLatin1Char('|')) + 1;
    FUZZ_CHECK(events.size() <= pieces);
    int last = -1;
    for (const auto &e : events) {
        FUZZ_CHECK(e.id > last && e.id < pieces);
        last = e.id;
        FUZZ_CHECK(!e.type.isNull());
        FUZZ_CHECK(e.title == Takvim_db::eventTitle(e.type));
        const QStringList parts = e.tarih.split(QLatin1Char('-'));
        FUZZ_CHECK(parts.size() >= 3);
        for (int month = 0; month <= 13; ++month) {
            if (Date_db::fallsOn(e.tarih, month, parts.last().toInt()))
                FUZZ_CHECK(month >= 1 && month <= 12);
        }
    }
    return 0;
}
