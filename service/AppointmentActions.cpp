#include "AppointmentActions.h"

#include "StandInService.h"
#include "VisitActions.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const QString kOk = QStringLiteral("r=s");
const QString kFail = QStringLiteral("r=x");

// The members and visits tables belong to the visit group; this group adds to them and keeps
// the day of each appointment it made, since the visit table holds days relative to the month.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS appointment_days (visit_id INTEGER PRIMARY KEY, day TEXT NOT NULL)"),
};

int monthOffset(const QDate &day, const QDate &today)
{
    return (day.year() - today.year()) * 12 + day.month() - today.month();
}

// A service started in a later month still shows each appointment on its own day.
void reanchor(ServiceDatabase &db)
{
    const QDate today = QDate::currentDate();
    for (const QVariantList &row : db.rows(QStringLiteral("SELECT visit_id, day FROM appointment_days"))) {
        const QDate day = QDate::fromString(row.at(1).toString(), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            db.exec(QStringLiteral("UPDATE visits SET month_offset = ?, day = ? WHERE id = ?"),
                    {monthOffset(day, today), day.day(), row.at(0)});
    }
}

void seed(ServiceDatabase &db)
{
    VisitActions::addMembers(db, {
        {"52009", "Ahmet Yılmaz", "05331234509", "Bahariye Cad. No:30", "Yılmaz Tesisat", "Kadıköy", "", ""},
        {"52010", "Ayşe Demir", "05331234510", "Ihlamurdere Cad. No:5", "Demir Statik", "Beşiktaş", "41.0438", "29.0061"},
        {"52011", "Mehmet Ahmetoğlu", "05331234511", "Rumeli Cad. No:60", "", "Şişli", "", ""},
        {"52012", "Zeynep Arslan", "", "", "", "", "", ""},
        {"52013", "İsmail Kurt", "05331234513", "Millet Cad. No:90", "Kurt Harita", "Fatih", "", ""},
    });
}

// Lower case with the four i's as one letter, so a name typed with or without the dots is found.
QString folded(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("İ"), QStringLiteral("i")).replace(QLatin1Char('I'), QLatin1Char('i'));
    out.replace(QStringLiteral("ı"), QStringLiteral("i"));
    return out.toLower();
}

bool ownOffice(const ActionRequest &r, const QString &agent)
{
    const auto own = r.db->row(QStringLiteral("SELECT temsilcilik FROM staff WHERE sicil_no = ?"), {r.udid});
    return own && own->at(0).toString() == agent;
}

QString getPersons(const ActionRequest &r)
{
    if (!r.signedIn() || !ownOffice(r, r.value(QStringLiteral("agent"))))
        return kFail;
    const QString kw = folded(r.value(QStringLiteral("kw")).trimmed());
    const QDate today = QDate::currentDate();
    QList<QStringList> out;
    for (const QVariantList &m : r.db->rows(QStringLiteral("SELECT sicil_no, name, firma, adress, ilce, tel, lat, lon"
                                                           " FROM members ORDER BY name"))) {
        if (!kw.isEmpty() && !folded(m.at(1).toString()).contains(kw))
            continue;
        // The member's id is that of the caller's latest visit with the member, the one the
        // member's page and set-geo-location know; a member never visited has none.
        // Field 8 is the last appointment's day and field 9 the last call's, as the app shows them.
        QString id, lastAppointment, lastCall;
        QDate latest;
        for (const QVariantList &v : r.db->rows(QStringLiteral("SELECT id, month_offset, day, day_offset, call_days_before"
                                                               " FROM visits WHERE staff_sicil_no = ? AND member_sicil_no = ?"),
                                                {r.udid, m.at(0)})) {
            const QDate day = VisitActions::visitDay(v.at(1), v.at(2), v.at(3), today);
            if (latest.isValid() && day < latest)
                continue;
            latest = day;
            id = v.at(0).toString();
            lastAppointment = day.toString(QStringLiteral("yyyy-MM-dd"));
            lastCall = day.addDays(-v.at(4).toInt()).toString(QStringLiteral("yyyy-MM-dd"));
        }
        out.append({id, m.at(0).toString(), m.at(1).toString(), m.at(2).toString(), m.at(3).toString(),
                    QStringLiteral("İstanbul"), m.at(4).toString(), m.at(5).toString(), lastAppointment, lastCall,
                    m.at(6).toString(), m.at(7).toString()});
        // A search as short as "a" would otherwise send the whole register.
        if (out.size() >= 200)
            break;
    }
    return VisitActions::rowsAnswer(out);
}

// "yyyy-MM-dd HH:mm:ss", or nothing.
std::pair<QDate, QString> readWhen(const QString &text)
{
    static const QRegularExpression when(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}) (\\d{2}:\\d{2}:\\d{2})$"));
    const auto m = when.match(text);
    if (!m.hasMatch())
        return {};
    const QDate day = QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(m.captured(2), QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid())
        return {};
    return {day, m.captured(2)};
}

QString addAppointment(const ActionRequest &r)
{
    if (!r.signedIn())
        return kFail;
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QString visitor = r.value(QStringLiteral("visitor"));
    const QString status = r.value(QStringLiteral("status"));
    const auto [day, time] = readWhen(r.value(QStringLiteral("appointment-date")));
    const auto [callDay, callTime] = readWhen(r.value(QStringLiteral("call-date")));
    if (!day.isValid() || !callDay.isValid() || (status != QLatin1String("0") && status != QLatin1String("1") &&
                                                 status != QLatin1String("2")))
        return kFail;
    // The visitor is one of the caller's own office, and the member is on file.
    const auto caller = r.db->row(QStringLiteral("SELECT temsilcilik, zone FROM staff WHERE sicil_no = ?"), {r.udid});
    const auto goer = r.db->row(QStringLiteral("SELECT sicil_no FROM staff WHERE CAST(id AS TEXT) = ? AND temsilcilik = ?"
                                               " AND zone = ?"),
                                {visitor, caller ? caller->at(0) : QVariant(), caller ? caller->at(1) : QVariant()});
    if (!caller || !goer || !r.db->row(QStringLiteral("SELECT sicil_no FROM members WHERE sicil_no = ?"), {regId}))
        return kFail;
    // The member's details as corrected in the app.
    r.db->exec(QStringLiteral("UPDATE members SET tel = ?, adress = ?, firma = ?, ilce = ? WHERE sicil_no = ?"),
               {r.value(QStringLiteral("phone")), r.value(QStringLiteral("address")), r.value(QStringLiteral("company")),
                r.value(QStringLiteral("county")), regId});
    const bool ok = r.db->exec(QStringLiteral("INSERT INTO visits (staff_sicil_no, member_sicil_no, month_offset, day, time,"
                                              " durum, call_days_before) VALUES (?,?,?,?,?,?,?)"),
                               {goer->at(0), regId, monthOffset(day, QDate::currentDate()), day.day(), time, status,
                                std::max<qint64>(0, callDay.daysTo(day))});
    if (ok) {
        const auto id = r.db->row(QStringLiteral("SELECT last_insert_rowid()"));
        if (id)
            r.db->exec(QStringLiteral("INSERT OR REPLACE INTO appointment_days (visit_id, day) VALUES (?,?)"),
                       {id->at(0), day.toString(QStringLiteral("yyyy-MM-dd"))});
    }
    return ok ? kOk : kFail;
}

} // namespace

bool AppointmentActions::install(StandInService &service)
{
    if (!service.database().install(QStringLiteral("appointments"), kSchema, seed))
        return false;
    reanchor(service.database());
    const QString ep = StandInService::SERVICE_ENDPOINT;
    service.registerAction(ep, QStringLiteral("get-persons"), getPersons);
    service.registerAction(ep, QStringLiteral("add-appointment"), addAppointment);
    return true;
}
