/*
 * Loads the people who can be given an appointment and reads the member lists of the appointment
 * screens. The user request remembers the session it began in, parses its answer and puts the
 * result into the shared user list before it calls back. The person parser only returns its
 * records and leaves the shared lists alone. Forgetting the session empties those lists together
 * with the selection and the search.
 */
#include "Randevu_db.h"

#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "settings/App.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <QDebug>

void Randevu_db::randevuyaGidilecekKisiListesi()
{
    // Asks only while nobody is loaded, so repeated calls after a success send nothing.
    if (!user_ar.isEmpty())
        return;
    // A failure leaves the list empty; the person picker asks again.
    loadUsers({});
}

void Randevu_db::loadUsers(std::function<void(Outcome)> done)
{
    // Taken when the request starts and compared when it ends: an answer that arrives in another
    // session is dropped, and done is then not called.
    const quint64 session = User_db::SESSION;
    auto *php = new PhpData;
    QObject::connect(php, &PhpData::dataLoaded, php, [session, done](const DataReturnEvent &e) {
        if (!User_db::sameSession(session))
            return;
        const QList<User> read = parseUsers(e.item);
        // A refusal or an empty answer keeps whom an earlier answer offered.
        if (!read.isEmpty())
            user_ar = read;
        // done may be an empty function, as in the call above. Refused is reported even when
        // user_ar still holds people from an earlier answer.
        if (done)
            done(read.isEmpty() ? Outcome::Refused : Outcome::Loaded);
    });
    QObject::connect(php, &PhpData::dataError, php, [session, done](const DataReturnEvent &) {
        qDebug() << "get-resp-list failed";
        // user_ar is left as it was, so people loaded before can still be offered.
        if (User_db::sameSession(session) && done)
            done(Outcome::Failed);
    });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-resp-list")},
                                {QStringLiteral("zone"), User_db::ZONE},
                                {QStringLiteral("agent"), User_db::TEMSILCILIK}});
}

QList<Randevu_db::User> Randevu_db::parseUsers(const QString &answer)
{
    QList<User> out;
    for (const QStringList &row : ServiceAnswer::rows(answer, 2)) {
        // An empty piece ("||") is nobody.
        if (row.size() == 2 && row.at(0).isEmpty() && row.at(1).isEmpty())
            continue;
        out.append({row.at(0), row.at(1)});
    }
    return out;
}

namespace {

// Expects twelve fields. Only the member's id in field 1 must be there as an id; the visit id,
// both dates and both coordinates may be empty.
bool personRowReads(const QStringList &f)
{
    using namespace AnswerFields;
    // An empty piece ("||") is nobody, and is not counted as a row that failed to read.
    if (f.join(QString()).isEmpty())
        return true;
    const auto dateOrNone = [](QStringView s) { return s.isEmpty() || isDateOrDateTime(s, true); };
    const auto coordinateOrNone = [](QStringView s) { return s.isEmpty() || isCoordinate(s); };
    // These are the free text fields; one that does not read rejects the whole row.
    for (int i : {2, 3, 4, 5, 6, 7}) {
        if (!isText(f.at(i)))
            return false;
    }
    // A member never visited has no visit id.
    return (f.at(0).isEmpty() || isId(f.at(0))) && isId(f.at(1)) && dateOrNone(f.at(8)) && dateOrNone(f.at(9)) && coordinateOrNone(f.at(10)) &&
           coordinateOrNone(f.at(11));
}

} // namespace

std::optional<QList<Randevu_db::Record>> Randevu_db::parsePersons(const QString &answer)
{
    const ServiceAnswer::ListRead read = ServiceAnswer::readRows(answer, 12, personRowReads, QStringLiteral("get-persons"));
    // None tells the caller that the load failed, as opposed to an empty list, which means that
    // there are no members.
    if (read.failed())
        return std::nullopt;
    QList<Record> out;
    for (const QStringList &f : read.rows) {
        // Empty pieces passed the row check so as not to count as unreadable, so they have to be
        // left out here.
        if (f.join(QString()).isEmpty())
            continue;
        // An empty coordinate becomes "0", which Profile_db takes as no coordinates.
        const auto coordinate = [](const QString &text) { return text.isEmpty() ? QStringLiteral("0") : text; };
        // The values are given by position, so their order must match the fields of Record; the
        // last two start empty.
        out.append({f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7), f.at(8), f.at(9),
                    coordinate(f.at(10)), coordinate(f.at(11)), QString(), QString()});
    }
    return out;
}

void Randevu_db::forgetSession()
{
    list_ar.clear();
    // The selection goes with the list, or it would point at a row that is gone.
    list_selected = -1;
    search.clear();
    search_ar.clear();
    user_ar.clear();
}

void Randevu_db::reset()
{
    forgetSession();
}
