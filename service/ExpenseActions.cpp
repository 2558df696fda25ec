/*
 * Keeps staff expenses in two stages: single items are recorded first, then the open items of one
 * unit are gathered into a form for approval. addItem writes an item, expenseList shows it and
 * removeItem may delete it until createForm sets its form_id, after which it no longer appears in
 * the list. Amounts are stored as text and summed as whole kuruş through kurus and amountText,
 * which avoids floating-point rounding. List answers part fields with "~" and end rows with "|".
 * install sets up the tables and must succeed before the handlers are registered.
 */
#include "ExpenseActions.h"

#include "StandInService.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// price and amount are TEXT in the form that kurus reads, such as "185.50". Item and form ids are
// INTEGER PRIMARY KEY, so SQLite assigns them when an insert leaves them out. birim holds the
// unit's name next to unit_id, and createForm selects by that name.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS expense_units (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
                   " position INTEGER NOT NULL)"),
    // A seeded row has days_ago and no date, so the demo stays recent; a recorded one has its date.
    // form_id is set once the item has gone for approval in a form; it then leaves the list.
    QStringLiteral("CREATE TABLE IF NOT EXISTS expense_items (id INTEGER PRIMARY KEY, sicil_no TEXT NOT NULL,"
                   " date TEXT, days_ago INTEGER NOT NULL DEFAULT 0, dsc TEXT NOT NULL DEFAULT '',"
                   " price TEXT NOT NULL, status TEXT NOT NULL DEFAULT '0', birim TEXT NOT NULL,"
                   " unit_id TEXT NOT NULL DEFAULT '', kalem TEXT NOT NULL, company TEXT NOT NULL DEFAULT '',"
                   " document_no TEXT NOT NULL DEFAULT '', long_name TEXT NOT NULL DEFAULT '', form_id INTEGER)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS expense_forms (id INTEGER PRIMARY KEY, sicil_no TEXT NOT NULL,"
                   " date TEXT, days_ago INTEGER NOT NULL DEFAULT 0, amount TEXT NOT NULL, status TEXT NOT NULL,"
                   " birim TEXT NOT NULL, long_name TEXT NOT NULL DEFAULT '')"),
};

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Uses plain INSERTs, so it counts on empty tables: a second run would clash on the unit ids and
// would double the items and forms.
void seed(ServiceDatabase &db)
{
    const struct {
        const char *id, *name;
    } units[] = {
        {"11", "Şube Yönetimi"}, {"12", "Eğitim Birimi"}, {"13", "Üye İlişkileri"}, {"14", "Teknik Hizmetler"},
    };
    // Numbers the units in the order of the table above; the units answer sorts by it.
    int position = 0;
    for (const auto &u : units)
        db.exec(QStringLiteral("INSERT INTO expense_units (id, name, position) VALUES (?,?,?)"),
                {s(u.id), s(u.name), position++});

    const struct {
        const char *sicilNo;
        int daysAgo;
        const char *dsc, *price, *status, *birim, *unitId, *kalem, *company;
    } items[] = {
        {"10101", 6, "Ankara toplantısı dönüşü", "185.50", "0", "Üye İlişkileri", "13", "Ulaşım", "Metro Turizm"},
        {"10101", 4, "", "240", "0", "Üye İlişkileri", "13", "Yemek", "Lezzet Lokantası"},
        {"10101", 3, "Eğitim salonu için", "1250.75", "0", "Eğitim Birimi", "12", "Sarf Malzeme", "Kırtasiye Evi"},
        // Already on its way to approval: listed, but no longer deletable.
        {"10101", 12, "Genel kurul afişleri", "960", "1", "Şube Yönetimi", "11", "Baskı Maliyeti", "Renk Matbaa"},
        {"10102", 2, "", "75", "0", "Şube Yönetimi", "11", "Otopark", "Merkez Otopark"},
    };
    // date stays null so that serviceDate works it out from days_ago. The document number is built
    // from the same value: 6 days ago gives "A-6017".
    for (const auto &i : items)
        db.exec(QStringLiteral("INSERT INTO expense_items (sicil_no, days_ago, dsc, price, status, birim, unit_id, kalem,"
                               " company, document_no) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                {s(i.sicilNo), i.daysAgo, s(i.dsc), s(i.price), s(i.status), s(i.birim), s(i.unitId), s(i.kalem),
                 s(i.company), QStringLiteral("A-%1").arg(i.daysAgo * 1000 + 17)});

    // One form waiting, one half approved, one approved.
    const struct {
        const char *sicilNo;
        int daysAgo;
        const char *amount, *status, *birim;
    } forms[] = {
        {"10101", 9, "420.5", "0", "Üye İlişkileri"},
        {"10101", 24, "1870", "1", "Eğitim Birimi"},
        {"10101", 41, "315.25", "2", "Şube Yönetimi"},
        {"10102", 15, "96", "1", "Şube Yönetimi"},
    };
    // Amounts are written as amountText would give them, without trailing zeros, and date is again
    // left null.
    for (const auto &f : forms)
        db.exec(QStringLiteral("INSERT INTO expense_forms (sicil_no, days_ago, amount, status, birim) VALUES (?,?,?,?,?)"),
                {s(f.sicilNo), f.daysAgo, s(f.amount), s(f.status), s(f.birim)});
}

const QString kOk = QStringLiteral("ok");
const QString kFail = QStringLiteral("r=x");

// A separator in a stored value would break the fields of later answers.
bool fieldSafe(const QString &value)
{
    return !value.contains(QLatin1Char('~')) && !value.contains(QLatin1Char('|'));
}

// A stored date wins. Without one, the day is counted back from today, so a seeded row with
// days_ago 6 stays six days old whenever it is read.
QString serviceDate(const QVariant &date, int daysAgo)
{
    if (!date.isNull() && !date.toString().isEmpty())
        return date.toString();
    return QDate::currentDate().addDays(-daysAgo).toString(QStringLiteral("yyyy-MM-dd"));
}

// Kuruş of a "123" or "123.45" amount; -1 for anything else.
qint64 kurus(const QString &amount)
{
    // At most twelve digits before the point keep the kuruş value far inside 64 bits. A sign, a
    // comma, a bare point or a third decimal does not match, so the caller gets -1.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,12})(?:\\.(\\d{1,2}))?$"));
    const auto m = form.match(amount);
    if (!m.hasMatch())
        return -1;
    // Padding on the right makes one decimal count as tens: "420.5" becomes 42000 + 50 = 42050.
    // Without decimals the capture is empty and becomes "00", so "240" gives 24000.
    const QString fraction = m.captured(2).leftJustified(2, QLatin1Char('0'));
    return m.captured(1).toLongLong() * 100 + fraction.toLongLong();
}

// The reverse of kurus, in its shortest form: 42050 gives "420.5", 31505 gives "315.05" and 24000
// gives "240". Expects an amount that is not negative; createForm passes only totals above zero.
QString amountText(qint64 kurus)
{
    QString text = QString::number(kurus / 100);
    if (const qint64 rest = kurus % 100) {
        // Padded to two digits first, or 5 kuruş would read as ".5", which is fifty. The loop
        // below ends because rest is not zero.
        QString fraction = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return text;
}

// Answers without checking the caller. addItem later wants an id and name pair exactly as given
// here.
QString units(const ActionRequest &r)
{
    QString out;
    for (const auto &row : r.db->rows(QStringLiteral("SELECT id, name FROM expense_units ORDER BY position")))
        out += row.at(0).toString() + QLatin1Char('~') + row.at(1).toString() + QLatin1Char('|');
    return out;
}

QString expenseList(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!r.isCaller(regId))
        return QString();
    QString out;
    // Filters on form_id and not on status, so an item with status "1" and no form is still listed
    // although removeItem refuses it.
    const auto rows = r.db->rows(QStringLiteral("SELECT id, date, days_ago, dsc, price, status, birim, kalem FROM expense_items"
                                                " WHERE sicil_no = ? AND form_id IS NULL ORDER BY id"),
                                 {regId});
    for (const auto &row : rows) {
        out += QStringList{row.at(0).toString(), serviceDate(row.at(1), row.at(2).toInt()), row.at(3).toString(),
                           row.at(4).toString(), row.at(5).toString(), row.at(6).toString(), row.at(7).toString()}
                   .join(QLatin1Char('~')) +
               QLatin1Char('|');
    }
    return out;
}

QString removeItem(const ActionRequest &r)
{
    // Only the caller's own item, and only while it has not gone for approval.
    const QString id = r.value(QStringLiteral("id"));
    // The id is compared as text, so "abc" or "01" matches nothing instead of being converted to a
    // number.
    const auto row = r.db->row(QStringLiteral("SELECT id FROM expense_items WHERE CAST(id AS TEXT) = ? AND sicil_no = ?"
                                              " AND status = '0' AND form_id IS NULL"),
                               {id, r.udid});
    // An item already gone is no error: an answer lost on the way may be asked for again.
    if (!row && r.isCaller(r.udid) && !id.isEmpty() &&
        !r.db->row(QStringLiteral("SELECT 1 FROM expense_items WHERE CAST(id AS TEXT) = ?"), {id}))
        return kOk;
    // Reached with no row when the item exists but belongs to someone else, has another status or
    // is already in a form.
    if (!row || !r.isCaller(r.udid))
        return kFail;
    // The id alone is enough here, since the query above has already tied it to the caller and to
    // an open state.
    r.db->exec(QStringLiteral("DELETE FROM expense_items WHERE CAST(id AS TEXT) = ?"), {id});
    return kOk;
}

QString forms(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!r.isCaller(regId))
        return QString();
    QString out;
    // Newest first. A form without a date sorts by the day its days_ago leads to, so seeded and
    // recorded forms mix properly; dates written year first sort correctly as text. The higher id
    // breaks a tie.
    const auto rows = r.db->rows(QStringLiteral("SELECT id, date, days_ago, amount, status FROM expense_forms"
                                                " WHERE sicil_no = ? ORDER BY COALESCE(date, date('now', '-' || days_ago"
                                                " || ' days')) DESC, id DESC"),
                                 {regId});
    for (const auto &row : rows) {
        out += QStringList{row.at(0).toString(), serviceDate(row.at(1), row.at(2).toInt()), row.at(3).toString(),
                           row.at(4).toString()}
                   .join(QLatin1Char('~')) +
               QLatin1Char('|');
    }
    return out;
}

QString createForm(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    // This is the unit's name, matched against birim, and not the id from expense_units.
    const QString unit = r.value(QStringLiteral("expense-unit"));
    if (!r.isCaller(regId) || unit.isEmpty())
        return kFail;
    const auto rows = r.db->rows(QStringLiteral("SELECT id, price FROM expense_items WHERE sicil_no = ? AND birim = ?"
                                                " AND status = '0' AND form_id IS NULL"),
                                 {regId, unit});
    qint64 total = 0;
    // An unreadable price comes back as -1 and is counted as 0, so it cannot take a kuruş off the
    // total. The seeded open items of 10101 for "Üye İlişkileri" give 18550 + 24000 = 42550,
    // stored as "425.5".
    for (const auto &row : rows)
        total += std::max<qint64>(0, kurus(row.at(1).toString()));
    // Checked before the transaction begins, so this way out has nothing to roll back.
    if (rows.isEmpty() || total <= 0)
        return kFail;
    // One write for the form and its items.
    r.db->db().transaction();
    r.db->exec(QStringLiteral("INSERT INTO expense_forms (sicil_no, date, amount, status, birim, long_name)"
                              " VALUES (?,?,?,'0',?,?)"),
               {regId, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), amountText(total), unit,
                r.value(QStringLiteral("long-name"))});
    // Has to follow the form's insert directly; another insert on this connection would change the
    // value.
    const auto formId = r.db->row(QStringLiteral("SELECT last_insert_rowid()"));
    if (!formId) {
        r.db->db().rollback();
        return kFail;
    }
    // Setting form_id is what takes the items out of expenseList, removeItem and later forms.
    // Their own status stays "0".
    for (const auto &row : rows)
        r.db->exec(QStringLiteral("UPDATE expense_items SET form_id = ? WHERE id = ?"), {formId->at(0), row.at(0)});
    r.db->db().commit();
    return kOk;
}

QString addItem(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    // Stored as sent once kurus has accepted it, so the text can be read again when a form is
    // summed.
    const QString amount = r.value(QStringLiteral("amount"));
    const QString unitId = r.value(QStringLiteral("expense-unit-id"));
    const QString unit = r.value(QStringLiteral("expense-unit"));
    const QString kind = r.value(QStringLiteral("expense-type"));
    // The insert below picks dsc, company, document-no and long-name by position (0, 3, 4 and 5),
    // so a new text belongs at the end.
    const QStringList texts{r.value(QStringLiteral("dsc")), unit, kind, r.value(QStringLiteral("company")),
                            r.value(QStringLiteral("document-no")), r.value(QStringLiteral("long-name"))};
    // An amount of "0" passes, as only -1 marks a bad one. The kind must be filled in, while dsc,
    // company, document number and long name may be empty.
    if (!r.isCaller(regId) || kurus(amount) < 0 || kind.isEmpty() ||
        !std::all_of(texts.begin(), texts.end(), fieldSafe))
        return kFail;
    // Id and name must belong to the same unit: "13" goes with "Üye İlişkileri" but not with
    // "Eğitim Birimi". Otherwise birim and unit_id would disagree in the stored item.
    if (!r.db->row(QStringLiteral("SELECT id FROM expense_units WHERE id = ? AND name = ?"), {unitId, unit}))
        return kFail;
    // The day the staff member chose; an app that sends none records today.
    const QDate chosen = QDate::fromString(r.value(QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    // An empty, malformed or impossible date such as "2027-02-30" is invalid and also falls back
    // to today, without an error.
    const QDate day = chosen.isValid() ? chosen : QDate::currentDate();
    // form_id is left null and status is "0", which makes the item listed, deletable and ready for
    // createForm.
    r.db->exec(QStringLiteral("INSERT INTO expense_items (sicil_no, date, dsc, price, status, birim, unit_id, kalem,"
                              " company, document_no, long_name) VALUES (?,?,?,?,'0',?,?,?,?,?,?)"),
               {regId, day.toString(QStringLiteral("yyyy-MM-dd")), texts.at(0), amount, unit, unitId, kind, texts.at(3),
                texts.at(4), texts.at(5)});
    return kOk;
}

} // namespace

// Stops with false if the tables cannot be set up, before an action is registered.
bool ExpenseActions::install(StandInService &service)
{
    if (!service.database().install(QStringLiteral("expenses"), kSchema, seed))
        return false;
    const QString ep = StandInService::SERVICE_ENDPOINT;
    service.registerAction(ep, QStringLiteral("get-units"), units);
    service.registerAction(ep, QStringLiteral("get-expense-list"), expenseList);
    service.registerAction(ep, QStringLiteral("remove-from-expense-list"), removeItem);
    service.registerAction(ep, QStringLiteral("expense-forms"), forms);
    service.registerAction(ep, QStringLiteral("create-expense-form"), createForm);
    service.registerAction(ep, QStringLiteral("add-to-expense-list"), addItem);
    return true;
}
