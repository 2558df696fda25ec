/*
 * Serves the visit lists of the staff, the members' coordinates, the staff of an office and the
 * events on the service endpoint, and builds geocoding answers. install() creates and seeds three
 * tables whose days are stored relative to today, so the real dates are worked out anew for each
 * request, for visits through visitDay(). The lists leave through rowsAnswer(), and a refusal is
 * "r=x". The staff table is read but not created here. geocodeAnswer() stands apart: it uses
 * neither the database nor a request, just its arguments and a fixed list of districts.
 */
#include "VisitActions.h"

#include "StandInService.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kOk = QStringLiteral("r=s");
const QString kFail = QStringLiteral("r=x");

// No foreign key ties a visit to its member; getVisitList() joins the two, so a visit whose member
// is missing drops out of the list. Coordinates are text: empty means not known yet, and otherwise
// they are kept exactly as they were sent.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS members (sicil_no TEXT PRIMARY KEY, name TEXT NOT NULL,"
                   " tel TEXT NOT NULL DEFAULT '', adress TEXT NOT NULL DEFAULT '', firma TEXT NOT NULL DEFAULT '',"
                   " ilce TEXT NOT NULL DEFAULT '', lat TEXT NOT NULL DEFAULT '', lon TEXT NOT NULL DEFAULT '')"),
    // A visit's day is relative to the day the answer is written: a day of a month counted from
    // this one (month_offset, day), or a number of days from today (day_offset).
    QStringLiteral("CREATE TABLE IF NOT EXISTS visits (id INTEGER PRIMARY KEY, staff_sicil_no TEXT NOT NULL,"
                   " member_sicil_no TEXT NOT NULL, month_offset INTEGER, day INTEGER, day_offset INTEGER,"
                   " time TEXT NOT NULL, durum TEXT NOT NULL, call_days_before INTEGER NOT NULL DEFAULT 3)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                   " day_offset INTEGER NOT NULL, type TEXT NOT NULL, place TEXT NOT NULL DEFAULT '')"),
};

// Names and addresses below are UTF-8 literals with Turkish letters, which is why they are decoded
// as such.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

void seed(ServiceDatabase &db)
{
    // Most members have no coordinates yet: the app looks them up after a sign-in.
    VisitActions::addMembers(db, {
        {"52001", "Ahmet Kara", "05331234501", "Moda Cad. No:12", "Kara Mühendislik", "Kadıköy", "", ""},
        {"52002", "Fatma Çelik", "05331234502", "Barbaros Bulvarı No:45", "Çelik Yapı", "Beşiktaş", "", ""},
        {"52003", "Mustafa Şen", "05331234503", "Halaskargazi Cad. No:201", "Şen Proje", "Şişli", "", ""},
        {"52004", "Hülya Aydın", "05331234504", "Hakimiyeti Milliye Cad. No:8", "Aydın Elektrik", "Üsküdar", "", ""},
        {"52005", "İbrahim Öz", "05331234505", "İncirli Cad. No:77", "Öz Makine", "Bakırköy", "41.0", "28.87"},
        {"52006", "Gülşen Yıldız", "05331234506", "Atatürk Mah. Ataşehir Bulvarı No:3", "Yıldız Enerji", "Ataşehir", "", ""},
        {"52007", "Osman Doğan", "05331234507", "Büyükdere Cad. No:150", "Doğan İnşaat", "Sarıyer", "41.1669", "29.0572"},
        {"52008", "Serap Koç", "05331234508", "Bağdat Cad. No:400", "Koç Danışmanlık", "Maltepe", "", ""},
    });

    // A typed null, bound for the half of the date columns that a visit does not use.
    const QVariant none{QMetaType(QMetaType::Int)};
    const struct {
        const char *staff, *member;
        int monthOffset, day; // day 0: by dayOffset
        int dayOffset;
        const char *time, *durum;
    } visits[] = {
        {"10101", "52001", -1, 6, 0, "10:00:00", "3"},  {"10101", "52003", -1, 14, 0, "14:30:00", "3"},
        {"10101", "52008", -1, 22, 0, "11:00:00", "1"}, {"10101", "52001", 0, 3, 0, "09:30:00", "3"},
        {"10101", "52002", 0, 5, 0, "10:00:00", "3"},   {"10101", "52004", 0, 5, 0, "15:00:00", "1"},
        {"10101", "52005", 0, 9, 0, "11:30:00", "0"},   {"10101", "52002", 0, 12, 0, "09:00:00", "0"},
        {"10101", "52006", 0, 12, 0, "13:00:00", "0"},  {"10101", "52007", 0, 12, 0, "16:00:00", "0"},
        {"10101", "52003", 0, 18, 0, "10:30:00", "0"},  {"10101", "52008", 0, 24, 0, "14:00:00", "0"},
        {"10101", "52006", 0, 0, 0, "11:00:00", "0"},   {"10101", "52004", 0, 0, 1, "10:00:00", "0"},
        {"10101", "52005", 1, 2, 0, "10:00:00", "0"},   {"10101", "52001", 1, 16, 0, "15:30:00", "0"},
        {"10102", "52007", 0, 7, 0, "10:00:00", "0"},   {"10102", "52003", 0, 20, 0, "11:00:00", "0"},
        {"10105", "52008", 0, 10, 0, "09:00:00", "0"},
    };
    for (const auto &v : visits) {
        // Just one of the two forms is filled, as visitDay() picks by whether day_offset is null.
        // Month -1 and day 6 is stored as (-1, 6, null), the 6th of last month; month 0, day 0 and
        // dayOffset 1 is stored as (null, null, 1), tomorrow.
        const bool byDay = v.day == 0;
        // call_days_before is not given, so the table's default of 3 applies to every seeded
        // visit.
        db.exec(QStringLiteral("INSERT INTO visits (staff_sicil_no, member_sicil_no, month_offset, day, day_offset, time,"
                               " durum) VALUES (?,?,?,?,?,?,?)"),
                {s(v.staff), s(v.member), byDay ? none : QVariant(v.monthOffset), byDay ? none : QVariant(v.day),
                 byDay ? QVariant(v.dayOffset) : none, s(v.time), s(v.durum)});
    }

    // A year of the chamber's events, from half a year back to half a year ahead.
    const struct {
        const char *name, *type, *place;
    } kinds[] = {
        {"Yeni Yıl Buluşması", "1", "Şube Lokali"},
        {"Deprem Yönetmeliği Üzerine", "2", "Konferans Salonu"},
        {"Enerji Verimliliği Semineri", "3", "Eğitim Salonu"},
        {"Kentsel Dönüşüm Paneli", "4", "Kültür Merkezi"},
        {"Yapı Denetimi Sempozyumu", "5", "Kongre Merkezi"},
        {"Mühendislik Etiği Konferansı", "6", "Konferans Salonu"},
        {"İş Güvenliği Çalıştayı", "7", "Eğitim Salonu"},
        {"Meslek İçi Söyleşi", "8", "Şube Lokali"},
        {"Proje Yönetimi Kursu", "9", "Eğitim Salonu"},
        {"Genel Kurul Hazırlığı", "10", "Şube Binası"},
        {"CAD Bilgisayar Kursu", "11", "Bilgisayar Laboratuvarı"},
        {"Akıllı Binalar Webinarı", "12", "Çevrim içi"},
    };
    int offset = -180;
    // From -180 to 180 in steps of 15 makes 25 events. i % 12 goes through the kinds twice and
    // ends on the first again; that kind also falls on today, at i = 12.
    for (int i = 0; offset <= 180; ++i, offset += 15) {
        const auto &k = kinds[i % 12];
        db.exec(QStringLiteral("INSERT INTO events (name, day_offset, type, place) VALUES (?,?,?,?)"),
                {s(k.name), offset, s(k.type), s(k.place)});
    }
}

// The month number's year: the one that puts the month nearest to today.
std::pair<QDate, QDate> monthRange(int month, const QDate &today)
{
    QDate best;
    // Compares the month in last year, this year and next year. In January 2024, month 12 is 31
    // days away as December 2023 and 335 days as December 2024, so 2023 wins. Counting from the
    // first of the current month gives the same result on every day of it.
    for (int year = today.year() - 1; year <= today.year() + 1; ++year) {
        const QDate first(year, month, 1);
        const QDate current(today.year(), today.month(), 1);
        if (!best.isValid() || std::abs(current.daysTo(first)) < std::abs(current.daysTo(best)))
            best = first;
    }
    // Both ends belong to the range. The month has to be 1 to 12, otherwise no candidate is valid
    // and neither is the range; getVisitList() checks this beforehand.
    return {best, best.addDays(best.daysInMonth() - 1)};
}

QString getVisitList(const ActionRequest &r)
{
    const QString id = r.value(QStringLiteral("id"));
    // The staff number sent must be the caller's own, so nobody reads the visits of a colleague.
    if (!r.signedIn() || id != r.udid)
        return kFail;
    // Taken once, so the filter and the dates of all rows agree even if midnight passes during the
    // request.
    const QDate today = QDate::currentDate();
    const QString term = r.value(QStringLiteral("term"));
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday: on a Wednesday this goes back two days,
    // on a Sunday six.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    // The term is turned into one test up front and the loop below applies it to each visit. The
    // durum is passed along because "past" needs it.
    std::function<bool(const QDate &, const QString &durum)> wanted;
    bool isMonth = false;
    const int month = term.toInt(&isMonth);
    // A number outside 1 to 12, such as "13", matches none of the words below either and ends in
    // kFail.
    if (isMonth && month >= 1 && month <= 12) {
        const auto [from, to] = monthRange(month, today);
        // The init-captures copy the two dates, as structured bindings could not be captured by
        // name before C++20.
        wanted = [from = from, to = to](const QDate &d, const QString &) { return d >= from && d <= to; };
    } else if (term == QLatin1String("today")) {
        wanted = [today](const QDate &d, const QString &) { return d == today; };
    } else if (term == QLatin1String("tomorrow")) {
        wanted = [today](const QDate &d, const QString &) { return d == today.addDays(1); };
    } else if (term == QLatin1String("thisweek")) {
        // The Monday after is excluded and belongs to "nextweek", so no visit is in both. Days of
        // this week that have gone by are included.
        wanted = [monday](const QDate &d, const QString &) { return d >= monday && d < monday.addDays(7); };
    } else if (term == QLatin1String("nextweek")) {
        wanted = [monday](const QDate &d, const QString &) { return d >= monday.addDays(7) && d < monday.addDays(14); };
    } else if (term == QLatin1String("history")) {
        // Takes every visit before today whatever its durum, where "past" leaves out those with
        // "3".
        wanted = [today](const QDate &d, const QString &) { return d < today; };
    } else if (term == QLatin1String("past")) {
        // Overdue: the day has gone and the meeting has not taken place.
        wanted = [today](const QDate &d, const QString &durum) { return d < today && durum != QLatin1String("3"); };
    } else {
        return kFail;
    }

    QList<std::pair<QString, QStringList>> found;
    // The indexes used below follow this column order, with 12 to 14 feeding visitDay(); a new
    // column belongs at the end or the indexes must move with it.
    const auto rows = r.db->rows(QStringLiteral("SELECT v.id, v.member_sicil_no, m.name, m.tel, v.call_days_before,"
                                                " v.time, v.durum, m.adress, m.firma, m.ilce, m.lat, m.lon,"
                                                " v.month_offset, v.day, v.day_offset"
                                                " FROM visits v JOIN members m ON m.sicil_no = v.member_sicil_no"
                                                " WHERE v.staff_sicil_no = ? ORDER BY v.id"),
                                 {id});
    for (const QVariantList &row : rows) {
        // The real day exists only after this step, which is why the term is applied here and not
        // in the SQL.
        const QDate day = VisitActions::visitDay(row.at(12), row.at(13), row.at(14), today);
        const QString durum = row.at(6).toString();
        if (!wanted(day, durum))
            continue;
        // Year first and zero-padded, so comparing these strings puts them in order of time. That
        // holds as long as the stored time is padded too, like "09:30:00".
        const QString when = day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + row.at(5).toString();
        // The day to call ahead: a visit on the 12th with 3 days before gives the 9th.
        const QString call = day.addDays(-row.at(4).toInt()).toString(QStringLiteral("yyyy-MM-dd"));
        // The first part of the pair is the sort key, the second the finished row; the same text
        // is also sent as the visit's date.
        found.append({when, {row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                             call, when, durum, row.at(7).toString(), row.at(8).toString(), row.at(9).toString(),
                             row.at(10).toString(), row.at(11).toString()}});
    }
    // Stable, so visits at the same day and time keep the id order of the query.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QStringList> out;
    for (const auto &f : found)
        out.append(f.second);
    return VisitActions::rowsAnswer(out);
}

QString setGeoLocation(const ActionRequest &r)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{1,15})?$"));
    // Here the id names a visit and reg-id its member, unlike getVisitList(), where the id is the
    // staff number. The visit's id is compared as text, so "007" does not find visit 7.
    const QString id = r.value(QStringLiteral("id"));
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QString lat = r.value(QStringLiteral("lat"));
    const QString lon = r.value(QStringLiteral("lon"));
    if (!r.signedIn() || !number.match(lat).hasMatch() || !number.match(lon).hasMatch() ||
        std::abs(lat.toDouble()) > 90 || std::abs(lon.toDouble()) > 180)
        return kFail;
    // Only a member of one of the caller's own visits.
    if (!r.db->row(QStringLiteral("SELECT id FROM visits WHERE CAST(id AS TEXT) = ? AND member_sicil_no = ?"
                                  " AND staff_sicil_no = ?"),
                   {id, regId, r.udid}))
        return kFail;
    // Stored on the member, not on the visit, so every visit to this member shows the new position
    // from now on.
    r.db->exec(QStringLiteral("UPDATE members SET lat = ?, lon = ? WHERE sicil_no = ?"), {lat, lon, regId});
    return kOk;
}

QString getRespList(const ActionRequest &r)
{
    const QString zone = r.value(QStringLiteral("zone"));
    const QString agent = r.value(QStringLiteral("agent"));
    // The staff of the caller's own office.
    const auto own = r.db->row(QStringLiteral("SELECT zone, temsilcilik FROM staff WHERE sicil_no = ?"), {r.udid});
    // Zone and temsilcilik must both be those of the caller's staff row; matching the zone alone
    // is not enough to see another office in it.
    if (!r.signedIn() || !own || own->at(0).toString() != zone || own->at(1).toString() != agent)
        return kFail;
    QList<QStringList> out;
    for (const QVariantList &row : r.db->rows(QStringLiteral("SELECT id, name FROM staff WHERE zone = ? AND temsilcilik = ?"
                                                             " ORDER BY id"),
                                              {zone, agent}))
        out.append({row.at(0).toString(), row.at(1).toString()});
    return VisitActions::rowsAnswer(out);
}

QString eventList(const ActionRequest &r)
{
    if (!r.signedIn())
        return kFail;
    // Written out because QDate's own formatting cannot be counted on for Turkish month names.
    // Indexed from 0, hence month() - 1 below.
    static const char *const months[] = {"Ocak",   "Şubat", "Mart",  "Nisan", "Mayıs",  "Haziran",
                                         "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
    const QDate today = QDate::currentDate();
    QList<QStringList> out;
    for (const QVariantList &row : r.db->rows(QStringLiteral("SELECT id, name, day_offset, type, place FROM events"
                                                             " ORDER BY day_offset, id"))) {
        const QDate day = today.addDays(row.at(2).toInt());
        // The day as the service writes it: " 7 Mayıs 2017".
        const QString when = QStringLiteral(" %1 %2 %3").arg(day.day()).arg(s(months[day.month() - 1])).arg(day.year());
        // The events table has no hours, so each event is given 10:00 to 12:00. The empty strings
        // hold their places in a row of twelve fields; dropping one would shift the type at the
        // end.
        out.append({row.at(0).toString(), QStringLiteral("etkinlik"), row.at(1).toString(), row.at(4).toString(), when,
                    QStringLiteral("10:00"), QStringLiteral("12:00"), QString(), QString(), QStringLiteral("1"),
                    QString(), row.at(3).toString()});
    }
    return VisitActions::rowsAnswer(out);
}

// Turkish letters to their plain Latin neighbours, lower case: an address typed without them
// still finds its district.
QString folded(const QString &text)
{
    QString out = text;
    // The dotted capital is replaced before toLower(), which could leave a combining dot after the
    // i and spoil the match. "ŞİŞLİ", "Şişli" and "sisli" all end as "sisli".
    out.replace(QStringLiteral("İ"), QStringLiteral("i")).replace(QStringLiteral("I"), QStringLiteral("i"));
    out = out.toLower();
    static const std::pair<const char *, const char *> letters[] = {{"ı", "i"}, {"ö", "o"}, {"ü", "u"},
                                                                    {"ş", "s"}, {"ç", "c"}, {"ğ", "g"}};
    for (const auto &[from, to] : letters)
        out.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    return out;
}

} // namespace

bool VisitActions::install(StandInService &service)
{
    // If the tables or the seed fail, none of the actions below is registered.
    if (!service.database().install(QStringLiteral("visits"), kSchema, seed))
        return false;
    const QString ep = StandInService::SERVICE_ENDPOINT;
    service.registerAction(ep, QStringLiteral("get-visit-list"), getVisitList);
    service.registerAction(ep, QStringLiteral("set-geo-location"), setGeoLocation);
    service.registerAction(ep, QStringLiteral("get-resp-list"), getRespList);
    service.registerAction(ep, QStringLiteral("eventlist"), eventList);
    return true;
}

// A sicil_no already in the table keeps its row untouched, so calling this again neither doubles a
// member nor overwrites coordinates saved by setGeoLocation(). The Member texts must be UTF-8.
void VisitActions::addMembers(ServiceDatabase &db, const QList<Member> &members)
{
    for (const Member &m : members)
        db.exec(QStringLiteral("INSERT OR IGNORE INTO members (sicil_no, name, tel, adress, firma, ilce, lat, lon)"
                               " VALUES (?,?,?,?,?,?,?,?)"),
                {s(m.sicilNo), s(m.name), s(m.tel), s(m.adress), s(m.firma), s(m.ilce), s(m.lat), s(m.lon)});
}

QDate VisitActions::visitDay(const QVariant &monthOffset, const QVariant &day, const QVariant &dayOffset,
                             const QDate &today)
{
    // A set day_offset decides alone; the other two values are then not looked at.
    if (!dayOffset.isNull())
        return today.addDays(dayOffset.toInt());
    // Months are added to the first of the month, not to today, so that the day is counted from
    // the start of the target month.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(monthOffset.toInt());
    // A day beyond the month's end is capped: day 31 in February 2023 becomes min(31, 28) - 1 = 27
    // days after the 1st, the 28th.
    return first.addDays(std::min(day.toInt(), first.daysInMonth()) - 1);
}

// Every row ends with "|", the last one included: two rows give "a~b|c~d|", and no rows give an
// empty string. Nothing is replaced here, so values must not hold "~" or "|" themselves.
QString VisitActions::rowsAnswer(const QList<QStringList> &rows)
{
    QString out;
    for (const QStringList &row : rows)
        out += row.join(QLatin1Char('~')) + QLatin1Char('|');
    return out;
}

// Goes through the action's own handler, so the sign-in and id checks hold for direct callers as
// well.
QString VisitActions::visitList(const ActionRequest &request)
{
    return getVisitList(request);
}

QByteArray VisitActions::geocodeAnswer(const QString &address, const QString &key, const QString &expectedKey)
{
    const struct {
        const char *district;
        double lat, lng;
    } districts[] = {
        {"Kadıköy", 40.9903, 29.0300},  {"Beşiktaş", 41.0422, 29.0083}, {"Şişli", 41.0602, 28.9877},
        {"Üsküdar", 41.0227, 29.0155},  {"Bakırköy", 40.9800, 28.8700}, {"Ataşehir", 40.9923, 29.1244},
        {"Sarıyer", 41.1669, 29.0572},  {"Maltepe", 40.9357, 29.1552},  {"Fatih", 41.0186, 28.9397},
    };
    QJsonObject answer;
    QJsonArray results;
    // The key is tested first, so a wrong key is answered with REQUEST_DENIED even when the
    // address is empty.
    if (key != expectedKey) {
        answer.insert(QStringLiteral("status"), QStringLiteral("REQUEST_DENIED"));
        answer.insert(QStringLiteral("error_message"), QStringLiteral("The provided API key is invalid."));
    } else if (address.trimmed().isEmpty()) {
        answer.insert(QStringLiteral("status"), QStringLiteral("INVALID_REQUEST"));
    } else {
        // The first district in the table's order wins and ends the search, so an address that
        // names two districts gets one result.
        for (const auto &d : districts) {
            // Both sides are folded, so "besiktas" in an address finds "Beşiktaş".
            if (!folded(address).contains(folded(s(d.district))))
                continue;
            // The same address always lands on the same spot, a little off the district's centre.
            const uint h = qHash(address);
            // The last three digits of the hash shift the latitude, the next three the longitude,
            // each by -0.005 to 0.00499 degrees. A hash of 123456 gives 456 - 500 = -44, so
            // 40.9903 becomes 40.98986, and 123 - 500 = -377, so 29.03 becomes 29.02623. The cast
            // to int precedes the subtraction because an unsigned value would wrap below zero.
            const double lat = std::round((d.lat + (int(h % 1000) - 500) / 100000.0) * 1e5) / 1e5;
            const double lng = std::round((d.lng + (int((h / 1000) % 1000) - 500) / 100000.0) * 1e5) / 1e5;
            QJsonObject location{{QStringLiteral("lat"), lat}, {QStringLiteral("lng"), lng}};
            results.append(QJsonObject{{QStringLiteral("formatted_address"), address + QStringLiteral(", İstanbul")},
                                       {QStringLiteral("geometry"), QJsonObject{{QStringLiteral("location"), location}}}});
            break;
        }
        // An address without a known district is no error: it gets ZERO_RESULTS.
        answer.insert(QStringLiteral("status"), results.isEmpty() ? QStringLiteral("ZERO_RESULTS") : QStringLiteral("OK"));
    }
    // Added for the two refusals too, as an empty array, so a reader finds the field in every
    // answer.
    answer.insert(QStringLiteral("results"), results);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}
