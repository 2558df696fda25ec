// The readers of the attendance lists on any answer: a refusal is no list, every other answer
// gives one record per "|" with every field the rows read, and an entry or exit shows either
// its own text or "-", the "-" only for a side not read of a day whose two times are the same.

#include "FuzzCheck.h"
#include "data/SelfServiceAnswers.h"
#include "utils/AnswerFields.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const int fields : {3, 5}) {
        using List = SelfServiceAnswers::AttendanceList;
        const auto records = SelfServiceAnswers::attendance(answer, fields, fields == 5 ? List::Entries : List::Warnings);
        if (answer.trimmed() == QLatin1String("r=x") || !records)
            continue;
        // The rows whose fields read: no more than the answer has.
        const qsizetype bars = answer.trimmed().isEmpty() ? 0 : answer.count(QLatin1Char('|'));
        FUZZ_CHECK(records->size() <= bars);
        for (const QStringList &r : *records) {
            FUZZ_CHECK(fields == 5 ? AnswerFields::isId(r.at(0)) : !r.at(0).isEmpty());
            FUZZ_CHECK(r.size() >= fields);
            for (const QString &f : r)
                FUZZ_CHECK(!f.contains(QLatin1Char('|')) && !f.contains(QLatin1Char('~')));
            if (fields != 5)
                continue;
            const auto [entry, exit] = SelfServiceAnswers::entryExit(r);
            if (r.at(1) != r.at(2)) {
                FUZZ_CHECK(entry == r.at(1) && exit == r.at(2));
            } else {
                FUZZ_CHECK(entry == r.at(1) || (entry == QLatin1String("-") && r.at(3) == QLatin1String("0")));
                FUZZ_CHECK(exit == r.at(2) || (exit == QLatin1String("-") && r.at(4) == QLatin1String("0")));
                FUZZ_CHECK(!(entry == QLatin1String("-") && exit == QLatin1String("-")) || r.at(1) == QLatin1String("-"));
            }
        }
    }
    return 0;
}
