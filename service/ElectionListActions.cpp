/*
 * Answers the requests around election contact lists: assigned and key members by caller, the own
 * reference list, a member search and the ballot-box notice. install creates the assignment table,
 * lets seed fill it, then ties the action names to the functions here. An action checks the asker
 * through isCaller or a staff lookup, queries the database and returns plain text, with joinRows
 * building the list answers. The two kinds of list share their code and differ only in the kind
 * value bound into the queries. Members, callers, references and statuses sit in tables that
 * kSchema does not create, so those must exist first.
 */
#include "ElectionListActions.h"

#include "StandInService.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const QStringList kSchema{
    // kind "zimmet": the members assigned to a caller; "anahtar": the caller's key members.
    QStringLiteral("CREATE TABLE IF NOT EXISTS election_assignments (kind TEXT NOT NULL, caller TEXT NOT NULL,"
                   " member TEXT NOT NULL, PRIMARY KEY (kind, caller, member))"),
};

// Decodes as UTF-8 because the seed tables hold Turkish letters; a Latin-1 reading would turn "ç"
// into two characters.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Order matters: the shares are drawn from election_members, and the statuses are then drawn from
// the shares. With no members present, both inserts would simply add nothing.
void seed(ServiceDatabase &db)
{
    // An assignment supervisor in election mode, and an account whose "Referanslar" tile opens the
    // plain reference list (election digit "3"); both of office 5, so the demo office stays as it was.
    const struct {
        int id;
        const char *username, *password, *name, *sicilNo, *flags, *zimmetNo, *email, *phone, *hireDate, *gorev;
    } staff[] = {
        {109, "zimmet", "Zimmet123", "Burcu Tan", "10110", "111111111111111", "1", "burcu.tan@example.org",
         "05326667788", "2012-04-16", "Seçim Koordinatörü"},
        {110, "referans", "Referans123", "Ozan Er", "10112", "111111111111311", "0", "ozan.er@example.org",
         "05329990011", "2020-02-03", "Uzman"},
    };
    for (const auto &d : staff) {
        const auto pw = ServiceDatabase::hashPassword(s(d.password));
        // OR IGNORE leaves an account that already has this id untouched. Office, zone, address,
        // ref_no, sandik, birim and sube are fixed in the statement, so the bound values must
        // follow the remaining columns in order.
        db.exec(QStringLiteral("INSERT OR IGNORE INTO staff (id, username, pw_salt, pw_hash, name, sicil_no, temsilcilik,"
                               " zone, ip_no, flags, ref_no, zimmet_no, sandik, email, phone, hire_date, gorev, birim,"
                               " sube) VALUES (?, ?, ?, ?, ?, ?, '5', '34', '10.0.0.26', ?, '0', ?, NULL, ?, ?, ?, ?,"
                               " 'Seçim Çalışmaları', 'İstanbul Şubesi')"),
                {d.id, s(d.username), pw.salt, pw.hash, s(d.name), s(d.sicilNo), s(d.flags), s(d.zimmetNo), s(d.email),
                 s(d.phone), s(d.hireDate), s(d.gorev)});
    }
    // A share of the members for each caller, the supervisor's own the largest.
    const struct {
        const char *kind, *caller;
        int mod, rest;
    } shares[] = {
        {"zimmet", "10110", 30, 0},  {"zimmet", "10101", 50, 1},  {"zimmet", "10102", 70, 2},
        {"zimmet", "10105", 90, 3},  {"zimmet", "10111", 110, 4}, {"zimmet", "10112", 130, 5},
        {"anahtar", "10110", 100, 7}, {"anahtar", "10101", 150, 8}, {"anahtar", "10102", 200, 9},
        {"anahtar", "10111", 250, 10},
    };
    // A member belongs to a share when the registration number divided by mod leaves rest. Number
    // 12030 falls to 10110 as "zimmet", since 12030 % 30 = 0, while 12107 becomes a key member
    // there, since 12107 % 100 = 7. One member may be in several shares. The status insert below
    // needs DISTINCT because the same caller and member can occur under both kinds. Its values
    // also come from the number: 12030 gets opt (12030 / 7) % 6 = 2, day offset -13 and time
    // 11:30:00.
    for (const auto &sh : shares)
        db.exec(QStringLiteral("INSERT OR IGNORE INTO election_assignments (kind, caller, member)"
                               " SELECT ?, ?, sicil_no FROM election_members WHERE CAST(sicil_no AS INTEGER) % ? = ?"),
                {s(sh.kind), s(sh.caller), sh.mod, sh.rest});
    // Some of them with a status for the first event, as the reference lists have.
    db.exec(QStringLiteral(
        "INSERT OR IGNORE INTO election_status (event_id, term_id, event_type, caller, member, opt, day_offset, at_time)"
        " SELECT DISTINCT '1', '2027', '1', caller, member, printf('%d', (CAST(member AS INTEGER) / 7) % 6),"
        "  -((CAST(member AS INTEGER) / 11) % 20), printf('%02d:%02d:00', 9 + (CAST(member AS INTEGER) / 3) % 8,"
        "  (CAST(member AS INTEGER) * 11) % 60)"
        " FROM election_assignments WHERE (CAST(member AS INTEGER) / 13) % 3 != 0"));
}

// Refusal answer of removeFromReferenceList and showBox. The functions that return lists or a
// phone number answer a refusal with an empty string instead, which looks the same as an empty
// result.
const QString kFail = QStringLiteral("r=x");

// Tests the one who asks, r.udid, and not a number passed as a parameter. A udid of "0" is turned
// down before the database is asked.
bool isStaff(const ActionRequest &r)
{
    return r.udid != QLatin1String("0") &&
           r.db->row(QStringLiteral("SELECT 1 FROM staff WHERE sicil_no = ?"), {r.udid}).has_value();
}

// Only the exact text "1" in zimmet_no counts; another value or no staff row gives false. The row
// is looked up by r.udid, so naming a supervisor in the id parameter does not help.
bool isAssignmentSupervisor(const ActionRequest &r)
{
    const auto row = r.db->row(QStringLiteral("SELECT zimmet_no FROM staff WHERE sicil_no = ?"), {r.udid});
    return row && row->at(0).toString() == QLatin1String("1");
}

// Offsets count from today, so -13 is the date thirteen days back. The null test is needed because
// toInt would turn null into 0 and show today for a member without a status.
QString day(const QVariant &offset)
{
    return offset.isNull() ? QString() : QDate::currentDate().addDays(offset.toInt()).toString(QStringLiteral("yyyy-MM-dd"));
}

// The order is fixed by the queries: event_id, term_id and event_type are their first three
// placeholders, so these values go in before kind or caller.
QVariantList eventKeys(const ActionRequest &r)
{
    return {r.value(QStringLiteral("event-id")), r.value(QStringLiteral("term-id")), r.value(QStringLiteral("event-type"))};
}

// Fields are parted by "~" and a row is closed by "|", the last one too: two rows of two fields
// give "a~b|c~d|". No rows give an empty string.
QString joinRows(const QList<QStringList> &rows)
{
    QString out;
    for (const QStringList &fields : rows)
        out += fields.join(QLatin1Char('~')) + QLatin1Char('|');
    return out;
}

// The callers with a list of this kind, with their counts for the event.
QString persons(const ActionRequest &r, const QString &kind)
{
    // Both tests must hold: the id parameter has to be the asker's own, and the asker has to be a
    // supervisor.
    if (!r.isCaller(r.value(QStringLiteral("id"))) || !isAssignmentSupervisor(r))
        return QString();
    QVariantList binds = eventKeys(r);
    binds.append(kind);
    QList<QStringList> out;
    // The event conditions stand in the ON part of the join. In WHERE they would drop members
    // without a status, and the count of assigned members would shrink. Such members add 0 to both
    // sums. The name falls back from election_callers to staff to the bare number.
    for (const QVariantList &c : r.db->rows(
             QStringLiteral("SELECT a.caller, COALESCE(c.name, st.name, a.caller), COUNT(a.member),"
                            " SUM(CASE WHEN s.opt = '1' THEN 1 ELSE 0 END), SUM(CASE WHEN s.opt = '5' THEN 1 ELSE 0 END)"
                            " FROM election_assignments a"
                            " LEFT JOIN election_callers c ON c.sicil_no = a.caller"
                            " LEFT JOIN staff st ON st.sicil_no = a.caller"
                            " LEFT JOIN election_status s ON s.caller = a.caller AND s.member = a.member"
                            "  AND s.event_id = ? AND s.term_id = ? AND s.event_type = ?"
                            " WHERE a.kind = ? GROUP BY a.caller ORDER BY a.caller"),
             binds))
        out.append({c.at(0).toString(), c.at(1).toString(), c.at(2).toString(), c.at(3).toString(), c.at(4).toString()});
    return joinRows(out);
}

// One caller's list of this kind: the caller's own, or a supervisor's to see.
QString contacts(const ActionRequest &r, const QString &kind)
{
    const QString caller = r.value(QStringLiteral("id"));
    // An empty id is refused first, since the supervisor branch alone would let it through to the
    // query.
    if (caller.isEmpty() || !(r.isCaller(caller) || isAssignmentSupervisor(r)))
        return QString();
    QVariantList binds = eventKeys(r);
    binds << kind << caller;
    QList<QStringList> out;
    // An assignment whose member has no row in election_members is left out, while a member
    // without a status for this event stays, with opt "0".
    for (const QVariantList &m : r.db->rows(
             QStringLiteral("SELECT m.sicil_no, m.name, m.tel, m.mail, COALESCE(s.opt, '0'), s.on_date, s.day_offset"
                            " FROM election_assignments a JOIN election_members m ON m.sicil_no = a.member"
                            " LEFT JOIN election_status s ON s.caller = a.caller AND s.member = a.member"
                            "  AND s.event_id = ? AND s.term_id = ? AND s.event_type = ?"
                            " WHERE a.kind = ? AND a.caller = ? ORDER BY m.sicil_no"),
             binds)) {
        // A recorded on_date wins over the relative day_offset. With no status row both are null
        // and the date field stays empty.
        const QString date = !m.at(5).toString().isEmpty() ? m.at(5).toString() : day(m.at(6));
        out.append({m.at(0).toString(), m.at(1).toString(), m.at(2).toString(), m.at(3).toString(), m.at(4).toString(),
                    date});
    }
    return joinRows(out);
}

// The own reference list: the entries of the own election references, in the order they were added.
QString referenceList(const ActionRequest &r)
{
    const QString caller = r.value(QStringLiteral("reg-id"));
    if (!r.isCaller(caller))
        return QString();
    QList<QStringList> out;
    // The first field is the rowid of the reference, not a member number; removeFromReferenceList
    // expects this same value as its id.
    for (const QVariantList &m : r.db->rows(QStringLiteral("SELECT f.rowid, m.sicil_no, m.name FROM election_refs f"
                                                          " JOIN election_members m ON m.sicil_no = f.member"
                                                          " WHERE f.caller = ? ORDER BY f.rowid"),
                                            {caller}))
        out.append({m.at(0).toString(), m.at(1).toString(), m.at(2).toString()});
    return joinRows(out);
}

QString removeFromReferenceList(const ActionRequest &r)
{
    // Eighteen digits is the most that fits a signed 64-bit integer whatever the digits are, so
    // toLongLong below cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    const QString id = r.value(QStringLiteral("id"));
    if (!isStaff(r) || !digits.match(id).hasMatch())
        return kFail;
    const auto owner = r.db->row(QStringLiteral("SELECT caller FROM election_refs WHERE rowid = ?"), {id.toLongLong()});
    // An entry already gone is no error: an answer lost on the way may be asked for again.
    if (!owner)
        return QStringLiteral("ok");
    // An entry of another caller is refused, unlike a vanished one, which counts as removed.
    if (owner->at(0).toString() != r.udid)
        return kFail;
    r.db->exec(QStringLiteral("DELETE FROM election_refs WHERE rowid = ? AND caller = ?"), {id.toLongLong(), r.udid});
    return QStringLiteral("ok");
}

// The phone number of one of the caller's own references, "" when none is known.
QString phone(const ActionRequest &r)
{
    if (!isStaff(r))
        return QString();
    // The join runs through the caller's own references, so a member who is not on that list gives
    // the same empty answer as an unknown one.
    const auto m = r.db->row(QStringLiteral("SELECT m.tel FROM election_refs f JOIN election_members m"
                                            " ON m.sicil_no = f.member WHERE f.caller = ? AND f.member = ?"),
                             {r.udid, r.value(QStringLiteral("reg-id"))});
    return m ? m->at(0).toString() : QString();
}

// Members by registration number, national identity number or a part of the name.
QString searchBox(const ActionRequest &r)
{
    // Trimmed before the length test, so blanks do not count towards the two characters required.
    const QString text = r.value(QStringLiteral("reg-id")).trimmed();
    if (!isStaff(r) || text.size() < 2)
        return QString();
    // The name test folds as the app's search does: letter by letter, the four i's as one, so
    // "ŞAHİN" finds "Şahin" (lower-casing the whole text would turn "İ" into two characters).
    const auto fold = [](const QString &t) {
        // One character in gives one out, so the result has the length of the input. "IŞIK" and
        // "Işık" both become "işik".
        QString out(t.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t.at(i);
            const bool anI = c == QLatin1Char('I') || c == QChar(0x0130) || c == QChar(0x0131);
            out[i] = anI ? QLatin1Char('i') : c.toLower();
        }
        return out;
    };
    QList<QStringList> out;
    const QString folded = fold(text);
    // The filter runs here and not in SQL, because SQLite's built-in case folding covers only
    // ASCII letters.
    for (const QVariantList &m : r.db->rows(QStringLiteral("SELECT sicil_no, tc_no, name, tel, mail, temsilcilik"
                                                          " FROM election_members ORDER BY name, sicil_no"))) {
        const QString sicil = m.at(0).toString();
        const QString tc = m.at(1).toString();
        const QString name = m.at(2).toString();
        // The two numbers must match the whole text; only the name may match in part.
        if (sicil != text && tc != text && !fold(name).contains(folded))
            continue;
        out.append({sicil, tc, name, m.at(3).toString(), m.at(4).toString(), m.at(5).toString()});
        // Rows arrive sorted by name, so a broad search yields the first fifty matches in that
        // order.
        if (out.size() == 50)
            break;
    }
    return joinRows(out);
}

// Where the member votes; members with a passive record have no box.
QString showBox(const ActionRequest &r)
{
    // The id parameter must be the asker's own; reg-id names the member looked up and may be
    // someone else.
    if (!r.isCaller(r.value(QStringLiteral("id"))))
        return kFail;
    const auto m = r.db->row(QStringLiteral("SELECT name, temsilcilik, status FROM election_members WHERE sicil_no = ?"),
                             {r.value(QStringLiteral("reg-id"))});
    if (!m)
        return QStringLiteral("Üye kaydı bulunamadı.");
    const QString name = m->at(0).toString();
    if (m->at(2).toString() == QLatin1String("P"))
        return QStringLiteral("Sayın %1, üyelik kaydınız pasif olduğu için bu seçimde oy kullanamazsınız. "
                              "Lütfen şubemizle iletişime geçiniz.")
            .arg(name);
    const QString place = m->at(1).toString().isEmpty() ? QStringLiteral("Şube Binası") : m->at(1).toString();
    // Gives a box from 1 to 12, the same on each request: 10110 % 12 = 6, so box 7.
    const int box = r.value(QStringLiteral("reg-id")).toInt() % 12 + 1;
    return QStringLiteral("Sayın %1, seçimde %2 Toplantı Salonu'ndaki %3 numaralı sandıkta oy kullanacaksınız.")
        .arg(name, place)
        .arg(box);
}

} // namespace

// Returns false before registering an action if the schema cannot be installed, so no handler runs
// without its table.
bool ElectionListActions::install(StandInService &service)
{
    if (!service.database().install(QStringLiteral("election-lists"), kSchema, seed))
        return false;
    const QString ep = StandInService::SERVICE_ENDPOINT;
    // Registers four actions, a "-persons" and a plain one for each kind. The lambdas capture kind
    // by value because they outlive the loop.
    for (const char *kindName : {"zimmet", "anahtar"}) {
        const QString kind = QString::fromLatin1(kindName);
        service.registerAction(ep, QStringLiteral("get-%1-persons").arg(kind),
                               [kind](const ActionRequest &r) { return persons(r, kind); });
        service.registerAction(ep, QStringLiteral("get-%1").arg(kind),
                               [kind](const ActionRequest &r) { return contacts(r, kind); });
    }
    service.registerAction(ep, QStringLiteral("reference-list"), referenceList);
    service.registerAction(ep, QStringLiteral("remove-from-reference-list"), removeFromReferenceList);
    service.registerAction(ep, QStringLiteral("get-phone"), phone);
    service.registerAction(ep, QStringLiteral("search-box"), searchBox);
    service.registerAction(ep, QStringLiteral("show-box"), showBox);
    return true;
}
