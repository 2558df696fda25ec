/*
 * Serves the calling lists of an election: the events, the callers, the members each caller is to
 * contact and what came of each contact. A contact is a caller and member pair in election_refs;
 * election_status holds at most one row for a pair per event, term and event type. setStatus
 * writes that row, and refPersons, refList and electionInfo look it up with the keys from
 * eventKeys. Rights widen from isCaller through mayActFor to mayRecordFor. The staff and
 * election_assignments tables are used but not created here, so they must exist before requests
 * come in.
 */
#include "ElectionActions.h"

#include "StandInService.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

namespace {

// A status row can hold its day in two ways: setStatus writes on_date, while seeded rows leave it
// empty and use day_offset. Readers try on_date first.
const QStringList kSchema{
    // Dates are days from today, so the demo never runs out of date.
    QStringLiteral("CREATE TABLE IF NOT EXISTS election_events (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
                   " term TEXT NOT NULL, type TEXT NOT NULL, day_offset INTEGER, at_time TEXT NOT NULL DEFAULT '',"
                   " note TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS election_members (sicil_no TEXT PRIMARY KEY, name TEXT NOT NULL,"
                   " tel TEXT NOT NULL DEFAULT '', mail TEXT NOT NULL DEFAULT '', temsilcilik TEXT NOT NULL DEFAULT '',"
                   " universite TEXT NOT NULL DEFAULT '', mezun TEXT NOT NULL DEFAULT '', lisans TEXT NOT NULL DEFAULT '',"
                   " status TEXT NOT NULL DEFAULT '', tc_no TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS election_callers (sicil_no TEXT PRIMARY KEY, name TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS election_refs (caller TEXT NOT NULL, member TEXT NOT NULL,"
                   " PRIMARY KEY (caller, member))"),
    // One row per contact of a caller for an event once anything is recorded; an interaction
    // has its type set.
    QStringLiteral("CREATE TABLE IF NOT EXISTS election_status (event_id TEXT NOT NULL, term_id TEXT NOT NULL,"
                   " event_type TEXT NOT NULL, caller TEXT NOT NULL, member TEXT NOT NULL, opt TEXT NOT NULL,"
                   " day_offset INTEGER, on_date TEXT NOT NULL DEFAULT '', at_time TEXT NOT NULL DEFAULT '',"
                   " i_type TEXT, i_st TEXT, notes TEXT NOT NULL DEFAULT '',"
                   " PRIMARY KEY (event_id, term_id, event_type, caller, member))"),
};

// The literals are UTF-8, and this keeps their Turkish letters intact.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

const char *const kFirst[] = {
    "Ahmet", "Ayşe",   "Ali",    "Fatma",  "Mehmet", "Zeynep", "Mustafa", "Elif",   "Hüseyin", "Emine",
    "Hasan", "Hatice", "İbrahim", "Merve", "İsmail", "Özge",   "Osman",   "Şule",   "Yusuf",   "Gül",
    "Ömer",  "Derya",  "Murat",  "Esra",   "Kemal",  "Selin",  "Burak",   "Büşra",  "Emre",    "Ceren",
    "Cem",   "Deniz",  "Serkan", "Ebru",   "Tolga",  "İpek",   "Uğur",    "Aslı",   "Volkan",  "Pınar",
    "Levent", "Nihan", "Caner",  "Ilgın",  "Onur",   "Tuğba",  "Barış",   "Çağla",
};
// The seed numbers members as 200000 + first * 50 + last, so this list must not grow past 50
// names. With a 51st, two members would get the same number and break the primary key.
const char *const kLast[] = {
    "Yılmaz", "Kaya",   "Demir",  "Şahin",  "Çelik",  "Yıldız", "Yıldırım", "Öztürk", "Aydın",  "Özdemir",
    "Arslan", "Doğan",  "Kılıç",  "Aslan",  "Çetin",  "Kara",   "Koç",      "Kurt",   "Özkan",  "Şimşek",
    "Polat",  "Özcan",  "Korkmaz", "Çakır", "Erdoğan", "Yavuz", "Can",      "Acar",   "Şen",    "Aktaş",
    "Güler",  "Yalçın", "Güneş",  "Bozkurt", "Bulut", "Keskin", "Ünal",     "Turan",  "Gül",    "Işık",
    "Uysal",  "Ergün",  "Tekin",  "Avcı",   "Sarı",   "Taş",    "Ateş",     "Uçar",   "Kalkan", "İnce",
};

// The order of the steps matters: members are built from the name tables, contacts are selected
// from the members and statuses from the contacts. A step moved ahead of its source would find no
// rows.
void seed(ServiceDatabase &db)
{
    // The offsets put the first event 12 days ahead and the second 40, whatever the day of the
    // request.
    db.exec(QStringLiteral("INSERT INTO election_events (id, name, term, type, day_offset, at_time, note) VALUES"
                           " ('1', 'Genel Kurul Delege Seçimi', '2027', '1', 12, '10:30:00', 'Şube binası, 3. kat'),"
                           " ('2', 'Temsilcilik Danışma Kurulu', '2027', '2', 40, '14:00:00', '')"));
    // Names of every first name with every last name: 2,400 members, made in SQL in one go.
    db.exec(QStringLiteral("CREATE TEMP TABLE demo_first (i INTEGER PRIMARY KEY, n TEXT)"));
    db.exec(QStringLiteral("CREATE TEMP TABLE demo_last (j INTEGER PRIMARY KEY, n TEXT)"));
    // Counting starts at 0, so first names get 0 to 47 and last names 0 to 49, and the member
    // numbers run without gaps from 200000 to 202399.
    int i = 0;
    for (const char *n : kFirst)
        db.exec(QStringLiteral("INSERT INTO demo_first VALUES (?, ?)"), {i++, s(n)});
    int j = 0;
    for (const char *n : kLast)
        db.exec(QStringLiteral("INSERT INTO demo_last VALUES (?, ?)"), {j++, s(n)});
    // The values come from remainders of the two indexes, so the data is varied yet the same on
    // each new database. Ayşe (1) Demir (2) becomes 200052 with mezun 1982, status 'A' and an
    // empty temsilcilik, as 3 % 4 falls to the ELSE. Some phones, mails and other fields are left
    // empty on purpose in the CASE branches, so blanks turn up in the lists.
    db.exec(QStringLiteral(
        "INSERT INTO election_members (sicil_no, name, tel, mail, temsilcilik, universite, mezun, lisans, status, tc_no, note)"
        " SELECT printf('%d', 200000 + f.i * 50 + l.j), f.n || ' ' || l.n,"
        "  CASE WHEN (f.i + l.j) % 17 = 0 THEN '' ELSE printf('05%d%d %03d %02d %02d', 3 + (f.i % 3), l.j % 10,"
        "   (f.i * 50 + l.j) % 1000, (f.i * 7 + l.j) % 100, (l.j * 13 + f.i) % 100) END,"
        "  CASE WHEN (f.i + l.j) % 11 = 0 THEN '' ELSE printf('uye%d@example.org', 200000 + f.i * 50 + l.j) END,"
        "  CASE (f.i + l.j) % 4 WHEN 0 THEN 'Kadıköy Temsilciliği' WHEN 1 THEN 'Beşiktaş Temsilciliği'"
        "   WHEN 2 THEN 'Şişli Temsilciliği' ELSE '' END,"
        "  CASE (f.i * 3 + l.j) % 5 WHEN 0 THEN 'İstanbul Teknik Üniversitesi' WHEN 1 THEN 'Yıldız Teknik Üniversitesi'"
        "   WHEN 2 THEN 'Orta Doğu Teknik Üniversitesi' WHEN 3 THEN 'Boğaziçi Üniversitesi' ELSE '' END,"
        "  printf('%d', 1975 + (f.i + l.j * 3) % 48),"
        "  CASE (f.i + l.j) % 3 WHEN 0 THEN 'İnşaat Mühendisi' WHEN 1 THEN 'Makine Mühendisi' ELSE 'Elektrik Mühendisi' END,"
        "  CASE (f.i + l.j) % 7 WHEN 0 THEN 'P' WHEN 1 THEN 'N' ELSE 'A' END,"
        "  printf('1%010d', (200000 + f.i * 50 + l.j) * 7919 % 10000000000),"
        "  CASE WHEN (f.i + l.j) % 23 = 0 THEN 'Şube değişikliği: İzmir' ELSE '' END"
        " FROM demo_first f CROSS JOIN demo_last l"));
    // The name tables have served their purpose once the members exist; the lists read
    // election_members only.
    db.exec(QStringLiteral("DROP TABLE demo_first"));
    db.exec(QStringLiteral("DROP TABLE demo_last"));

    db.exec(QStringLiteral("INSERT INTO election_callers (sicil_no, name) VALUES ('10101', 'Ayşe Yılmaz'),"
                           " ('10102', 'Mehmet Demir'), ('10105', 'Elif Şahin'), ('10110', 'Burcu Tan'),"
                           " ('10111', 'çağrı Öz'), ('10112', 'Ozan Er')"));
    // The demo account calls every member; the others a share each.
    db.exec(QStringLiteral("INSERT INTO election_refs (caller, member) SELECT '10101', sicil_no FROM election_members"));
    // Of 2,400 consecutive numbers, one in 60 has this remainder, which gives 40 contacts; the
    // next statement gives 60.
    db.exec(QStringLiteral("INSERT INTO election_refs (caller, member) SELECT '10102', sicil_no FROM election_members"
                           " WHERE CAST(sicil_no AS INTEGER) % 60 = 1"));
    db.exec(QStringLiteral("INSERT INTO election_refs (caller, member) SELECT '10105', sicil_no FROM election_members"
                           " WHERE CAST(sicil_no AS INTEGER) % 40 = 2"));
    // The shares are uneven, roughly 267, 185 and 114 contacts. They can overlap, since a member
    // may be on the lists of several callers.
    for (const auto &[caller, mod] : {std::pair{"10110", 9}, std::pair{"10111", 13}, std::pair{"10112", 21}})
        db.exec(QStringLiteral("INSERT INTO election_refs (caller, member) SELECT ?, sicil_no FROM election_members"
                               " WHERE CAST(sicil_no AS INTEGER) % ? = 3"),
                {s(caller), mod});
    // A third of the contacts of the first event have a status, some of them an interaction.
    db.exec(QStringLiteral(
        "INSERT INTO election_status (event_id, term_id, event_type, caller, member, opt, day_offset, at_time, i_type,"
        " i_st, notes)"
        " SELECT '1', '2027', '1', caller, member, printf('%d', (CAST(member AS INTEGER) / 3) % 6),"
        "  -(CAST(member AS INTEGER) % 20), printf('%02d:%02d:00', 9 + CAST(member AS INTEGER) % 9,"
        "  (CAST(member AS INTEGER) * 7) % 60),"
        "  CASE WHEN CAST(member AS INTEGER) % 2 = 0 THEN printf('%d', CAST(member AS INTEGER) % 5) END,"
        "  CASE WHEN CAST(member AS INTEGER) % 2 = 0 THEN printf('%d', CAST(member AS INTEGER) % 2) END,"
        "  CASE WHEN CAST(member AS INTEGER) % 4 = 0 THEN 'Toplantıya katılacağını söyledi.' ELSE '' END"
        " FROM election_refs WHERE (CAST(member AS INTEGER) / 7) % 3 = 0"));
}

const QString kFail = QStringLiteral("r=x");

// True when the caller's staff row has ref_no "1". A caller without a staff row is no supervisor.
bool isSupervisor(const ActionRequest &r)
{
    const auto row = r.db->row(QStringLiteral("SELECT ref_no FROM staff WHERE sicil_no = ?"), {r.udid});
    return row && row->at(0).toString() == QLatin1String("1");
}

// The same test on zimmet_no, a separate right: one can be held without the other.
bool isAssignmentSupervisor(const ActionRequest &r)
{
    const auto row = r.db->row(QStringLiteral("SELECT zimmet_no FROM staff WHERE sicil_no = ?"), {r.udid});
    return row && row->at(0).toString() == QLatin1String("1");
}

// A caller's list is the caller's own, or a supervisor's to see.
bool mayActFor(const ActionRequest &r, const QString &caller)
{
    // The caller's own list is settled first, without a query. The supervisor's way is closed for
    // an empty caller and for the udid "0", even if the staff row would allow it.
    return r.isCaller(caller) || (!caller.isEmpty() && isSupervisor(r) && r.udid != QLatin1String("0"));
}

// A contact's card and status are also an assignment supervisor's to see and record.
bool mayRecordFor(const ActionRequest &r, const QString &caller)
{
    // Builds on mayActFor, so whoever may see a list may also record for it, and a change there
    // takes effect here too. refList uses the narrower check, so this right alone does not open
    // another caller's list.
    return mayActFor(r, caller) || (!caller.isEmpty() && isAssignmentSupervisor(r) && r.udid != QLatin1String("0"));
}

// Turns an offset into a date: 12 is twelve days ahead, -3 three days ago, and null gives an empty
// text rather than today. The format is the one setStatus stores, so both kinds of date look alike
// in an answer.
QString day(const QVariant &offset)
{
    return offset.isNull() ? QString() : QDate::currentDate().addDays(offset.toInt()).toString(QStringLiteral("yyyy-MM-dd"));
}

// A value that would split the fields or rows of an answer is not stored.
bool clean(const QString &value)
{
    return !value.contains(QLatin1Char('~')) && !value.contains(QLatin1Char('|'));
}

// A refused caller gets an empty string here, not kFail, which reads the same as having no events.
QString eventList(const ActionRequest &r)
{
    if (!r.isCaller(r.value(QStringLiteral("id"))))
        return QString();
    QString out;
    for (const QVariantList &e : r.db->rows(QStringLiteral("SELECT id, name, term, type, day_offset, at_time, note"
                                                          " FROM election_events ORDER BY id"))) {
        // An event without an offset gets an empty field, with no stray blank or time. Event 1
        // gives the date twelve days ahead followed by " 10:30:00".
        const QString when = e.at(4).isNull() ? QString() : day(e.at(4)) + QLatin1Char(' ') + e.at(5).toString();
        out += QStringList{e.at(0).toString(), e.at(1).toString(), e.at(2).toString(), e.at(3).toString(), when,
                           e.at(6).toString()}
                   .join(QLatin1Char('~')) +
               QLatin1Char('|');
    }
    return out;
}

// The order has to match the placeholders event_id, term_id, event_type, which come first in the
// queries that use it. Further values are appended behind these three.
QVariantList eventKeys(const ActionRequest &r)
{
    return {r.value(QStringLiteral("event-id")), r.value(QStringLiteral("term-id")), r.value(QStringLiteral("event-type"))};
}

// Counts for each caller the contacts and how many of them have opt '1' and opt '5' for the event
// asked about. Besides being a supervisor, the requester must send the own number as id.
QString refPersons(const ActionRequest &r)
{
    if (!r.isCaller(r.value(QStringLiteral("id"))) || !isSupervisor(r))
        return QString();
    QVariantList binds = eventKeys(r);
    QString out;
    // The event keys stand in the ON clause so that contacts without a status still count; in a
    // WHERE they would drop out. 10102 therefore shows 40 contacts for any event. The status key
    // allows one match per contact, so the join cannot inflate the count. A caller with no
    // contacts is left out by the inner join.
    for (const QVariantList &c : r.db->rows(
             QStringLiteral("SELECT c.sicil_no, c.name, COUNT(f.member),"
                            " SUM(CASE WHEN s.opt = '1' THEN 1 ELSE 0 END), SUM(CASE WHEN s.opt = '5' THEN 1 ELSE 0 END)"
                            " FROM election_callers c JOIN election_refs f ON f.caller = c.sicil_no"
                            " LEFT JOIN election_status s ON s.caller = f.caller AND s.member = f.member"
                            "  AND s.event_id = ? AND s.term_id = ? AND s.event_type = ?"
                            " GROUP BY c.sicil_no, c.name ORDER BY c.sicil_no"),
             binds))
        out += QStringList{c.at(0).toString(), c.at(1).toString(), c.at(2).toString(), c.at(3).toString(),
                           c.at(4).toString()}
                   .join(QLatin1Char('~')) +
               QLatin1Char('|');
    return out;
}

QString refList(const ActionRequest &r)
{
    const QString caller = r.value(QStringLiteral("id"));
    if (!mayActFor(r, caller))
        return QString();
    QVariantList binds = eventKeys(r);
    // The caller goes last because its placeholder, in the WHERE, comes after the three event keys
    // in the join.
    binds.append(caller);
    QString out;
    // A contact with no status row for this event is still listed, with opt '0' and an empty date.
    for (const QVariantList &m : r.db->rows(
             QStringLiteral("SELECT m.sicil_no, m.name, m.tel, m.mail, COALESCE(s.opt, '0'), s.on_date, s.day_offset"
                            " FROM election_refs f JOIN election_members m ON m.sicil_no = f.member"
                            " LEFT JOIN election_status s ON s.caller = f.caller AND s.member = f.member"
                            "  AND s.event_id = ? AND s.term_id = ? AND s.event_type = ?"
                            " WHERE f.caller = ? ORDER BY m.sicil_no"),
             binds)) {
        // With no status row both columns are null, and day turns that into an empty text.
        const QString date = !m.at(5).toString().isEmpty() ? m.at(5).toString() : day(m.at(6));
        out += QStringList{m.at(0).toString(), m.at(1).toString(), m.at(2).toString(), m.at(3).toString(),
                           m.at(4).toString(), date}
                   .join(QLatin1Char('~')) +
               QLatin1Char('|');
    }
    return out;
}

// Puts a member on the caller's own list and answers with the member's name. A foreign caller
// number gives an empty string, an unknown member kFail. Adding a member who is already listed
// changes nothing and gives the name again.
QString addReference(const ActionRequest &r)
{
    const QString caller = r.value(QStringLiteral("reg-id"));
    const QString member = r.value(QStringLiteral("id"));
    if (!r.isCaller(caller))
        return QString();
    const auto row = r.db->row(QStringLiteral("SELECT name FROM election_members WHERE sicil_no = ?"), {member});
    if (!row)
        return kFail;
    const auto staff = r.db->row(QStringLiteral("SELECT name FROM staff WHERE sicil_no = ?"), {caller});
    // refPersons starts from election_callers, so without this row a new caller's contacts would
    // not be counted there. An existing row keeps its name.
    r.db->exec(QStringLiteral("INSERT OR IGNORE INTO election_callers (sicil_no, name) VALUES (?, ?)"),
               {caller, staff ? staff->at(0).toString() : caller});
    r.db->exec(QStringLiteral("INSERT OR IGNORE INTO election_refs (caller, member) VALUES (?, ?)"), {caller, member});
    return row->at(0).toString();
}

QString removeReference(const ActionRequest &r)
{
    const QString caller = r.value(QStringLiteral("userId"));
    const QString member = r.value(QStringLiteral("removeId"));
    // Removing twice is no error: an answer lost on the way may be asked for again.
    if (!r.isCaller(caller) || member.isEmpty())
        return kFail;
    // Only the pair goes. A recorded status stays in election_status, so adding the member again
    // brings the earlier status back into the list.
    r.db->exec(QStringLiteral("DELETE FROM election_refs WHERE caller = ? AND member = ?"), {caller, member});
    return QStringLiteral("ok");
}

// Answers with two parts split by "|": what is recorded for the contact, then the member's card.
// Here the sign divides the parts and does not end a row, so the answer has no closing "|".
QString electionInfo(const ActionRequest &r)
{
    const QString caller = r.value(QStringLiteral("caller-id"));
    const QString member = r.value(QStringLiteral("reg-id"));
    if (!mayRecordFor(r, caller))
        return kFail;
    const auto m = r.db->row(QStringLiteral("SELECT name, tel, mail, temsilcilik, universite, mezun, lisans, status, tc_no,"
                                            " note FROM election_members WHERE sicil_no = ?"),
                             {member});
    if (!m)
        return kFail;
    QVariantList binds = eventKeys(r);
    // The appended pair fills the fourth and fifth placeholders, which completes the primary key,
    // so at most one row comes back.
    binds << caller << member;
    const auto st = r.db->row(QStringLiteral("SELECT opt, on_date, day_offset, at_time, i_type, i_st, notes"
                                             " FROM election_status WHERE event_id = ? AND term_id = ? AND event_type = ?"
                                             " AND caller = ? AND member = ?"),
                              binds);
    QString interaction;
    // The first part has three forms. Without a status row it is empty, and the answer starts with
    // "|". A status without i_type is the opt alone, such as "3". With an i_type it has seven
    // fields: opt, date and time, two empty ones, i_type, notes, i_st.
    if (st && st->at(4).isNull()) {
        interaction = st->at(0).toString();
    } else if (st) {
        const QString date = !st->at(1).toString().isEmpty() ? st->at(1).toString() : day(st->at(2));
        // The notes come before i_st here, although the query reads them the other way round. The
        // two empty fields hold their places so that the later ones keep their position.
        interaction = QStringList{st->at(0).toString(), date + QLatin1Char(' ') + st->at(3).toString(), QString(),
                                  QString(), st->at(4).toString(), st->at(6).toString(), st->at(5).toString()}
                          .join(QLatin1Char('~'));
    }
    QStringList card;
    // The card follows the column order of the SELECT above, so reordering those columns changes
    // the answer.
    for (const QVariant &v : *m)
        card.append(v.toString());
    return interaction + QLatin1Char('|') + card.join(QLatin1Char('~'));
}

// Records the outcome of a contact. Rights, the contact itself and all formats are checked before
// anything is written, so a refused request leaves the earlier status as it was.
QString setStatus(const ActionRequest &r)
{
    static const QRegularExpression opt(QStringLiteral("^[0-5]$"));
    static const QRegularExpression type(QStringLiteral("^[0-4]$"));
    static const QRegularExpression result(QStringLiteral("^[01]$"));
    const QString caller = r.value(QStringLiteral("caller-id"));
    const QString member = r.value(QStringLiteral("reg-id"));
    const QString notes = r.value(QStringLiteral("i-notes"));
    // The pair must be on the caller's list or among the assignments; one hit in either table is
    // enough, which is why caller and member are bound twice. opt takes 0 to 5, i-type 0 to 4 and
    // i-st 0 or 1, and since an empty value fails its pattern, all three are required.
    if (!mayRecordFor(r, caller) ||
        !r.db->row(QStringLiteral("SELECT 1 FROM election_refs WHERE caller = ? AND member = ?"
                                  " UNION ALL SELECT 1 FROM election_assignments WHERE caller = ? AND member = ?"),
                   {caller, member, caller, member}) ||
        !opt.match(r.value(QStringLiteral("opt"))).hasMatch() ||
        !type.match(r.value(QStringLiteral("i-type"))).hasMatch() ||
        !result.match(r.value(QStringLiteral("i-st"))).hasMatch() || !clean(notes) || notes.size() > 2000)
        return kFail;
    // A missing or impossible date, such as 30 February, does not refuse the request; today is
    // stored instead.
    QDate date = QDate::fromString(r.value(QStringLiteral("i-date")), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        date = QDate::currentDate();
    // The time falls back on its own, so a valid date can be stored with the current time.
    QTime time = QTime::fromString(r.value(QStringLiteral("i-time")), QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        time = QTime::currentTime();
    // Eleven values for twelve columns: day_offset is a literal NULL in the statement. The order
    // must follow its column list.
    QVariantList binds = eventKeys(r);
    binds << caller << member << r.value(QStringLiteral("opt")) << date.toString(QStringLiteral("yyyy-MM-dd"))
          << time.toString(QStringLiteral("HH:mm:ss")) << r.value(QStringLiteral("i-type"))
          << r.value(QStringLiteral("i-st")) << notes;
    // Replacing on the primary key means a second report for the same contact and event overwrites
    // the first; no history is kept. A seeded row replaced this way gets a fixed date, and as
    // i_type is now set, electionInfo returns it in the seven-field form.
    if (!r.db->exec(QStringLiteral("INSERT OR REPLACE INTO election_status (event_id, term_id, event_type, caller, member,"
                                   " opt, day_offset, on_date, at_time, i_type, i_st, notes)"
                                   " VALUES (?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?)"),
                    binds))
        return kFail;
    return QStringLiteral("r=s");
}

} // namespace

// The handlers rely on these tables, so a failed database step returns false before any of them is
// registered.
bool ElectionActions::install(StandInService &service)
{
    if (!service.database().install(QStringLiteral("election"), kSchema, seed))
        return false;
    const QString ep = StandInService::SERVICE_ENDPOINT;
    service.registerAction(ep, QStringLiteral("eventlistdata"), eventList);
    service.registerAction(ep, QStringLiteral("get-ref-persons"), refPersons);
    service.registerAction(ep, QStringLiteral("get-reflist"), refList);
    service.registerAction(ep, QStringLiteral("add-to-reg-reference"), addReference);
    service.registerAction(ep, QStringLiteral("remove-user-reference-list"), removeReference);
    service.registerAction(ep, QStringLiteral("get-election-info"), electionInfo);
    service.registerAction(ep, QStringLiteral("set-election-status"), setStatus);
    return true;
}
