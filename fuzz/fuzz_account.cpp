// The account answer on any text: a refusal ("r=x" or nothing, blanks aside) gives no details,
// so the record keeps what it had; anything else gives exactly six details, the answer's first
// six "~" fields in order, "" for each one it lacks.

#include "FuzzCheck.h"
#include "data/AccountAnswers.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto details = AccountAnswers::account(answer);
    const QString trimmed = answer.trimmed();
    const bool refusal = trimmed.isEmpty() || trimmed == QLatin1String("r=x");
    FUZZ_CHECK(details.has_value() == !refusal);
    if (!details)
        return 0;
    FUZZ_CHECK(details->size() == 6);
    const QStringList fields = answer.split(QLatin1Char('~'));
    for (int i = 0; i < 6; ++i) {
        FUZZ_CHECK(details->at(i) == fields.value(i));
        FUZZ_CHECK(!details->at(i).contains(QLatin1Char('~')));
    }
    return 0;
}
