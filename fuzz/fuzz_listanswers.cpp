// The two readers of "|" list answers on the same text: the home screen's warning count and
// the notification rows. Only "r=x" is refused; the count is the number of rows ended by
// "|"; and where every row is ended by "|" and none is empty, both read the same rows.

#include "FuzzCheck.h"
#include "screens/AnaSayfa.h"
#include "screens/NotificationInbox.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<int> count = AnaSayfa::warningCount(answer);
    FUZZ_CHECK(count.has_value() == (answer != QLatin1String("r=x")));
    if (!count)
        return 0;
    FUZZ_CHECK(*count >= 0 && *count == answer.count(QLatin1Char('|')));

    const qsizetype rows = NotificationInbox::parse(answer, 0).size();
    FUZZ_CHECK(rows <= *count + 1);
    const bool wellFormed = (answer.isEmpty() || answer.endsWith(QLatin1Char('|'))) &&
                            !answer.startsWith(QLatin1Char('|')) && !answer.contains(QLatin1String("||"));
    if (wellFormed)
        FUZZ_CHECK(rows == *count);
    return 0;
}
