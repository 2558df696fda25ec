// The notifications answer on any text, with any unread count: one record per non-empty "|"
// row, in order, the first ones unread; fields are the row's own "~" pieces; and a message's
// link is only ever a well-formed http or https address with a host, found in the message.
//
// Input: the unread count in the first byte, then the answer.

#include "FuzzCheck.h"
#include "data/AccountAnswers.h"
#include "screens/listClip/NotificationListClip.h"

#include <QString>
#include <QUrl>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int unread = data[0] % 16;
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QList<NotificationRecord> records = AccountAnswers::notifications(answer, unread);

    QStringList rows = answer.split(QLatin1Char('|'));
    rows.removeAll(QString());
    FUZZ_CHECK(records.size() == rows.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const NotificationRecord &r = records.at(i);
        const QStringList f = rows.at(i).split(QLatin1Char('~'));
        FUZZ_CHECK(r.tarih == f.value(0) && r.msg == f.value(1));
        FUZZ_CHECK(r.bold == (i < unread));
        if (f.size() < 3)
            FUZZ_CHECK(r.id == 1);

        const QUrl link = NotificationListClip::linkIn(r.msg);
        if (link.isEmpty())
            continue;
        FUZZ_CHECK(link.isValid() && !link.host().isEmpty());
        FUZZ_CHECK(link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https"));
        FUZZ_CHECK(r.msg.contains(QLatin1String("http://")) || r.msg.contains(QLatin1String("https://")));
        for (const QChar c : link.toString(QUrl::FullyEncoded))
            FUZZ_CHECK(!c.isSpace());
    }
    return 0;
}
