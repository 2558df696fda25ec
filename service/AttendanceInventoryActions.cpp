/*
 * Answers a staff member's requests about attendance times, open attendance warnings and inventory
 * items, from tables that install creates and seeds before it registers the handlers. A handler
 * first checks what the caller may see, then queries the database and passes its fields to
 * rowsAnswer, which builds the one string sent back; a refusal is kFail instead. Days go through
 * dayOf, so seeded rows move with the calendar while dated rows stay put. The pdks_excuses and
 * staff tables are not in this schema and must exist by the time a request needs them.
 */
#include "AttendanceInventoryActions.h"

#include "StandInService.h"

#include <QDate>

namespace {

// Seeded rows keep their day as days before today, so the demo reads as recent in any month;
// rows written later keep their date.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS pdks_log (id INTEGER PRIMARY KEY, sicil_no TEXT NOT NULL,"
                   " days_ago INTEGER NOT NULL, giris TEXT NOT NULL, cikis TEXT NOT NULL,"
                   " giris_flag TEXT NOT NULL DEFAULT '1', cikis_flag TEXT NOT NULL DEFAULT '1')"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS inventory_items (id INTEGER PRIMARY KEY, type TEXT NOT NULL,"
                   " name TEXT NOT NULL, holder TEXT NOT NULL, days_ago INTEGER, since TEXT)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS inventory_logs (id INTEGER PRIMARY KEY, item_id INTEGER NOT NULL,"
                   " from_sicil TEXT NOT NULL, to_sicil TEXT NOT NULL, note TEXT NOT NULL DEFAULT '',"
                   " days_ago INTEGER, tarih TEXT)"),
};

// The inserts leave out since and tarih, so both stay NULL in seeded rows and dayOf falls back to
// days_ago. Filling them here would pin the demo to fixed dates.
void seed(ServiceDatabase &db)
{
    // Entry and exit times of a day; when only one side was read, both hold its time and the
    // other side's flag is "0".
    const struct {
        const char *sicilNo;
        int daysAgo;
        const char *giris, *cikis, *girisFlag, *cikisFlag;
    } log[] = {
        {"10101", 1, "08:41", "17:36", "1", "1"}, {"10101", 2, "09:47", "17:52", "1", "1"},
        {"10101", 3, "08:29", "08:29", "1", "0"}, {"10101", 4, "12:10", "12:10", "0", "1"},
        {"10101", 5, "08:35", "17:31", "1", "1"}, {"10101", 8, "08:44", "17:40", "1", "1"},
        {"10102", 1, "08:15", "18:05", "1", "1"}, {"10102", 2, "10:05", "18:00", "1", "1"},
        {"10105", 1, "08:55", "17:30", "1", "1"},
    };
    for (const auto &l : log)
        db.exec(QStringLiteral("INSERT INTO pdks_log (sicil_no, days_ago, giris, cikis, giris_flag, cikis_flag)"
                               " VALUES (?,?,?,?,?,?)"),
                {QString::fromUtf8(l.sicilNo), l.daysAgo, QString::fromUtf8(l.giris), QString::fromUtf8(l.cikis),
                 QString::fromUtf8(l.girisFlag), QString::fromUtf8(l.cikisFlag)});

    const struct {
        // The ids are given rather than left to the database because the hand-over rows below name
        // their item by id.
        int id;
        const char *type, *name, *holder;
        int daysAgo;
    } items[] = {
        {1, "Bilgisayar", "Dizüstü Bilgisayar", "10101", 40}, {2, "Telefon", "Cep Telefonu & Kılıf", "10101", 12},
        {3, "Cihaz", "Projeksiyon Cihazı", "10102", 30},      {4, "Cihaz", "Lazer Metre", "10102", 20},
        {5, "Mobilya", "Çalışma Masası & Sandalye", "10105", 60},
    };
    for (const auto &i : items)
        db.exec(QStringLiteral("INSERT INTO inventory_items (id, type, name, holder, days_ago) VALUES (?,?,?,?,?)"),
                {i.id, QString::fromUtf8(i.type), QString::fromUtf8(i.name), QString::fromUtf8(i.holder), i.daysAgo});
    // The latest hand-over of an item has to agree with its row above: item 4 went to 10102 20
    // days ago, and 10102 is its holder with the same 20 days.
    const struct {
        int item;
        const char *from, *to, *note;
        int daysAgo;
    } logs[] = {
        {1, "10102", "10101", "Şarj aleti ve çanta ile teslim edildi.", 40},
        {4, "10101", "10102", "Saha ölçümleri için devredildi.", 20},
        {4, "10105", "10101", "", 90},
    };
    for (const auto &l : logs)
        db.exec(QStringLiteral("INSERT INTO inventory_logs (item_id, from_sicil, to_sicil, note, days_ago) VALUES (?,?,?,?,?)"),
                {l.item, QString::fromUtf8(l.from), QString::fromUtf8(l.to), QString::fromUtf8(l.note), l.daysAgo});
}

const QString kFail = QStringLiteral("r=x");

// Joins fields with "~" and closes each row with "|", the last one too: two rows of two fields
// give "1~a|2~b|". No rows give an empty string, which differs from kFail. Nothing is escaped, so
// a value holding either sign would shift the fields after it.
QString rowsAnswer(const QList<QStringList> &rows)
{
    QString out;
    for (const QStringList &row : rows)
        out += row.join(QLatin1Char('~')) + QLatin1Char('|');
    return out;
}

// A seeded day counted back from today, or the date a later row was written with.
QString dayOf(const QVariant &daysAgo, const QVariant &date)
{
    // A written date wins over the offset, so a row that has both keeps its date.
    if (!date.isNull() && !date.toString().isEmpty())
        return date.toString();
    // On 15 June an offset of 12 gives 3 June. A null offset converts to 0 and so gives today.
    return QDate::currentDate().addDays(-daysAgo.toLongLong()).toString(Qt::ISODate);
}

// Gives the caller's own entries, newest first, since the smallest days_ago is the latest day. A
// request whose st is not "0" is refused like one for another person.
QString pdksLog(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!r.isCaller(regId) || r.value(QStringLiteral("st")) != QLatin1String("0"))
        return kFail;
    QList<QStringList> out;
    const auto rows = r.db->rows(QStringLiteral("SELECT id, days_ago, giris, cikis, giris_flag, cikis_flag FROM pdks_log"
                                                " WHERE sicil_no = ? ORDER BY days_ago, id"),
                                 {regId});
    for (const auto &row : rows) {
        // pdks_log has no date column, so an empty value goes in as the date and the day is
        // counted back from today.
        const QString day = dayOf(row.at(1), {});
        // Entry and exit share the one day, so a row cannot run past midnight. The seeded row of
        // three days ago gives 08:29 twice with the flags 1 and 0: only the entry was read.
        out.append({row.at(0).toString(), day + QLatin1Char(' ') + row.at(2).toString(),
                    day + QLatin1Char(' ') + row.at(3).toString(), row.at(4).toString(), row.at(5).toString()});
    }
    return rowsAnswer(out);
}

// Lists the excuses still in state '2', latest first, with the id deciding between equal dates.
// The fields go out as id, detail, title, in the order of the SELECT.
QString openWarnings(ServiceDatabase &db, const QString &regId)
{
    QList<QStringList> out;
    for (const auto &row : db.rows(QStringLiteral("SELECT id, detail, title FROM pdks_excuses"
                                                  " WHERE sicil_no = ? AND st = '2' ORDER BY tarih DESC, id DESC"),
                                   {regId}))
        out.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString()});
    return rowsAnswer(out);
}

// Moves one of the caller's warnings from state '2' to '1' and stores the comment in its detail.
// As only state '2' is accepted, sending the same id a second time gives kFail.
QString pdksSetExcuse(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QString id = r.value(QStringLiteral("id"));
    // Trimming comes before the checks, so a comment of blanks counts as empty and blanks at the
    // ends do not use up the 500 characters.
    const QString comment = r.value(QStringLiteral("comment")).trimmed();
    // A separator in a stored text would break the fields of later answers.
    if (!r.isCaller(regId) || comment.contains(QLatin1Char('~')) || comment.contains(QLatin1Char('|')) ||
        comment.size() > 500)
        return kFail;
    // Only the row's existence matters here. The sicil_no condition keeps a caller away from other
    // people's warnings, and comparing the id as text means that "07" or a word matches nothing.
    const auto warning = r.db->row(QStringLiteral("SELECT tarih FROM pdks_excuses"
                                                  " WHERE CAST(id AS TEXT) = ? AND sicil_no = ? AND st = '2'"),
                                   {id, regId});
    if (!warning)
        return kFail;
    const QString detail = comment.isEmpty() ? QStringLiteral("Onay bekliyor")
                                             : QStringLiteral("Onay bekliyor - ") + comment;
    // The id alone is enough in this UPDATE because the query above has just tied it to the
    // caller. The old detail is overwritten: the comment "Trafik" leaves "Onay bekliyor - Trafik".
    r.db->exec(QStringLiteral("UPDATE pdks_excuses SET st = '1', status = '0', detail = ? WHERE CAST(id AS TEXT) = ?"),
               {detail, id});
    // The answer is the list of warnings still open, empty when none is left.
    return openWarnings(*r.db, regId);
}

QString staffName(ServiceDatabase &db, const QString &sicilNo)
{
    // A number without a staff row is shown as it is, so a hand-over still names both sides.
    const auto row = db.row(QStringLiteral("SELECT name FROM staff WHERE sicil_no = ?"), {sicilNo});
    return row ? row->at(0).toString() : sicilNo;
}

// Filter "0" lists what the caller holds now, "1" what the caller has handed on; other values are
// refused.
QString inventoryList(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QString filter = r.value(QStringLiteral("filter"));
    if (!r.isCaller(regId))
        return kFail;
    QList<QStringList> out;
    if (filter == QLatin1String("0")) {
        for (const auto &row : r.db->rows(QStringLiteral("SELECT id, type, name, days_ago, since FROM inventory_items"
                                                         " WHERE holder = ? ORDER BY id"),
                                          {regId}))
            out.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), dayOf(row.at(3), row.at(4))});
    } else if (filter == QLatin1String("1")) {
        // There is one line per hand-over, not per item, so an item given away twice appears
        // twice. The day is that of the hand-over: for 10101 the seeded data gives item 4, 20 days
        // ago.
        for (const auto &row : r.db->rows(QStringLiteral("SELECT i.id, i.type, i.name, l.days_ago, l.tarih"
                                                         " FROM inventory_logs l JOIN inventory_items i ON i.id = l.item_id"
                                                         " WHERE l.from_sicil = ? ORDER BY l.id DESC"),
                                          {regId}))
            out.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), dayOf(row.at(3), row.at(4))});
    } else {
        return kFail;
    }
    return rowsAnswer(out);
}

// Takes no reg-id; the right to look comes from matching r.udid against the item's holder and its
// log rows.
QString inventoryLogs(const ActionRequest &r)
{
    const QString itemId = r.value(QStringLiteral("i-id"));
    // Only an item the caller holds or has held is the caller's to look into.
    const bool own = r.db->row(QStringLiteral("SELECT 1 FROM inventory_items i WHERE CAST(i.id AS TEXT) = ? AND"
                                              " (i.holder = ? OR EXISTS (SELECT 1 FROM inventory_logs l WHERE"
                                              " l.item_id = i.id AND (l.from_sicil = ? OR l.to_sicil = ?)))"),
                               {itemId, r.udid, r.udid, r.udid})
                         .has_value();
    // An id that does not exist and an item the caller never had get the same answer.
    if (!own)
        return kFail;
    QList<QStringList> out;
    // Both numbers are turned into names row by row through staffName. An empty note still leaves
    // its field in place, so a row has four fields either way.
    for (const auto &row : r.db->rows(QStringLiteral("SELECT days_ago, tarih, from_sicil, to_sicil, note FROM inventory_logs"
                                                     " WHERE CAST(item_id AS TEXT) = ? ORDER BY id DESC"),
                                      {itemId}))
        out.append({dayOf(row.at(0), row.at(1)), staffName(*r.db, row.at(2).toString()),
                    staffName(*r.db, row.at(3).toString()), row.at(4).toString()});
    return rowsAnswer(out);
}

} // namespace

// Tables come before actions: if the database step fails, no handler is registered and the caller
// gets false.
bool AttendanceInventoryActions::install(StandInService &service)
{
    if (!service.database().install(QStringLiteral("attendance-inventory"), kSchema, seed))
        return false;
    const QString ep = StandInService::SERVICE_ENDPOINT;
    service.registerAction(ep, QStringLiteral("pdks-log"), pdksLog);
    service.registerAction(ep, QStringLiteral("pdks-setexcuse"), pdksSetExcuse);
    service.registerAction(ep, QStringLiteral("inventory-list"), inventoryList);
    service.registerAction(ep, QStringLiteral("inventory-logs"), inventoryLogs);
    return true;
}
