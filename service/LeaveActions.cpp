/*
 * Serves the leave balances and leave requests of the calling staff member from three tables of
 * its own. install creates and seeds the tables, then registers four handlers, each of which
 * refuses a "reg-id" that isCaller rejects. Requests are read through requestsOf, which turns both
 * kinds of stored day, fixed date or offset, into the same text; the list and the revision check
 * both use it. New requests and revisions are validated in full before anything is written.
 */
#include "LeaveActions.h"

#include "StandInService.h"

#include <QDate>

#include <algorithm>

namespace {

const QString kFail = QStringLiteral("r=x");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Seeded rows keep their days as offsets from today and their years as offsets from this year,
// so the demo always has a leave ahead and one behind; rows the app sends keep their dates.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS leave_balances (id INTEGER PRIMARY KEY, sicil_no TEXT NOT NULL,"
                   " year_offset INTEGER NOT NULL, yillik_hak TEXT NOT NULL, yillik_kullanilan TEXT NOT NULL,"
                   " mazaret_hak TEXT NOT NULL, mazaret_kullanilan TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS leave_requests (id INTEGER PRIMARY KEY, sicil_no TEXT NOT NULL,"
                   " start_date TEXT, end_date TEXT, start_offset INTEGER, end_offset INTEGER,"
                   " leavetype TEXT NOT NULL, gun TEXT NOT NULL, status TEXT NOT NULL DEFAULT '0',"
                   " aciklama TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '',"
                   " created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS leave_revisions (id INTEGER PRIMARY KEY, request_id INTEGER NOT NULL,"
                   " sicil_no TEXT NOT NULL, s_date TEXT NOT NULL, e_date TEXT NOT NULL, comment TEXT NOT NULL,"
                   " created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
};

QString s(const char *text)
{
    // The literals hold Turkish letters, so they are decoded as UTF-8; Latin-1 would garble them.
    return QString::fromUtf8(text);
}

void seed(ServiceDatabase &db)
{
    const struct {
        const char *sicilNo;
        int yearOffset;
        const char *yillikHak, *yillikKullanilan, *mazaretHak, *mazaretKullanilan;
    } balances[] = {
        {"10101", 0, "14", "5", "5", "1"},  {"10101", -1, "14", "14", "5", "3"}, {"10101", -2, "14", "12", "5", "0"},
        {"10105", 0, "20", "2", "5", "0"},  {"10105", -1, "20", "18", "5", "2"},
    };
    // year_offset 0 is the current year and -1 the one before, so these rows never need new years.
    for (const auto &b : balances)
        db.exec(QStringLiteral("INSERT INTO leave_balances (sicil_no, year_offset, yillik_hak, yillik_kullanilan,"
                               " mazaret_hak, mazaret_kullanilan) VALUES (?,?,?,?,?,?)"),
                {s(b.sicilNo), b.yearOffset, s(b.yillikHak), s(b.yillikKullanilan), s(b.mazaretHak),
                 s(b.mazaretKullanilan)});
    // Type "0" annual, "1" excuse, "2" sick leave, "3" overtime; day count "0" is half a day.
    const struct {
        const char *sicilNo;
        int start, end;
        const char *leavetype, *gun, *status, *aciklama;
    } requests[] = {
        {"10101", 10, 15, "0", "5", "1", ""},
        {"10101", 30, 31, "3", "1", "3", "Yoğun dönem nedeniyle bu tarihlerde izin verilememektedir."},
        {"10101", -5, 0, "0", "5", "6", ""},
        {"10101", -20, -20, "1", "0", "4", ""},
        {"10101", -40, -35, "0", "5", "2", ""},
        {"10101", -90, -85, "2", "5", "5", ""},
        {"10105", 7, 9, "0", "2", "0", ""},
        {"10105", -60, -55, "0", "5", "2", ""},
    };
    // Only the offset columns are filled. start_date and end_date stay NULL, which is how dayText
    // recognises a seeded row.
    for (const auto &r : requests)
        db.exec(QStringLiteral("INSERT INTO leave_requests (sicil_no, start_offset, end_offset, leavetype, gun, status,"
                               " aciklama) VALUES (?,?,?,?,?,?,?)"),
                {s(r.sicilNo), r.start, r.end, s(r.leavetype), s(r.gun), s(r.status), s(r.aciklama)});
}

// A stored value with a separator would break the fields of later answers.
bool plainText(const QString &text)
{
    // Text made only of blanks is refused as well, so a note or comment is mandatory for the
    // callers.
    return !text.trimmed().isEmpty() && !text.contains(QLatin1Char('~')) && !text.contains(QLatin1Char('|'));
}

QDate readDate(const QString &text)
{
    // The length is checked first so that only the full ten-character form passes. Anything else
    // gives an invalid date, which the callers test with isValid.
    return text.size() == 10 ? QDate::fromString(text, kDateFormat) : QDate();
}

QString dayText(const QVariant &date, const QVariant &offset)
{
    // A fixed date wins over an offset. A seeded offset of 10 gives the day ten days from today,
    // and moves on with the calendar.
    if (!date.isNull())
        return date.toString();
    return QDate::currentDate().addDays(offset.toInt()).toString(kDateFormat);
}

QString getLeaves(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!r.isCaller(regId))
        return kFail;
    QString out;
    const int year = QDate::currentDate().year();
    for (const QVariantList &row :
         r.db->rows(QStringLiteral("SELECT year_offset, yillik_hak, yillik_kullanilan, mazaret_hak, mazaret_kullanilan"
                                   " FROM leave_balances WHERE sicil_no = ? ORDER BY year_offset DESC, id"),
                    {regId})) {
        // Every record ends with "|", the last one included, so a member without balances gets an
        // empty text. In 2025 an offset of -1 is sent as 2024.
        out += QStringList{QString::number(year + row.at(0).toInt()), row.at(1).toString(), row.at(2).toString(),
                           row.at(3).toString(), row.at(4).toString()}
                   .join(QLatin1Char('~')) +
               QLatin1Char('|');
    }
    return out;
}

struct StoredRequest {
    QString id, gdate, cdate, leavetype, gun, status, aciklama;
};

QList<StoredRequest> requestsOf(ServiceDatabase *db, const QString &regId)
{
    // The rows are read without an order, since the sort key may come from a date or an offset and
    // exists only after dayText has run.
    QList<StoredRequest> out;
    for (const QVariantList &row :
         db->rows(QStringLiteral("SELECT id, start_date, start_offset, end_date, end_offset, leavetype, gun, status,"
                                 " aciklama FROM leave_requests WHERE sicil_no = ?"),
                  {regId}))
        out.append({row.at(0).toString(), dayText(row.at(1), row.at(2)), dayText(row.at(3), row.at(4)),
                    row.at(5).toString(), row.at(6).toString(), row.at(7).toString(), row.at(8).toString()});
    // Latest departure first.
    std::stable_sort(out.begin(), out.end(), [](const StoredRequest &a, const StoredRequest &b) {
        // The year-first, zero-padded form makes text order the same as date order. Ids are
        // compared as numbers for equal days, because as text "9" would sort above "10"; the
        // higher id comes first.
        return a.gdate != b.gdate ? a.gdate > b.gdate : a.id.toInt() > b.id.toInt();
    });
    return out;
}

QString getLeavesReqs(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!r.isCaller(regId))
        return kFail;
    QString out;
    // The id goes last in each record; it is the value revisionRequest expects back as
    // "request-id".
    for (const StoredRequest &q : requestsOf(r.db, regId))
        out += QStringList{q.gdate, q.cdate, q.leavetype, q.gun, q.status, q.aciklama, q.id}.join(QLatin1Char('~')) +
               QLatin1Char('|');
    return out;
}

QString leavesRequest(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QDate start = readDate(r.value(QStringLiteral("start-date")));
    const QDate end = readDate(r.value(QStringLiteral("end-date")));
    const QString halfday = r.value(QStringLiteral("halfday"));
    const QString leavetype = r.value(QStringLiteral("leavetype"));
    const QString note = r.value(QStringLiteral("note"));
    // An end equal to the start is allowed here, which the half-day case below needs.
    if (!r.isCaller(regId) || !start.isValid() || !end.isValid() || end < start || !plainText(note))
        return kFail;
    // Of the four types in the seeded rows, a new request may carry only annual and excuse leave.
    if ((halfday != QLatin1String("0") && halfday != QLatin1String("1")) ||
        (leavetype != QLatin1String("0") && leavetype != QLatin1String("1")))
        return kFail;
    // Half a day makes sense only within a single day, so differing dates are refused.
    if (halfday == QLatin1String("1") && start != end)
        return kFail;
    // The end is the day of return and is not counted: from the 10th to the 15th gives 5. A
    // full-day request with equal dates would give 0, the mark of half a day, so it is raised to
    // 1. The explicit qint64 is needed because daysTo returns that type while the literal is an
    // int.
    const QString gun = halfday == QLatin1String("1") ? QStringLiteral("0")
                                                      : QString::number(std::max<qint64>(1, start.daysTo(end)));
    // Status is left out and takes the column default '0'. The offsets stay NULL, as the dates are
    // fixed.
    if (!r.db->exec(QStringLiteral("INSERT INTO leave_requests (sicil_no, start_date, end_date, leavetype, gun, note)"
                                   " VALUES (?,?,?,?,?,?)"),
                    {regId, start.toString(kDateFormat), end.toString(kDateFormat), leavetype, gun, note}))
        return kFail;
    return QStringLiteral("İzin talebiniz alınmıştır. Onaylandığında bilgilendirileceksiniz.");
}

QString revisionRequest(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QString requestId = r.value(QStringLiteral("request-id"));
    const QDate start = readDate(r.value(QStringLiteral("s-date")));
    const QDate end = readDate(r.value(QStringLiteral("e-date")));
    const QString comment = r.value(QStringLiteral("comment"));
    if (!r.isCaller(regId) || !start.isValid() || !end.isValid() || end < start || !plainText(comment))
        return kFail;
    // Only the caller's own request, and only while its return lies ahead.
    const QList<StoredRequest> own = requestsOf(r.db, regId);
    // Searching the caller's own list makes someone else's request look the same as one that does
    // not exist.
    const auto it = std::find_if(own.begin(), own.end(), [&](const StoredRequest &q) { return q.id == requestId; });
    // A return date of today already counts as too late; it has to be tomorrow or after. The find
    // result is tested first, since end() must not be dereferenced.
    if (it == own.end() || readDate(it->cdate) <= QDate::currentDate())
        return kFail;
    // The new dates go into a row of their own; the request keeps its original dates and only its
    // status changes.
    if (!r.db->exec(QStringLiteral("INSERT INTO leave_revisions (request_id, sicil_no, s_date, e_date, comment)"
                                   " VALUES (?,?,?,?,?)"),
                    {requestId.toInt(), regId, start.toString(kDateFormat), end.toString(kDateFormat), comment}))
        return kFail;
    // Runs only after the revision is stored, so a failed insert leaves the status as it was. The
    // id is compared as text, the same way it was matched above.
    r.db->exec(QStringLiteral("UPDATE leave_requests SET status = '6' WHERE CAST(id AS TEXT) = ? AND sicil_no = ?"),
               {requestId, regId});
    return QStringLiteral("ok");
}

} // namespace

bool LeaveActions::install(StandInService &service)
{
    // The handlers query these tables, so without them no action is registered and the caller gets
    // false.
    if (!service.database().install(QStringLiteral("leave"), kSchema, seed))
        return false;
    const QString ep = StandInService::SERVICE_ENDPOINT;
    service.registerAction(ep, QStringLiteral("get-leaves"), getLeaves);
    service.registerAction(ep, QStringLiteral("get-leaves-reqs"), getLeavesReqs);
    service.registerAction(ep, QStringLiteral("leaves-request"), leavesRequest);
    service.registerAction(ep, QStringLiteral("revision-request"), revisionRequest);
    return true;
}
