// The geocoding answer reader on any bytes: it never crashes, finds coordinates only in an
// answer whose status reads "OK", and found coordinates are
// degrees within range written with "." and no exponent, in their shortest form.

#include "FuzzCheck.h"
#include "data/Geocoding.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto found = Geocoding::parse(answer);
    if (!found)
        return 0;
    // Read as the JSON reader reads it: an escaped letter ("O\K") is the same text.
    const QJsonDocument doc = QJsonDocument::fromJson(answer.toUtf8());
    FUZZ_CHECK(doc.object().value(QLatin1String("status")).toString() == QLatin1String("OK"));
    for (const auto &[text, limit] : {std::pair{found->lat, 90.0}, std::pair{found->lon, 180.0}}) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        FUZZ_CHECK(ok && std::isfinite(v) && std::abs(v) <= limit);
        FUZZ_CHECK(!text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char(',')));
        FUZZ_CHECK(Geocoding::numberText(v) == text);
    }
    return 0;
}
