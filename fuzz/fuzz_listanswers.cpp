// The readers of "|" list answers on the same text: the shared row reader, the home screen's
// warning count and the notification rows. Only "r=x" is refused by the count; the shared reader
// also refuses the empty answer. Rows are the pieces ended by "|", each with at least the fields
// asked for, and put back together they give the answer up to its last "|".

#include "FuzzCheck.h"
#include "data/AccountAnswers.h"
#include "data/SelfServiceAnswers.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <algorithm>
#include <cstdint>

namespace {

void checkSharedReader(const QString &answer)
{
    const QList<QStringList> plain = ServiceAnswer::rows(answer);
    if (ServiceAnswer::isRefusal(answer)) {
        FUZZ_CHECK(plain.isEmpty());
        return;
    }
    FUZZ_CHECK(plain.size() == answer.count(QLatin1Char('|')));
    QString joined;
    for (const QStringList &row : plain)
        joined += row.join(QLatin1Char('~')) + QLatin1Char('|');
    FUZZ_CHECK(joined == answer.left(answer.lastIndexOf(QLatin1Char('|')) + 1));

    // Asking for fields pads short rows with "" and changes nothing else.
    constexpr int fieldCount = 4;
    const QList<QStringList> padded = ServiceAnswer::rows(answer, fieldCount);
    FUZZ_CHECK(padded.size() == plain.size());
    for (qsizetype i = 0; i < padded.size(); ++i) {
        const QStringList &row = padded.at(i);
        FUZZ_CHECK(row.size() == std::max<qsizetype>(fieldCount, plain.at(i).size()));
        FUZZ_CHECK(row.mid(0, plain.at(i).size()) == plain.at(i));
        for (qsizetype f = plain.at(i).size(); f < row.size(); ++f)
            FUZZ_CHECK(row.at(f).isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkSharedReader(answer);

    const std::optional<int> count = SelfServiceAnswers::warningCount(answer);
    FUZZ_CHECK(count.has_value() == (answer != QLatin1String("r=x")));
    if (!count)
        return 0;
    FUZZ_CHECK(*count >= 0 && *count == answer.count(QLatin1Char('|')));

    const qsizetype rows = AccountAnswers::notifications(answer, 0).size();
    FUZZ_CHECK(rows <= *count + 1);
    const bool wellFormed = (answer.isEmpty() || answer.endsWith(QLatin1Char('|'))) &&
                            !answer.startsWith(QLatin1Char('|')) && !answer.contains(QLatin1String("||"));
    if (wellFormed)
        FUZZ_CHECK(rows == *count);
    return 0;
}
