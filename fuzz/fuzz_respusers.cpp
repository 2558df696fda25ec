// The reader of the people an appointment can be given to (get-resp-list) on any text: a
// refusal or an answer without "|" gives nobody; each person comes from one "|"-closed piece,
// in order, its id and name free of "~" and "|".

#include "FuzzCheck.h"
#include "data/Randevu_db.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<Randevu_db::User> users = Randevu_db::parseUsers(answer);
    FUZZ_CHECK(users.size() <= answer.count(QLatin1Char('|')));
    if (ServiceAnswer::isRefusal(answer))
        FUZZ_CHECK(users.isEmpty());
    for (const Randevu_db::User &u : users) {
        for (const QString &f : {u.id, u.name})
            FUZZ_CHECK(!f.contains(QLatin1Char('~')) && !f.contains(QLatin1Char('|')));
    }
    // Every person is a piece of the answer, in order.
    qsizetype from = 0;
    for (const Randevu_db::User &u : users) {
        const qsizetype at = answer.indexOf(u.id + (u.name.isEmpty() ? QString() : QLatin1Char('~') + u.name), from);
        FUZZ_CHECK(at >= from);
        from = at + u.id.size();
    }
    return 0;
}
