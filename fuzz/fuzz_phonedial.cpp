// The phone number to dialer address under both rules: nothing, or "tel:", an optional "+" and
// digits only. Both rules accept the same numbers and keep their digits in order; the country
// rule always leads with "+".

#include "FuzzCheck.h"
#include "utils/PhoneDial.h"

#include <QString>
#include <cstdint>

namespace {

bool dialable(const QString &address)
{
    if (!address.startsWith(QLatin1String("tel:")))
        return false;
    QStringView rest = QStringView(address).mid(4);
    if (rest.startsWith(QLatin1Char('+')))
        rest = rest.mid(1);
    if (rest.isEmpty())
        return false;
    for (const QChar c : rest) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString digitsOf(QStringView text)
{
    QString out;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString number = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString plain = PhoneDial::address(number, PhoneDial::Rule::Plain);
    const QString country = PhoneDial::address(number, PhoneDial::Rule::Country);
    FUZZ_CHECK(plain.isEmpty() || dialable(plain));
    FUZZ_CHECK(country.isEmpty() || dialable(country));
    FUZZ_CHECK(plain.isEmpty() == country.isEmpty());
    if (plain.isEmpty())
        return 0;
    FUZZ_CHECK(digitsOf(plain) == digitsOf(number));
    FUZZ_CHECK(country.startsWith(QLatin1String("tel:+")));
    FUZZ_CHECK(digitsOf(country).endsWith(digitsOf(number)));
    return 0;
}
