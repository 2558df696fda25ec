#include "Randevu_db.h"

#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "settings/App.h"
#include "utils/ServiceAnswer.h"

#include <QDebug>

void Randevu_db::randevuyaGidilecekKisiListesi()
{
    if (!user_ar.isEmpty())
        return;
    // A failure leaves the list empty; the person picker asks again.
    loadUsers({});
}

void Randevu_db::loadUsers(std::function<void(Outcome)> done)
{
    const quint64 session = User_db::SESSION;
    auto *php = new PhpData;
    QObject::connect(php, &PhpData::dataLoaded, php, [session, done](const DataReturnEvent &e) {
        if (!User_db::sameSession(session))
            return;
        const QList<User> read = parseUsers(e.item);
        // A refusal or an empty answer keeps whom an earlier answer offered.
        if (!read.isEmpty())
            user_ar = read;
        if (done)
            done(read.isEmpty() ? Outcome::Refused : Outcome::Loaded);
    });
    QObject::connect(php, &PhpData::dataError, php, [session, done](const DataReturnEvent &) {
        qDebug() << "get-resp-list failed";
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

QList<Randevu_db::Record> Randevu_db::parsePersons(const QString &answer)
{
    QList<Record> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 12)) {
        // An empty piece ("||") is nobody.
        if (f.join(QString()).isEmpty())
            continue;
        const auto coordinate = [](const QString &text) { return text.isEmpty() ? QStringLiteral("0") : text; };
        out.append({f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7), f.at(8), f.at(9),
                    coordinate(f.at(10)), coordinate(f.at(11)), QString(), QString()});
    }
    return out;
}

void Randevu_db::forgetSession()
{
    list_ar.clear();
    list_selected = -1;
    search.clear();
    search_ar.clear();
    user_ar.clear();
}

void Randevu_db::reset()
{
    forgetSession();
}
