// The member card with the last interaction on any text: none, or ten card fields at least, an
// interaction of one field or of seven at least, and first values that are the choice lists'
// own labels (or empty), a day in the service's form and a status name of the table.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "data/SecimStatus.h"
#include "screens/listClip/ReferansSecimDuzenleClip.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    using Clip = ReferansSecimDuzenleClip;
    // A card that stops short of its ten fields, or an interaction that does not read, is none.
    const std::optional<Clip::Info> read = ElectionAnswers::electionInfo(answer);
    if (!read)
        return 0;
    const Clip::Info &info = *read;
    FUZZ_CHECK(answer.contains(QLatin1Char('|')));
    FUZZ_CHECK(info.card.size() >= 10);
    FUZZ_CHECK(info.interaction.isEmpty() == answer.section(QLatin1Char('|'), 0, 0).isEmpty());
    FUZZ_CHECK(info.interaction.size() <= 1 || info.interaction.size() >= 7);

    const Clip::Fields f = Clip::firstValues(info.interaction, QDate(2026, 12, 29), QTime(9, 41, 13));
    FUZZ_CHECK(SecimStatus::names().contains(f.durum) || f.durum == QLatin1String("Bilinmiyor"));
    FUZZ_CHECK(f.result.isEmpty() || Clip::resultLabels().contains(f.result));
    FUZZ_CHECK(f.type.isEmpty() || Clip::typeLabels().contains(f.type));
    FUZZ_CHECK(QDate::fromString(f.date, QStringLiteral("yyyy-MM-dd")).isValid());
    if (info.interaction.size() <= 1) {
        FUZZ_CHECK(f.time == QLatin1String("09:41:00") && f.notes.isEmpty());
        FUZZ_CHECK(f.result == Clip::resultLabels().at(0) && f.type == Clip::typeLabels().at(1));
    }
    (void)Clip::memberStatus(info.card.at(7), info.card.at(9));
    return 0;
}
