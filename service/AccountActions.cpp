#include "AccountActions.h"

#include "StandInService.h"

#include <QRegularExpression>

namespace {

// One row of kStaff, which is filled by position: a member added or moved here needs the same
// change in each row, or the texts after it land in the wrong column.
struct DemoStaff {
    // The user id, which login sends first and get-account, the field updates and update-info
    // expect back. It is not the registration number.
    int id;
    const char *username;
    const char *password; // made up; listed in the README
    const char *name;
    // The registration number: callers are matched on it, and the other tables refer to staff by
    // it.
    const char *sicilNo;
    const char *temsilcilik;
    const char *zone;
    const char *ipNo;
    // Passed on by getIp as one text, with no meaning given to single characters here.
    const char *flags;
    const char *refNo;
    const char *zimmetNo;
    const char *sandik; // sixth get-ip field; nullptr: the answer has five fields
    const char *email;
    const char *phone;
    const char *hireDate;
    const char *gorev;
    const char *birim;
    const char *sube;
};

// Every tile and election mode on; a supervisor; ballot-box only; an account signed out by
// IP "0"; an ordinary account with some tiles and election mode "2".
const DemoStaff kStaff[] = {
    {101, "demo", "Deneme123", "Ayşe Yılmaz", "10101", "3", "34", "10.0.0.21", "111111111111111", "0", "0", nullptr,
     "ayse.yilmaz@example.org", "05321112233", "2015-03-02", "Uzman", "Üye İlişkileri", "İstanbul Şubesi"},
    {102, "sef", "Sef12345", "Mehmet Demir", "10102", "3", "34", "10.0.0.22", "111111111111111", "1", "1", nullptr,
     "mehmet.demir@example.org", "05324445566", "2009-09-14", "Şube Müdürü", "Yönetim", "İstanbul Şubesi"},
    {103, "sandik", "Sandik123", "Zeynep Kaya", "10103", "5", "06", "10.0.0.23", "000000000000010", "0", "0", "5",
     "zeynep.kaya@example.org", "05327778899", "2021-01-11", "Görevli", "Seçim Kurulu", "Ankara Temsilciliği"},
    {104, "ipsiz", "Ipsiz123", "Can Öztürk", "10104", "3", "34", "0", "111111111111111", "0", "0", nullptr,
     "can.ozturk@example.org", "05320001122", "2019-06-03", "Teknisyen", "Teknik Hizmetler", "İstanbul Şubesi"},
    {105, "personel", "Personel123", "Elif Şahin", "10105", "4", "35", "", "001110011010200", "0", "0", "0",
     "elif.sahin@example.org", "05323334455", "2018-11-19", "Uzman Yardımcısı", "Eğitim", "İzmir Temsilciliği"},
};

// IF NOT EXISTS leaves a table that is already there as it is, so a column added to this text
// doesn't reach an existing database. The tables share sicil_no without a foreign key. In staff,
// sandik is the one text column that may be NULL, and getIp relies on that to choose between five
// and six fields.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS staff ("
                   " id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE,"
                   " pw_salt TEXT NOT NULL, pw_hash TEXT NOT NULL,"
                   " name TEXT NOT NULL, sicil_no TEXT NOT NULL UNIQUE,"
                   " temsilcilik TEXT NOT NULL DEFAULT '', zone TEXT NOT NULL DEFAULT '',"
                   " ip_no TEXT NOT NULL DEFAULT '', flags TEXT NOT NULL DEFAULT '',"
                   " ref_no TEXT NOT NULL DEFAULT '0', zimmet_no TEXT NOT NULL DEFAULT '0', sandik TEXT,"
                   " email TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '',"
                   " hire_date TEXT NOT NULL DEFAULT '', gorev TEXT NOT NULL DEFAULT '',"
                   " birim TEXT NOT NULL DEFAULT '', sube TEXT NOT NULL DEFAULT '',"
                   " push_token TEXT NOT NULL DEFAULT '', latitude TEXT NOT NULL DEFAULT '',"
                   " longitude TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS ip_registrations (id INTEGER PRIMARY KEY, sicil_no TEXT NOT NULL,"
                   " ip TEXT NOT NULL, registered_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY, sicil_no TEXT NOT NULL,"
                   " tarih TEXT NOT NULL, msg TEXT NOT NULL)"),
    // st "1": excuses given, st "2": open attendance warnings.
    QStringLiteral("CREATE TABLE IF NOT EXISTS pdks_excuses (id INTEGER PRIMARY KEY, sicil_no TEXT NOT NULL,"
                   " st TEXT NOT NULL, tarih TEXT NOT NULL, title TEXT NOT NULL, detail TEXT NOT NULL,"
                   " status TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS registrations (id INTEGER PRIMARY KEY, email TEXT NOT NULL,"
                   " pw_salt TEXT NOT NULL, pw_hash TEXT NOT NULL,"
                   " created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
};

// The literals hold Turkish letters, so they are read as UTF-8.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Fills the tables with the demo data. The staff rows carry fixed ids and unique names, so a
// second run over the same rows would break those constraints.
void seed(ServiceDatabase &db)
{
    for (const DemoStaff &d : kStaff) {
        // Only the salt and the hash reach the table; login checks a password against this pair.
        const auto pw = ServiceDatabase::hashPassword(s(d.password));
        // Values are bound by position, so the column list and the value list must keep the same
        // order. A nullptr sandik goes in as a typed null, not as empty text, because getIp tells
        // the two apart. push_token, latitude and longitude aren't named and start as empty text.
        db.exec(QStringLiteral("INSERT INTO staff (id, username, pw_salt, pw_hash, name, sicil_no, temsilcilik, zone,"
                               " ip_no, flags, ref_no, zimmet_no, sandik, email, phone, hire_date, gorev, birim, sube)"
                               " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {d.id, s(d.username), pw.salt, pw.hash, s(d.name), s(d.sicilNo), s(d.temsilcilik), s(d.zone),
                 s(d.ipNo), s(d.flags), s(d.refNo), s(d.zimmetNo),
                 d.sandik ? QVariant(s(d.sandik)) : QVariant(QMetaType(QMetaType::QString)), s(d.email), s(d.phone),
                 s(d.hireDate), s(d.gorev), s(d.birim), s(d.sube)});
    }
    // A notice belongs to one registration number, so a message for three people is three rows.
    const struct {
        const char *sicilNo, *tarih, *msg;
    } notes[] = {
        {"10101", "2024-05-02 08:15:00", "Mesai saatleri 6 Mayıs'tan itibaren 08:30-17:30 olarak uygulanacaktır."},
        {"10101", "2024-05-10 14:00:00", "Yeni eğitim takvimi yayınlandı, bkz https://www.example.com/egitim-takvimi ayrıntılar sayfadadır."},
        {"10101", "2024-05-14 09:30:00", "Genel kurul toplantısı 28 Mayıs'ta şube binasında yapılacaktır."},
        {"10102", "2024-05-12 10:00:00", "Seçim çalışması haftalık değerlendirme toplantısı Cuma 15:00'te."},
        {"10102", "2024-05-14 09:30:00", "Genel kurul toplantısı 28 Mayıs'ta şube binasında yapılacaktır."},
        {"10105", "2024-05-14 09:30:00", "Genel kurul toplantısı 28 Mayıs'ta şube binasında yapılacaktır."},
    };
    for (const auto &n : notes)
        db.exec(QStringLiteral("INSERT INTO notifications (sicil_no, tarih, msg) VALUES (?,?,?)"),
                {s(n.sicilNo), s(n.tarih), s(n.msg)});
    // st decides which list of pdksGetExcuse shows the row. status is filled only for st "1",
    // since the answer for st "2" doesn't carry it.
    const struct {
        const char *sicilNo, *st, *tarih, *title, *detail, *status;
    } pdks[] = {
        {"10101", "2", "2024-05-13", "Geç Giriş", "13.05.2024 Pazartesi - Giriş 09:47", ""},
        {"10101", "2", "2024-05-15", "Eksik Çıkış", "15.05.2024 Çarşamba - Çıkış kaydı yok", ""},
        {"10101", "1", "2024-05-06", "Hastane", "06.05.2024 - Onaylandı", "1"},
        {"10102", "2", "2024-05-14", "Geç Giriş", "14.05.2024 Salı - Giriş 10:05", ""},
        {"10102", "1", "2024-04-22", "Resmi Görev", "22.04.2024 - Onay bekliyor", "0"},
    };
    for (const auto &p : pdks)
        db.exec(QStringLiteral("INSERT INTO pdks_excuses (sicil_no, st, tarih, title, detail, status) VALUES (?,?,?,?,?,?)"),
                {s(p.sicilNo), s(p.st), s(p.tarih), s(p.title), s(p.detail), s(p.status)});
}

const QString kOk = QStringLiteral("r=s");
// One answer for all refusals, with no reason given.
const QString kFail = QStringLiteral("r=x");

// Records are addressed by the caller's own registration number (or user id): the service
// never acts on another staff member's account.
bool callerOwnsUserId(const ActionRequest &r, const QString &userId)
{
    // Both values must meet in one staff row: user id "101" with registration number "10102" finds
    // nothing. The id is compared as text, so "0101" doesn't match 101.
    return !userId.isEmpty() &&
           r.db->row(QStringLiteral("SELECT id FROM staff WHERE CAST(id AS TEXT) = ? AND sicil_no = ?"), {userId, r.udid});
}

// Turns rows into the list form, with the fields in the order of the SELECT: (1, a) and (2, b)
// become "1~a|2~b|". The last row ends with "|" too, no rows give an empty text, and a NULL
// becomes an empty field. Values aren't escaped.
QString rowsAnswer(const QList<QVariantList> &rows)
{
    QString out;
    for (const auto &row : rows) {
        QStringList fields;
        for (const QVariant &v : row)
            fields.append(v.toString());
        out += fields.join(QLatin1Char('~')) + QLatin1Char('|');
    }
    return out;
}

// The one handler here that looks an account up by username. Demo's answer is "r=101~Ayşe
// Yılmaz~10101~3~34".
QString login(const ActionRequest &r)
{
    const auto row = r.db->row(QStringLiteral("SELECT id, name, sicil_no, temsilcilik, zone, pw_salt, pw_hash FROM staff"
                                              " WHERE username = ?"),
                               {r.value(QStringLiteral("usr"))});
    // Columns 5 and 6 are the salt and the hash; they serve this check and stay out of the answer.
    // An unknown name and a wrong password get the same reply. The row is tested first, as at()
    // needs one.
    if (!row || !ServiceDatabase::checkPassword(r.value(QStringLiteral("pwd")), row->at(5).toString(), row->at(6).toString()))
        return kFail;
    // One arg call with all five values fills the places in a single pass, so a "%2" inside a name
    // would stay as it is.
    return QStringLiteral("r=%1~%2~%3~%4~%5")
        .arg(row->at(0).toString(), row->at(1).toString(), row->at(2).toString(), row->at(3).toString(),
             row->at(4).toString());
}

QString getIp(const ActionRequest &r)
{
    const QString id = r.value(QStringLiteral("id"));
    // The id here is the registration number. Another person's number leaves the row empty without
    // a query and so gets the same answer as an unknown account.
    const auto row = r.isCaller(id) ? r.db->row(QStringLiteral("SELECT ip_no, flags, ref_no, zimmet_no, zone, sandik"
                                                               " FROM staff WHERE sicil_no = ?"),
                                                {id})
                                     : std::nullopt;
    if (!row)
        return QStringLiteral("0~~0~0"); // unknown account: the app signs out
    QString answer = QStringList{row->at(0).toString(), row->at(1).toString(), row->at(2).toString(),
                                 row->at(3).toString(), row->at(4).toString()}
                         .join(QLatin1Char('~'));
    if (!row->at(5).isNull())
        answer += QLatin1Char('~') + row->at(5).toString();
    return answer;
}

QString updateToken(const ActionRequest &r)
{
    const QString id = r.value(QStringLiteral("id"));
    if (!r.isCaller(id))
        return kFail;
    // One token per staff member: a new one replaces the last.
    r.db->exec(QStringLiteral("UPDATE staff SET push_token = ? WHERE sicil_no = ?"), {r.value(QStringLiteral("token")), id});
    return kOk;
}

QString updateInfo(const ActionRequest &r)
{
    // This id is the user id, unlike the one in updateToken, hence the other ownership check.
    const QString id = r.value(QStringLiteral("id"));
    if (!callerOwnsUserId(r, id))
        return kFail;
    r.db->exec(QStringLiteral("UPDATE staff SET latitude = ?, longitude = ? WHERE CAST(id AS TEXT) = ?"),
               {r.value(QStringLiteral("lat")), r.value(QStringLiteral("long")), id});
    return kOk;
}

// A caller who isn't the owner, an st other than "1" or "2" and a list without rows all give an
// empty text, not kFail.
QString pdksGetExcuse(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QString st = r.value(QStringLiteral("st"));
    if (!r.isCaller(regId))
        return QString();
    // The second line comes before the title here, and after it for st "1"; the order of the
    // SELECT is the order of the answer. Dates are stored year first, so sorting them as text
    // sorts them by day, and the id settles equal dates.
    if (st == QLatin1String("2")) // warning id, second line, title
        return rowsAnswer(r.db->rows(QStringLiteral("SELECT id, detail, title FROM pdks_excuses"
                                                    " WHERE sicil_no = ? AND st = '2' ORDER BY tarih DESC, id DESC"),
                                     {regId}));
    if (st == QLatin1String("1")) // id, date, status, title, second line
        return rowsAnswer(r.db->rows(QStringLiteral("SELECT id, tarih, status, title, detail FROM pdks_excuses"
                                                    " WHERE sicil_no = ? AND st = '1' ORDER BY tarih DESC, id DESC"),
                                     {regId}));
    return QString();
}

QString getAccount(const ActionRequest &r)
{
    const QString id = r.value(QStringLiteral("usr-id"));
    if (!callerOwnsUserId(r, id))
        return kFail;
    const auto row = r.db->row(QStringLiteral("SELECT email, phone, hire_date, gorev, birim, sube FROM staff"
                                              " WHERE CAST(id AS TEXT) = ?"),
                               {id});
    // This is a single record, not a list, so the closing "|" that rowsAnswer adds is cut off
    // again.
    return row ? rowsAnswer({*row}).chopped(1) : kFail;
}

// Shared by the phone and mail updates: key is the name of the request value, column the staff
// column it goes to.
QString updateField(const ActionRequest &r, const QString &key, const QString &column)
{
    const QString id = r.value(QStringLiteral("usr-id"));
    const QString value = r.value(key);
    // A separator in a stored value would break the fields of later answers.
    if (!callerOwnsUserId(r, id) || value.isEmpty() || value.contains(QLatin1Char('~')) || value.contains(QLatin1Char('|')))
        return kFail;
    // A column name can't be bound as a parameter, so it is put into the SQL text. It must stay a
    // constant from install and never come from a request; the value and the id are bound.
    r.db->exec(QStringLiteral("UPDATE staff SET %1 = ? WHERE CAST(id AS TEXT) = ?").arg(column), {value, id});
    return kOk;
}

QString changePassword(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QString pwd = r.value(QStringLiteral("pwd"));
    // At least six characters here, while registerAccount takes four.
    if (!r.isCaller(regId) || pwd.size() < 6)
        return kFail;
    const auto hash = ServiceDatabase::hashPassword(pwd);
    // Salt and hash change in one statement, since a new hash with the old salt would match no
    // password.
    r.db->exec(QStringLiteral("UPDATE staff SET pw_salt = ?, pw_hash = ? WHERE sicil_no = ?"), {hash.salt, hash.hash, regId});
    return kOk;
}

QString setIp(const ActionRequest &r)
{
    static const QRegularExpression ipText(QStringLiteral("^[0-9.]{2,20}$"));
    const QString regId = r.value(QStringLiteral("reg-id"));
    const QString ip = r.value(QStringLiteral("ip"));
    if (!r.isCaller(regId) || !ipText.match(ip).hasMatch())
        return kFail;
    // This table gains a row for each change and keeps the earlier addresses; ip_no holds just the
    // latest, which getIp sends.
    r.db->exec(QStringLiteral("INSERT INTO ip_registrations (sicil_no, ip) VALUES (?, ?)"), {regId, ip});
    r.db->exec(QStringLiteral("UPDATE staff SET ip_no = ? WHERE sicil_no = ?"), {ip, regId});
    return kOk;
}

QString notification(const ActionRequest &r)
{
    const QString id = r.value(QStringLiteral("id"));
    if (!r.isCaller(id))
        return QString();
    // Newest first, and for equal times the higher id first. The id is the last field here,
    // whereas the excuse lists start with it.
    return rowsAnswer(r.db->rows(QStringLiteral("SELECT tarih, msg, id FROM notifications WHERE sicil_no = ?"
                                                " ORDER BY tarih DESC, id DESC"),
                                 {id}));
}

// Needs no caller check, as the person has no account yet. The entry goes into registrations only;
// login reads staff, so registering alone doesn't let anyone sign in.
QString registerAccount(const ActionRequest &r)
{
    // "posta" carries the password and "pwd" its repetition.
    const QString email = r.value(QStringLiteral("usr"));
    const QString password = r.value(QStringLiteral("posta"));
    // Compared as typed, before hashing: a repetition that differs in one letter is refused and
    // nothing is stored.
    if (password.size() < 4 || password != r.value(QStringLiteral("pwd")))
        return kFail;
    const auto hash = ServiceDatabase::hashPassword(password);
    r.db->exec(QStringLiteral("INSERT INTO registrations (email, pw_salt, pw_hash) VALUES (?, ?, ?)"),
               {email, hash.salt, hash.hash});
    return kOk;
}

} // namespace

// Returns false when the tables can't be set up, and then no action is registered, so the handlers
// don't run without their tables.
bool AccountActions::install(StandInService &service)
{
    if (!service.database().install(QStringLiteral("account"), kSchema, seed))
        return false;
    const QString ep = StandInService::SERVICE_ENDPOINT;
    // The names are what requests carry, so changing one here cuts off the callers that use it.
    service.registerAction(ep, QStringLiteral("login"), login);
    service.registerAction(ep, QStringLiteral("get-ip"), getIp);
    service.registerAction(ep, QStringLiteral("update-token"), updateToken);
    service.registerAction(ep, QStringLiteral("update-info"), updateInfo);
    service.registerAction(ep, QStringLiteral("pdks-getexcuse"), pdksGetExcuse);
    service.registerAction(ep, QStringLiteral("get-account"), getAccount);
    // The lambda fixes key and column, giving updateField the one-argument form that the other
    // handlers have.
    service.registerAction(ep, QStringLiteral("get-phone-update"),
                           [](const ActionRequest &r) { return updateField(r, QStringLiteral("phone"), QStringLiteral("phone")); });
    // Here the two names differ: the request value is "mail", the column is "email".
    service.registerAction(ep, QStringLiteral("get-mail-update"),
                           [](const ActionRequest &r) { return updateField(r, QStringLiteral("mail"), QStringLiteral("email")); });
    service.registerAction(ep, QStringLiteral("ch-pwd"), changePassword);
    service.registerAction(ep, QStringLiteral("set-ip"), setIp);
    service.registerAction(ep, QStringLiteral("notification"), notification);
    service.registerAction(ep, QStringLiteral("register"), registerAccount);
    return true;
}
