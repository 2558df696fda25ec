/*
 * Turns the text answers of the election screens into typed records and changes no shared state.
 * The events, callers, matches and references go through ServiceAnswer::readRecords, which is
 * given the field count, a row check, a function that builds the record and the test for empty
 * pieces. The contacts and the interaction card are split by hand here, with "|" ending a row or
 * part and "~" parting its fields. Callers and contacts are then put in name order by the same
 * sorting helper. Where a reader returns an optional, none means that the answer did not read,
 * while an empty list is a valid result.
 */
#include "ElectionAnswers.h"

#include "data/SecimStatus.h"
#include "utils/AnswerFields.h"
#include "utils/SearchFold.h"
#include "utils/AnswerRecords.h"

#include <QDebug>
#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace AnswerFields;

// Names in the order of their folded letters, code by code; equal names keep the answer's order.
// Each name is folded once.
template <class Record>
QList<Record> sortedByName(QList<Record> records)
{
    // Pairs of folded name and original position are sorted instead of the records, so whole
    // records are not swapped about while sorting.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(size_t(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i)
        keys.emplace_back(SearchFold::fold(records.at(i).name), i);
    // Only the folded names are compared; stable_sort then leaves equal names in the order of
    // their positions.
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Record> out;
    out.reserve(records.size());
    // Each position occurs once in the keys, so no record is moved from twice. The list is a
    // by-value parameter, so a caller's own copy is not emptied.
    for (const auto &k : keys)
        out.append(std::move(records[k.second]));
    return out;
}

bool dateOrNone(QStringView s)
{
    return s.isEmpty() || isDateOrDateTime(s, true);
}

// Expects six fields, as at() does not check for missing ones in a release build. Fields 2, 3 and
// 4 may be empty, but must read once they are filled.
bool eventRowReads(const QStringList &f)
{
    return isId(f.at(0)) && isText(f.at(1)) && (f.at(2).isEmpty() || isId(f.at(2))) && (f.at(3).isEmpty() || isCode(f.at(3))) &&
           (f.at(4).isEmpty() || isDateTime(f.at(4))) && isText(f.at(5));
}

bool callerRowReads(const QStringList &f)
{
    // The three counts may be missing, which keeps a caller without numbers in the list.
    const auto countOrNone = [](QStringView s) { return s.isEmpty() || isCount(s); };
    return isId(f.at(0)) && isText(f.at(1)) && countOrNone(f.at(2)) && countOrNone(f.at(3)) && countOrNone(f.at(4));
}

// A contact status code; codes outside the status table read as "Bilinmiyor".
bool isContactStatus(QStringView s)
{
    return isCode(s);
}

// An empty piece ("|" alone) is nothing, and no row that failed to read.
bool emptyPiece(const QStringList &f)
{
    // A list without fields also counts as empty, since all_of is true for an empty range.
    return std::all_of(f.begin(), f.end(), [](const QString &s) { return s.isEmpty(); });
}

// The empty piece is tested first, so that the id check does not turn it into a row that failed to
// read.
bool matchRowReads(const QStringList &f)
{
    return emptyPiece(f) || (isId(f.at(0)) && isText(f.at(1)) && isText(f.at(2)) && isText(f.at(3)) &&
                             isText(f.at(4)) && isText(f.at(5)));
}

// Only the middle id may be missing in a filled row; the first id must read.
bool referenceRowReads(const QStringList &f)
{
    return emptyPiece(f) || (isId(f.at(0)) && (f.at(1).isEmpty() || isId(f.at(1))) && isText(f.at(2)));
}

} // namespace

namespace ElectionAnswers {

std::optional<QList<User_db::EventRecord>> events(const QString &answer)
{
    return ServiceAnswer::readRecords<User_db::EventRecord>(answer, 6, eventRowReads, u"eventlistdata", [](const QStringList &f) {
        QString label = f.at(1);
        if (!f.at(4).isEmpty()) {
            const QStringList when = f.at(4).split(QLatin1Char(' '));
            // Turns yyyy-mm-dd into dd-mm-yyyy by reversing its three parts. value() gives an
            // empty text for a part that is not there, where at() would go out of range.
            QStringList day = when.value(0).split(QLatin1Char('-'));
            std::reverse(day.begin(), day.end());
            label += QLatin1Char('\n') + day.join(QLatin1Char('-')) + QLatin1Char(' ') + when.value(1);
        }
        if (!f.at(5).isEmpty())
            label += QLatin1Char('\n') + f.at(5);
        // The label starts with a line break and ends with one followed by a space, so the name,
        // date and last text stand between an empty line and a blank one.
        return User_db::EventRecord{f.at(0), QStringLiteral("\n") + label + QStringLiteral("\n "), f.at(2), f.at(3)};
    }, emptyPiece);
}

std::optional<QList<User_db::SecimUserRecord>> callers(const QString &answer, const QString &ownSicilNo)
{
    const auto read = ServiceAnswer::readRecords<User_db::SecimUserRecord>(answer, 5, callerRowReads, u"get-ref-persons", [](const QStringList &f) {
        return User_db::SecimUserRecord{f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)};
    }, emptyPiece);
    if (!read)
        return std::nullopt;
    QList<User_db::SecimUserRecord> others;
    // The own row is held apart from the others until they are sorted. If the own number occurs in
    // several rows, the last of them is kept.
    std::optional<User_db::SecimUserRecord> own;
    for (const User_db::SecimUserRecord &r : *read) {
        // Without an own number no row is singled out, and the whole list is sorted by name.
        if (!ownSicilNo.isEmpty() && r.sicil_no == ownSicilNo)
            own = r;
        else
            others.append(r);
    }
    // Sorting comes before the prepend; the other way round the own row would be sorted in among
    // the rest.
    others = sortedByName(std::move(others));
    if (own)
        others.prepend(*own);
    return others;
}

std::optional<QList<User_db::SecimContactRecord>> contacts(const QString &answer)
{
    // Read as views: a list of a few thousand contacts makes no field list per row.
    QList<User_db::SecimContactRecord> out;
    // A refusal is an empty list and not a failed load.
    if (ServiceAnswer::isRefusal(answer))
        return out;
    const QStringView text(answer);
    // A whole answer ends with "|". In "5~A|6~B" the last bar is at 3 and "6~B" is left behind it,
    // so the answer counts as cut short. With no bar at all, end is -1 and the whole text is the
    // rest; an empty answer then passes and gives an empty list.
    const qsizetype end = text.lastIndexOf(QLatin1Char('|'));
    if (!text.mid(end + 1).trimmed().isEmpty()) {
        qDebug() << "get-reflist: the answer is cut short";
        return std::nullopt;
    }
    qsizetype skipped = 0;
    // There is at most one row per bar, so the list does not grow again while it is filled.
    out.reserve(text.count(QLatin1Char('|')));
    // While start is not past the last bar, indexOf finds one, so bar is not -1 and start moves on
    // in every round.
    for (qsizetype start = 0; start <= end;) {
        const qsizetype bar = text.indexOf(QLatin1Char('|'), start);
        const QStringView piece = text.mid(start, bar - start);
        start = bar + 1;
        // An empty piece ("|" alone) is nobody.
        if (piece.isEmpty())
            continue;
        // Fields past the sixth are not read; missing ones are empty.
        std::array<QStringView, 6> f;
        // For the piece "7~Ada~~x" the fields are "7", "Ada", "" and "x"; no tilde follows the
        // "x", so the loop ends and the last two views stay empty.
        for (qsizetype at = 0, n = 0; n < qsizetype(f.size()); ++n) {
            const qsizetype tilde = piece.indexOf(QLatin1Char('~'), at);
            f[size_t(n)] = piece.mid(at, (tilde < 0 ? piece.size() : tilde) - at);
            if (tilde < 0)
                break;
            at = tilde + 1;
        }
        if (!(isId(f[0]) && isText(f[1]) && isText(f[2]) && isText(f[3]) && (f[4].isEmpty() || isContactStatus(f[4])) &&
              dateOrNone(f[5]))) {
            ++skipped;
            continue;
        }
        // The views point into the answer, so the texts are copied here for records that outlive
        // it. The code is kept beside the status looked up from it.
        const QString code = f[4].toString();
        out.append({f[0].toString(), f[1].toString(), f[2].toString(), f[3].toString(), code, SecimStatus::getStatus(code),
                    f[5].toString()});
    }
    if (skipped > 0)
        qDebug() << "get-reflist:" << skipped << "rows skipped";
    // One readable row is enough for a list. Only when rows were there and none of them read is
    // the load a failure.
    if (out.isEmpty() && skipped > 0)
        return std::nullopt;
    return sortedByName(std::move(out));
}

std::optional<QList<User_db::SandikUserRecord>> ballotBoxMatches(const QString &answer)
{
    return ServiceAnswer::readRecords<User_db::SandikUserRecord>(answer, 6, matchRowReads, u"search-box", [](const QStringList &f) {
        return User_db::SandikUserRecord{f.at(0), f.at(1), f.at(2), f.at(3).isEmpty() ? QStringLiteral("-") : f.at(3),
                                         f.at(4), f.at(5)};
    }, emptyPiece);
}

bool ballotBoxIsGreen(const QString &answer)
{
    // A plain search for this exact lower-case wording; an answer without it, an empty one
    // included, gives false.
    return answer.contains(QStringLiteral("kullanacaksınız"), Qt::CaseSensitive);
}

std::optional<QList<User_db::ReferansRecord>> references(const QString &answer)
{
    return ServiceAnswer::readRecords<User_db::ReferansRecord>(answer, 3, referenceRowReads, u"reference-list", [](const QStringList &f) {
        return User_db::ReferansRecord{f.at(0), f.at(1), f.at(2)};
    }, emptyPiece);
}

std::optional<ElectionInfo> electionInfo(const QString &answer)
{
    ElectionInfo info;
    // The first bar parts the interaction from the card, so an answer without a bar has no card to
    // show.
    const qsizetype bar = answer.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return std::nullopt;
    const QString interaction = answer.left(bar);
    // Splitting an empty text would give one empty field; skipping it leaves the list empty, which
    // stands for no interaction.
    if (!interaction.isEmpty()) {
        info.interaction = interaction.split(QLatin1Char('~'));
        // Missing fields at the end are filled with empty texts: "3~" splits into two and gets
        // five more. A lone status code stays a list of one.
        while (info.interaction.size() > 1 && info.interaction.size() < INTERACTION_FIELDS)
            info.interaction.append(QString());
        const QString when = info.interaction.value(1);
        // split gives at least one field, so at(0) is there; the date may be absent, hence
        // value(1) above.
        if (!isContactStatus(info.interaction.at(0)) || !(when.isEmpty() || isDateTime(when, true)))
            return std::nullopt;
    }
    // A card cut short by a further "|" keeps its first part.
    info.card = answer.mid(bar + 1).section(QLatin1Char('|'), 0, 0).split(QLatin1Char('~'));
    // An empty card still splits into one field and is turned down here. Fields past the tenth are
    // kept.
    if (info.card.size() < CARD_FIELDS)
        return std::nullopt;
    for (const QString &field : std::as_const(info.card)) {
        if (!isText(field))
            return std::nullopt;
    }
    return info;
}

} // namespace ElectionAnswers
