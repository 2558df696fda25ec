#pragma once
// How the election outreach answers read: the events, the callers and contacts of a list, the
// ballot-box matches, the own references and a contact's interaction card. Pure functions: the
// screens, their rows and the fuzz targets read through them. A list reader gives none for an
// answer cut short or one of which no row reads (rows whose typed fields do not read are
// skipped); the screen then treats the load as failed.

#include "data/User_db.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ElectionAnswers {

// eventlistdata: events keep the answer's order with their picker labels.
[[nodiscard]] std::optional<QList<User_db::EventRecord>> events(const QString &answer);
// get-ref-persons: the own row first and the others by folded name.
[[nodiscard]] std::optional<QList<User_db::SecimUserRecord>> callers(const QString &answer, const QString &ownSicilNo);
// get-reflist and its twins: contacts by folded name; equal names keep the answer's order.
[[nodiscard]] std::optional<QList<User_db::SecimContactRecord>> contacts(const QString &answer);

// search-box: the members found, "-" for a missing phone.
[[nodiscard]] std::optional<QList<User_db::SandikUserRecord>> ballotBoxMatches(const QString &answer);
// show-box: whether the answer says the member votes there.
[[nodiscard]] bool ballotBoxIsGreen(const QString &answer);

// reference-list: the own references.
[[nodiscard]] std::optional<QList<User_db::ReferansRecord>> references(const QString &answer);

// What the editor shows of a get-election-info answer: the interaction's fields (none when
// nothing is recorded) and the card's ten fields.
struct ElectionInfo {
    QStringList interaction;
    QStringList card;
};
inline constexpr int CARD_FIELDS = 10;
inline constexpr int INTERACTION_FIELDS = 7;
// Reads an answer that is not a refusal. None when the card has fewer than its ten fields (cut
// short), or the interaction's status code or date does not read.
[[nodiscard]] std::optional<ElectionInfo> electionInfo(const QString &answer);

} // namespace ElectionAnswers
