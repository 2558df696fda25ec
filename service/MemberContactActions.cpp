/*
 * Looks up a member's mobile number for staff who have a visit with that member, and builds the
 * HTML page of a visit form. The number comes from a small table that install creates and seeds
 * before it registers the action. The page takes a separate path: its caller passes the database,
 * salt, visit id and token directly and learns of a refusal through a flag.
 */
#include "MemberContactActions.h"

#include "StandInService.h"

#include <QCryptographicHash>

namespace {

const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS member_gsm (sicil_no TEXT PRIMARY KEY, gsm TEXT NOT NULL)"),
};

void seed(ServiceDatabase &db)
{
    // The other members have no mobile number on file: the app dials the listed phone.
    const std::pair<const char *, const char *> rows[] = {{"52001", "05321234567"}, {"52003", "05429876543"},
                                                          {"52007", "05051112233"}};
    for (const auto &[sicilNo, gsm] : rows)
        db.exec(QStringLiteral("INSERT INTO member_gsm (sicil_no, gsm) VALUES (?,?)"),
                {QString::fromLatin1(sicilNo), QString::fromLatin1(gsm)});
}

QString getGsm(const ActionRequest &r)
{
    const QString regId = r.value(QStringLiteral("reg-id"));
    if (!r.signedIn())
        return QStringLiteral("r=x");
    // Only a member of one of the caller's own visits.
    if (!r.db->row(QStringLiteral("SELECT id FROM visits WHERE member_sicil_no = ? AND staff_sicil_no = ?"), {regId, r.udid}))
        return QStringLiteral("r=x");
    // A member without a stored number gives an empty text, not "r=x", so the two outcomes can be
    // told apart.
    const auto row = r.db->row(QStringLiteral("SELECT gsm FROM member_gsm WHERE sicil_no = ?"), {regId});
    return row ? row->at(0).toString() : QString();
}

} // namespace

bool MemberContactActions::install(StandInService &service)
{
    if (!service.database().install(QStringLiteral("member contacts"), kSchema, seed))
        return false;
    service.registerAction(StandInService::SERVICE_ENDPOINT, QStringLiteral("get-gsm"), getGsm);
    return true;
}

QByteArray MemberContactActions::visitFormPage(ServiceDatabase &db, const QString &salt, const QString &id,
                                               const QString &token, bool *refused)
{
    // The signature is the lower-case hex MD5 of the salt followed directly by the id, so the
    // token must use lower case too.
    const QByteArray expected = QCryptographicHash::hash((salt + id).toUtf8(), QCryptographicHash::Md5).toHex();
    const auto row = db.row(QStringLiteral("SELECT m.name, m.firma, m.adress, m.ilce FROM visits v JOIN members m"
                                           " ON m.sicil_no = v.member_sicil_no WHERE CAST(v.id AS TEXT) = ?"),
                            {id});
    *refused = salt.isEmpty() || token.toLatin1() != expected || !row;
    // The flag must point to a bool, as it is written on each call. Returning here also guards the
    // field lambda, which dereferences the row.
    if (*refused)
        return {};
    auto field = [&](int i) { return row->at(i).toString().toHtmlEscaped(); };
    // The four values go in through one arg call, so a "%2" inside a member's name is not replaced
    // in turn.
    const QString body = QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>Ziyaret Formu</title>"
                                        "</head><body><h1>%1</h1><p>%2</p><p>%3 %4</p></body></html>")
                             .arg(field(0), field(1), field(2), field(3));
    return body.toUtf8();
}
