// The callers list on any text, for any own registration number: every row is a caller but
// the own rows, of which only the last stays and stands first; the others follow in the
// order of their folded names.
//
// Input: the own registration number up to the first newline, then the answer.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "utils/SearchFold.h"
#include "utils/ServiceAnswer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nl = input.indexOf(QLatin1Char('\n'));
    const QString own = nl < 0 ? QString() : input.left(nl);
    const QString answer = nl < 0 ? input : input.mid(nl + 1);
    const QList<User_db::SecimUserRecord> callers = ElectionAnswers::callers(answer, own);
    const QList<QStringList> rows = ServiceAnswer::rows(answer, 5);

    qsizetype ownRows = 0;
    QStringList lastOwn;
    for (const QStringList &f : rows) {
        if (!own.isEmpty() && f.at(0) == own) {
            ++ownRows;
            lastOwn = f;
        }
    }
    FUZZ_CHECK(callers.size() == rows.size() - ownRows + (ownRows > 0 ? 1 : 0));
    qsizetype from = 0;
    if (ownRows > 0) {
        FUZZ_CHECK(callers.first().sicil_no == own && callers.first().name == lastOwn.at(1) &&
                   callers.first().geldi == lastOwn.at(4));
        from = 1;
    }
    for (qsizetype i = from; i < callers.size(); ++i) {
        FUZZ_CHECK(own.isEmpty() || callers.at(i).sicil_no != own);
        if (i > from)
            FUZZ_CHECK(!(SearchFold::fold(callers.at(i).name) < SearchFold::fold(callers.at(i - 1).name)));
    }
    return 0;
}
