// The check of a scanned QR text: whatever the camera reads, a code that passes can only fill
// its own place. In the reader page's address it stays one "~" segment of the op value and
// comes back exactly when decoded, and the staff member's number stays the one of the session.
// Inventory mode takes an item card's address besides: its hand-off still carries one
// registration number, the session's, and no row, query or fragment of its own.

#include "FuzzCheck.h"
#include "data/User_db.h"
#include "screens/KareKod.h"
#include "settings/App.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    App::main_domain = QStringLiteral("http://127.0.0.1:8780/");
    User_db::SICIL_NO = QStringLiteral("10101");
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool inventory = KareKod::isAcceptable(code, QStringLiteral("envanter"));
    if (inventory) {
        FUZZ_CHECK(!code.isEmpty());
        const QString handOff = code + QStringLiteral("~reg-id=") + User_db::SICIL_NO;
        FUZZ_CHECK(!handOff.contains(QLatin1Char('|')) && !handOff.contains(QLatin1Char('&')) &&
                   !handOff.contains(QLatin1Char('#')));
        FUZZ_CHECK(handOff.count(QStringLiteral("reg-id="), Qt::CaseInsensitive) == 1);
        FUZZ_CHECK(handOff.endsWith(QStringLiteral("~reg-id=10101")));
        for (const QChar c : code)
            FUZZ_CHECK(c.category() != QChar::Other_Control);
    }
    if (!KareKod::isAcceptable(code))
        return 0;
    // Every other mode is stricter than inventory mode.
    FUZZ_CHECK(inventory);
    FUZZ_CHECK(!code.isEmpty());

    for (const QString &op : {QStringLiteral("pdks"), QStringLiteral("reference")}) {
        const QUrl url(KareKod::readerPageUrl(op, code), QUrl::StrictMode);
        FUZZ_CHECK(url.isValid());
        FUZZ_CHECK(url.host() == QLatin1String("127.0.0.1") && url.port() == 8780);
        FUZZ_CHECK(url.path() == QLatin1String("/rerudaze.api/qrreader/"));
        FUZZ_CHECK(url.fragment().isNull());
        // Decoded byte for byte, as the service decodes it: Qt's own decoding of a query puts
        // replacement characters in place of the non-characters a code may hold.
        const auto items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
        FUZZ_CHECK(items.size() == 1 && items.first().first == QLatin1String("op"));
        const QStringList segments = QUrl::fromPercentEncoding(items.first().second.toLatin1()).split(QLatin1Char('~'));
        FUZZ_CHECK(segments.size() == 3);
        FUZZ_CHECK(segments.at(0) == op);
        FUZZ_CHECK(segments.at(1) == QStringLiteral("id=") + code);
        FUZZ_CHECK(segments.at(2) == QStringLiteral("reg-id=10101"));
    }

    const QString handOff = code + QStringLiteral("~reg-id=") + User_db::SICIL_NO;
    FUZZ_CHECK(handOff.split(QLatin1Char('~')).size() == 2 && !handOff.contains(QLatin1Char('|')));
    FUZZ_CHECK(handOff.count(QStringLiteral("reg-id="), Qt::CaseInsensitive) == 1);
    return 0;
}
