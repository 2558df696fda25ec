#include "ElectionAnswers.h"

#include "data/SecimStatus.h"
#include "utils/SearchFold.h"
#include "utils/ServiceAnswer.h"

#include <algorithm>
#include <optional>

namespace {

// Names in the order of their folded letters, code by code; equal names keep the answer's order.
template <class Record>
void sortByName(QList<Record> &records)
{
    std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) {
        return SearchFold::fold(a.name) < SearchFold::fold(b.name);
    });
}

} // namespace

namespace ElectionAnswers {

QList<User_db::EventRecord> events(const QString &answer)
{
    QList<User_db::EventRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 6)) {
        QString label = f.at(1);
        if (!f.at(4).isEmpty()) {
            const QStringList when = f.at(4).split(QLatin1Char(' '));
            QStringList day = when.value(0).split(QLatin1Char('-'));
            std::reverse(day.begin(), day.end());
            label += QLatin1Char('\n') + day.join(QLatin1Char('-')) + QLatin1Char(' ') + when.value(1);
        }
        if (!f.at(5).isEmpty())
            label += QLatin1Char('\n') + f.at(5);
        out.append({f.at(0), QStringLiteral("\n") + label + QStringLiteral("\n "), f.at(2), f.at(3)});
    }
    return out;
}

QList<User_db::SecimUserRecord> callers(const QString &answer, const QString &ownSicilNo)
{
    QList<User_db::SecimUserRecord> others;
    std::optional<User_db::SecimUserRecord> own;
    for (const QStringList &f : ServiceAnswer::rows(answer, 5)) {
        const User_db::SecimUserRecord r{f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)};
        if (!ownSicilNo.isEmpty() && r.sicil_no == ownSicilNo)
            own = r;
        else
            others.append(r);
    }
    sortByName(others);
    if (own)
        others.prepend(*own);
    return others;
}

QList<User_db::SecimContactRecord> contacts(const QString &answer)
{
    QList<User_db::SecimContactRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 6))
        out.append({f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), SecimStatus::getStatus(f.at(4)), f.at(5)});
    sortByName(out);
    return out;
}

QList<User_db::SandikUserRecord> ballotBoxMatches(const QString &answer)
{
    QList<User_db::SandikUserRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 6)) {
        // An empty piece ("|" alone) is no member.
        if (f.join(QString()).isEmpty())
            continue;
        out.append({f.at(0), f.at(1), f.at(2), f.at(3).isEmpty() ? QStringLiteral("-") : f.at(3), f.at(4), f.at(5)});
    }
    return out;
}

bool ballotBoxIsGreen(const QString &answer)
{
    return answer.contains(QStringLiteral("kullanacaksınız"), Qt::CaseSensitive);
}

QList<User_db::ReferansRecord> references(const QString &answer)
{
    QList<User_db::ReferansRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 3)) {
        // An empty piece ("|" alone) is no reference.
        if (f.join(QString()).isEmpty())
            continue;
        out.append({f.at(0), f.at(1), f.at(2)});
    }
    return out;
}

ElectionInfo electionInfo(const QString &answer)
{
    ElectionInfo info;
    const qsizetype bar = answer.indexOf(QLatin1Char('|'));
    const QString interaction = bar < 0 ? answer : answer.left(bar);
    const QString card = bar < 0 ? QString() : answer.mid(bar + 1);
    if (!interaction.isEmpty()) {
        info.interaction = interaction.split(QLatin1Char('~'));
        while (info.interaction.size() > 1 && info.interaction.size() < INTERACTION_FIELDS)
            info.interaction.append(QString());
    }
    // A card cut short by a further "|" keeps its first part.
    info.card = card.section(QLatin1Char('|'), 0, 0).split(QLatin1Char('~'));
    while (info.card.size() < CARD_FIELDS)
        info.card.append(QString());
    return info;
}

} // namespace ElectionAnswers
