/*
 * Builds the small HTML pages the service shows: a staff member's recent notifications and the
 * result of a scanned code. Both entry points look up the staff name first and end in the shared
 * document shell. A scan in inventory mode also changes the database, through takeOver, while the
 * other modes only produce a message. Values from requests and tables are escaped where they are
 * put into the markup.
 */
#include "ServicePages.h"

#include "ServiceDatabase.h"

#include <QDate>
#include <QStringList>

namespace {

// The title is escaped here but the body is inserted as markup, so callers must escape what they
// put in it. Passing both to one arg call keeps a "%1" inside the body from being replaced.
QByteArray document(const QString &title, const QString &body)
{
    return (QStringLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                           "<title>%1</title><style>body{font-family:sans-serif;margin:16px;color:#303131}"
                           "h1{font-size:20px;color:#004B8D}li{margin:6px 0}.ok{color:#2E7D32}.err{color:#B7003C}"
                           "</style></head><body>%2</body></html>")
                .arg(title.toHtmlEscaped(), body))
        .toUtf8();
}

// Gives "" for an unknown number, which both pages take as not found.
QString staffName(ServiceDatabase &db, const QString &sicilNo)
{
    const auto r = db.row(QStringLiteral("SELECT name FROM staff WHERE sicil_no = ?"), {sicilNo});
    return r ? r->at(0).toString() : QString();
}

// The take-over of an item by the staff member who scanned its card: the hand-over is logged
// with the note and the item moves to the new holder.
QString takeOver(ServiceDatabase &db, const QString &itemId, const QString &itemName, const QString &sicilNo,
                 const QString &note)
{
    // Ids are compared as text, so "7" finds item 7 but "07" or "7x" finds nothing.
    const auto item = db.row(QStringLiteral("SELECT name, holder FROM inventory_items WHERE CAST(id AS TEXT) = ?"), {itemId});
    // The card's name must be the item's: a label of another item under a known number is no card.
    if (!item || (!itemName.isEmpty() && itemName != item->at(0).toString()) || note.contains(QLatin1Char('|')))
        return QStringLiteral("<h1>Envanter</h1><p class=\"err\">Bu karekod bir envantere ait değil.</p>");
    const QString title = item->at(0).toString().toHtmlEscaped();
    // Scanning an item one already holds writes nothing, so a repeated scan adds no second log
    // entry and keeps the since date.
    if (item->at(1).toString() == sicilNo)
        return QStringLiteral("<h1>Envanter</h1><p class=\"ok\">%1 zaten zimmetinizde.</p>").arg(title);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The previous holder comes from the row read above. The number conversion holds because the
    // text has already matched an id.
    db.exec(QStringLiteral("INSERT INTO inventory_logs (item_id, from_sicil, to_sicil, note, tarih) VALUES (?,?,?,?,?)"),
            {itemId.toLongLong(), item->at(1).toString(), sicilNo, note, today});
    db.exec(QStringLiteral("UPDATE inventory_items SET holder = ?, since = ? WHERE CAST(id AS TEXT) = ?"),
            {sicilNo, today, itemId});
    QString body = QStringLiteral("<h1>Envanter</h1><p class=\"ok\">%1 zimmetinize geçirildi.</p>").arg(title);
    if (!note.isEmpty())
        body += QStringLiteral("<p>Not: %1</p>").arg(note.toHtmlEscaped());
    return body;
}

} // namespace

QByteArray ServicePages::interaction(ServiceDatabase &db, const QString &sicilNo)
{
    const QString name = staffName(db, sicilNo);
    if (name.isEmpty())
        return document(QStringLiteral("Etkileşim"), QStringLiteral("<p class=\"err\">Kayıt bulunamadı.</p>"));
    QString body = QStringLiteral("<h1>%1</h1><p>Son etkileşimleriniz:</p><ul>").arg(name.toHtmlEscaped());
    // The highest id comes first, so the list starts with the latest entry added.
    const auto rows = db.rows(QStringLiteral("SELECT tarih, msg FROM notifications WHERE sicil_no = ? ORDER BY id DESC"),
                              {sicilNo});
    for (const auto &r : rows)
        body += QStringLiteral("<li>%1 &ndash; %2</li>").arg(r[0].toString().toHtmlEscaped(), r[1].toString().toHtmlEscaped());
    body += QStringLiteral("</ul>");
    return document(QStringLiteral("Etkileşim"), body);
}

QByteArray ServicePages::qrReader(ServiceDatabase &db, const QString &op)
{
    // The op value is the mode followed by "~key=value" pieces.
    const QStringList pieces = op.split(QLatin1Char('~'));
    const QString mode = pieces.value(0);
    QString code, sicilNo, itemName, note;
    // The first piece is the mode and is skipped. Pieces with an unknown key are ignored, and a
    // repeated key keeps its later value. Each mid() drops the prefix, "=" included, so its number
    // must match the prefix length.
    for (const QString &p : pieces.mid(1)) {
        if (p.startsWith(QLatin1String("id=")))
            code = p.mid(3);
        else if (p.startsWith(QLatin1String("reg-id=")))
            sicilNo = p.mid(7);
        else if (p.startsWith(QLatin1String("name=")))
            itemName = p.mid(5);
        else if (p.startsWith(QLatin1String("not=")))
            note = p.mid(4);
    }
    const QString name = staffName(db, sicilNo);
    QString body;
    // The staff member must exist and a code be present before takeOver may write.
    if (mode == QLatin1String("inventory") && !name.isEmpty() && !code.isEmpty()) {
        body = takeOver(db, code, itemName, sicilNo, note);
    } else if (name.isEmpty() || code.isEmpty()) {
        // Catches a missing code or unknown staff number for every mode, inventory included, so
        // the branches below can rely on both.
        body = QStringLiteral("<p class=\"err\">Karekod okunamadı. Lütfen tekrar deneyiniz.</p>");
    } else if (mode == QLatin1String("pdks")) {
        body = QStringLiteral("<h1>PDKS</h1><p class=\"ok\">%1 için giriş/çıkış kaydı alındı.</p><p>Kod: %2</p>")
                   .arg(name.toHtmlEscaped(), code.toHtmlEscaped());
    } else if (mode == QLatin1String("reference")) {
        body = QStringLiteral("<h1>Referans</h1><p class=\"ok\">%1 için referans kaydı alındı.</p><p>Kod: %2</p>")
                   .arg(name.toHtmlEscaped(), code.toHtmlEscaped());
    } else {
        // Reached only with a known staff member and a code; the mode comes from the request, so
        // it is escaped before being shown.
        body = QStringLiteral("<p class=\"err\">Bilinmeyen işlem: %1</p>").arg(mode.toHtmlEscaped());
    }
    return document(QStringLiteral("Kare Kod"), body);
}
