// The ballot-box search answer on any text: one match per non-empty row up to the last "|", in
// the answer's order, fields as sent but an empty phone shown as "-"; and the box's colour,
// green exactly when the word "kullanacaksınız" stands in the answer.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "utils/ServiceAnswer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<User_db::SandikUserRecord> matches = ElectionAnswers::ballotBoxMatches(answer);
    qsizetype at = 0;
    for (const QStringList &f : ServiceAnswer::rows(answer, 6)) {
        if (f.join(QString()).isEmpty())
            continue;
        FUZZ_CHECK(at < matches.size());
        const User_db::SandikUserRecord &m = matches.at(at++);
        FUZZ_CHECK(m.sicil_no == f.at(0) && m.tc_no == f.at(1) && m.name == f.at(2) && m.mail == f.at(4) &&
                   m.agent == f.at(5));
        FUZZ_CHECK(m.tel == (f.at(3).isEmpty() ? QStringLiteral("-") : f.at(3)));
    }
    FUZZ_CHECK(at == matches.size());
    FUZZ_CHECK(ElectionAnswers::ballotBoxIsGreen(answer) == (answer.indexOf(QStringLiteral("kullanacaksınız")) >= 0));
    return 0;
}
