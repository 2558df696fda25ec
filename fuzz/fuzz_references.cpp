// The own reference list on any text: one reference per non-empty row up to the last "|", in
// the answer's order, each with the row's first three fields as sent.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The rows that read, in answer order.
    const auto refs = ElectionAnswers::references(answer).value_or(QList<User_db::ReferansRecord>());
    const QList<QStringList> rows = ServiceAnswer::rows(answer, 3);
    for (qsizetype i = 0, at = 0; i < refs.size(); ++i, ++at) {
        const User_db::ReferansRecord &r = refs.at(i);
        while (at < rows.size() && (rows.at(at).at(0) != r.id || rows.at(at).at(1) != r.sicil_no || rows.at(at).at(2) != r.name))
            ++at;
        FUZZ_CHECK(at < rows.size() && r.sicil_no == rows.at(at).at(1) && r.name == rows.at(at).at(2));
        FUZZ_CHECK(AnswerFields::isId(r.id) && !r.name.contains(QLatin1Char('~')));
    }
    return 0;
}
