// The contact list on any text: one contact per row, in the order of folded names, each
// status name the one of its code; the filter sheet's four counts add up to the list.

#include "FuzzCheck.h"
#include "data/ElectionAnswers.h"
#include "data/SecimStatus.h"
#include "screens/Secim.h"
#include "utils/AnswerFields.h"
#include "utils/SearchFold.h"
#include "utils/ServiceAnswer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The rows whose fields read, by folded name.
    const auto contacts = ElectionAnswers::contacts(answer).value_or(QList<User_db::SecimContactRecord>());
    FUZZ_CHECK(contacts.size() <= ServiceAnswer::rows(answer, 6).size());
    int passing = 0;
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        const User_db::SecimContactRecord &c = contacts.at(i);
        FUZZ_CHECK(c.durum == SecimStatus::getStatus(c.durumType));
        FUZZ_CHECK(AnswerFields::isId(c.sicil_no) && (c.durumType.isEmpty() || AnswerFields::isCode(c.durumType)));
        if (i > 0)
            FUZZ_CHECK(!(SearchFold::fold(c.name) < SearchFold::fold(contacts.at(i - 1).name)));
        if (SecimStatus::passes(QStringLiteral("5"), c.durumType))
            ++passing;
    }
    const std::array<int, 4> n = Secim::statusCounts(contacts);
    FUZZ_CHECK(n[0] + n[1] + n[2] + n[3] == contacts.size());
    FUZZ_CHECK(n[3] == passing);
    return 0;
}
