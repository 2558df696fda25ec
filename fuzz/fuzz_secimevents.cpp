// The election event list on any text: one event per row of the list form, in order, each
// keeping its id, term and type, its picker label the name padded by a newline before and a
// newline and a blank after.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The rows that read, in answer order.
    const QList<User_db::EventRecord> events = ElectionAnswers::events(answer).value_or(QList<User_db::EventRecord>());
    const QList<QStringList> rows = ServiceAnswer::rows(answer, 6);
    FUZZ_CHECK(events.size() <= rows.size());
    for (qsizetype i = 0, at = 0; i < events.size(); ++i, ++at) {
        const User_db::EventRecord &e = events.at(i);
        while (at < rows.size() && (rows.at(at).at(0) != e.id || rows.at(at).at(2) != e.term || rows.at(at).at(3) != e.type ||
                                    !e.name.startsWith(QLatin1Char('\n') + rows.at(at).at(1)) ||
                                    (rows.at(at).at(4).isEmpty() && rows.at(at).at(5).isEmpty() &&
                                     e.name != QLatin1Char('\n') + rows.at(at).at(1) + QLatin1String("\n "))))
            ++at;
        FUZZ_CHECK(at < rows.size() && AnswerFields::isId(e.id));
        const QStringList &f = rows.at(at);
        FUZZ_CHECK(e.id == f.at(0) && e.term == f.at(2) && e.type == f.at(3));
        FUZZ_CHECK(e.name.startsWith(QLatin1Char('\n') + f.at(1)));
        FUZZ_CHECK(e.name.endsWith(QLatin1String("\n ")));
        if (f.at(4).isEmpty() && f.at(5).isEmpty())
            FUZZ_CHECK(e.name == QLatin1Char('\n') + f.at(1) + QLatin1String("\n "));
    }
    return 0;
}
