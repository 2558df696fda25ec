// The callers list on any text, for any own registration number: every row is a caller but
// the own rows, of which only the last stays and stands first; the others follow in the
// order of their folded names.
//
// Input: the own registration number up to the first newline, then the answer.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "utils/AnswerFields.h"
#include "utils/SearchFold.h"
#include "utils/ServiceAnswer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nl = input.indexOf(QLatin1Char('\n'));
    const QString own = nl < 0 ? QString() : input.left(nl);
    const QString answer = nl < 0 ? input : input.mid(nl + 1);
    const auto read = ElectionAnswers::callers(answer, own);
    const QList<User_db::SecimUserRecord> callers = read.value_or(QList<User_db::SecimUserRecord>());
    const QList<QStringList> rows = ServiceAnswer::rows(answer, 5);

    qsizetype ownRows = 0;
    QStringList lastOwn;
    for (const QStringList &f : rows) {
        if (!own.isEmpty() && f.at(0) == own) {
            ++ownRows;
            lastOwn = f;
        }
    }
    // Rows whose counts are no numbers are skipped, so there are at most as many callers.
    FUZZ_CHECK(callers.size() <= rows.size() - ownRows + (ownRows > 0 ? 1 : 0));
    qsizetype from = 0;
    if (!callers.isEmpty() && !own.isEmpty() && callers.first().sicil_no == own) {
        FUZZ_CHECK(ownRows > 0);
        from = 1;
    }
    for (const User_db::SecimUserRecord &c : callers)
        FUZZ_CHECK(AnswerFields::isId(c.sicil_no) && (c.toplam.isEmpty() || AnswerFields::isCount(c.toplam)) &&
                   (c.geldi.isEmpty() || AnswerFields::isCount(c.geldi)));
    for (qsizetype i = from; i < callers.size(); ++i) {
        FUZZ_CHECK(own.isEmpty() || callers.at(i).sicil_no != own);
        if (i > from)
            FUZZ_CHECK(!(SearchFold::fold(callers.at(i).name) < SearchFold::fold(callers.at(i - 1).name)));
    }
    return 0;
}
