#pragma once
// How the election outreach answers read: the events, the callers and contacts of a list, the
// ballot-box matches, the own references and a contact's interaction card. Pure functions: the
// screens, their rows and the fuzz targets read through them.

#include "data/User_db.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ElectionAnswers {

// Events keep the answer's order with their picker labels.
[[nodiscard]] QList<User_db::EventRecord> events(const QString &answer);
// Callers have the own row first and the others by folded name.
[[nodiscard]] QList<User_db::SecimUserRecord> callers(const QString &answer, const QString &ownSicilNo);
// Contacts by folded name; equal names keep the answer's order.
[[nodiscard]] QList<User_db::SecimContactRecord> contacts(const QString &answer);

// search-box: the members found, "-" for a missing phone.
[[nodiscard]] QList<User_db::SandikUserRecord> ballotBoxMatches(const QString &answer);
// show-box: whether the answer says the member votes there.
[[nodiscard]] bool ballotBoxIsGreen(const QString &answer);

// reference-list: the own references.
[[nodiscard]] QList<User_db::ReferansRecord> references(const QString &answer);

// What the editor shows of a get-election-info answer: the interaction's fields (none when
// nothing is recorded) and the card's ten fields ("" where the answer has none).
struct ElectionInfo {
    QStringList interaction;
    QStringList card;
};
inline constexpr int CARD_FIELDS = 10;
inline constexpr int INTERACTION_FIELDS = 7;
// Reads an answer that is not a refusal; a short or garbled one gives what it holds.
[[nodiscard]] ElectionInfo electionInfo(const QString &answer);

} // namespace ElectionAnswers
