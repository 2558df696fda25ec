// The ballot-box search answer on any text: one match per non-empty row up to the last "|", in
// the answer's order, fields as sent but an empty phone shown as "-"; and the box's colour,
// green exactly when the word "kullanacaksınız" stands in the answer.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The rows that read, in answer order.
    const auto matches = ElectionAnswers::ballotBoxMatches(answer).value_or(QList<User_db::SandikUserRecord>());
    const QList<QStringList> rows = ServiceAnswer::rows(answer, 6);
    for (qsizetype i = 0, at = 0; i < matches.size(); ++i, ++at) {
        const User_db::SandikUserRecord &m = matches.at(i);
        while (at < rows.size() && (rows.at(at).at(0) != m.sicil_no || rows.at(at).at(1) != m.tc_no ||
                                    rows.at(at).at(2) != m.name || rows.at(at).at(4) != m.mail || rows.at(at).at(5) != m.agent ||
                                    (rows.at(at).at(3).isEmpty() ? QStringLiteral("-") : rows.at(at).at(3)) != m.tel))
            ++at;
        FUZZ_CHECK(at < rows.size() && AnswerFields::isId(m.sicil_no));
        const QStringList &f = rows.at(at);
        FUZZ_CHECK(m.tc_no == f.at(1) && m.name == f.at(2) && m.mail == f.at(4) && m.agent == f.at(5));
        FUZZ_CHECK(m.tel == (f.at(3).isEmpty() ? QStringLiteral("-") : f.at(3)));
    }
    FUZZ_CHECK(ElectionAnswers::ballotBoxIsGreen(answer) == (answer.indexOf(QStringLiteral("kullanacaksınız")) >= 0));
    return 0;
}
