// The own reference list on any text: one reference per non-empty row up to the last "|", in
// the answer's order, each with the row's first three fields as sent.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "utils/ServiceAnswer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<User_db::ReferansRecord> refs = ElectionAnswers::references(answer);
    qsizetype at = 0;
    for (const QStringList &f : ServiceAnswer::rows(answer, 3)) {
        if (f.join(QString()).isEmpty())
            continue;
        FUZZ_CHECK(at < refs.size());
        const User_db::ReferansRecord &r = refs.at(at++);
        FUZZ_CHECK(r.id == f.at(0) && r.sicil_no == f.at(1) && r.name == f.at(2));
        FUZZ_CHECK(!r.id.contains(QLatin1Char('|')) && !r.name.contains(QLatin1Char('~')));
    }
    FUZZ_CHECK(at == refs.size());
    return 0;
}
