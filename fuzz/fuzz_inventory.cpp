// The inventory screen's readers on any text: the item and history answers give one record per
// "|" (none for a refusal), and a waiting scan becomes a take-over page only when it is the
// service's own inventory page, with exactly the session's registration number at its end and
// no note, query or fragment of its own; the page with the note added stays that page.

#include "FuzzCheck.h"
#include "data/SelfServiceAnswers.h"
#include "data/User_db.h"
#include "screens/Envanter.h"
#include "settings/App.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    App::main_domain = QStringLiteral("http://127.0.0.1:8780/");
    App::backoffice_host = QStringLiteral("ofis.example.org");
    User_db::SICIL_NO = QStringLiteral("10101");
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const bool refusal = text.trimmed() == QLatin1String("r=x");
    const qsizetype bars = text.trimmed().isEmpty() || refusal ? 0 : text.count(QLatin1Char('|'));
    // A refusal or an answer that does not read is nothing; else the rows that read.
    const auto items = SelfServiceAnswers::inventoryItems(text);
    FUZZ_CHECK(!(refusal && items));
    if (items)
        FUZZ_CHECK(items->size() <= bars);
    const auto logs = SelfServiceAnswers::inventoryLogs(text).value_or(QList<User_db::EnvanterLogRecord>());
    FUZZ_CHECK(logs.size() <= bars);
    for (const auto &l : logs)
        FUZZ_CHECK(l.name.contains(QLatin1String(" > ")));

    const auto page = Envanter::takeOverAddress(text);
    if (!page)
        return 0;
    FUZZ_CHECK(page->startsWith(QStringLiteral("http://127.0.0.1:8780/rerudaze.api/qrreader/?op=inventory~")));
    FUZZ_CHECK(page->endsWith(QStringLiteral("~reg-id=10101")));
    FUZZ_CHECK(page->count(QStringLiteral("reg-id="), Qt::CaseInsensitive) == 1);
    FUZZ_CHECK(!page->contains(QStringLiteral("~not="), Qt::CaseInsensitive));
    FUZZ_CHECK(!page->contains(QLatin1Char('&')) && !page->contains(QLatin1Char('#')) && !page->contains(QLatin1Char('|')));

    const QString withNote = *page + QStringLiteral("~not=") + QString::fromLatin1(QUrl::toPercentEncoding(text.left(40)));
    const QUrl url(withNote);
    FUZZ_CHECK(url.host() == QLatin1String("127.0.0.1") && url.port() == 8780);
    FUZZ_CHECK(url.path() == QLatin1String("/rerudaze.api/qrreader/"));
    FUZZ_CHECK(!url.hasFragment());
    const auto query = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    FUZZ_CHECK(query.size() == 1 && query.first().first == QLatin1String("op"));
    return 0;
}
