// The get-gsm answer reader on any bytes, then the dialler's plain rule: a refusal or an empty
// answer gives the listed phone, anything else is read as the answer, and what reaches the
// dialler is "tel:" with digits and at most one leading "+", or nothing.

#include "FuzzCheck.h"
#include "data/VisitAnswers.h"
#include "utils/PhoneDial.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString tel = QStringLiteral("05331234501");
    const QString number = VisitAnswers::gsmNumber(answer, tel);
    const QString trimmed = answer.trimmed();
    // The answer when it reads as a phone number, else the record's phone.
    FUZZ_CHECK(number == tel || number == trimmed);
    if (trimmed.isEmpty() || trimmed == QLatin1String("r=x") || trimmed.contains(QLatin1Char('<')))
        FUZZ_CHECK(number == tel);
    const QString url = PhoneDial::address(number, PhoneDial::Rule::Plain);
    if (url.isEmpty())
        return 0;
    FUZZ_CHECK(url.startsWith(QLatin1String("tel:")));
    const QString digits = url.mid(4);
    for (qsizetype i = 0; i < digits.size(); ++i)
        FUZZ_CHECK(digits.at(i).isDigit() || (i == 0 && digits.at(i) == QLatin1Char('+')));
    return 0;
}
