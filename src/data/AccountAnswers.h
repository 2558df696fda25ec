#pragma once
// How the answers of sign-in and the own account read: the login record, the account's
// details, and the answers of the password change, the registration, the IP address and the
// account updates. Pure functions: the screens and the fuzz targets read through them.

#include "data/NotificationRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace AccountAnswers {

// How an answer of login reads: wrong credentials ("r=x"), a record that carries at least
// the user id and the registration number, or neither.
struct LoginAnswer {
    enum class Kind { Wrong, Record, Failed };
    Kind kind = Kind::Failed;
    QStringList fields; // the record's first SESSION_FIELDS "~" pieces, from the user id on
};
// User id, name, registration number, office and zone; the rest of a record is not read.
inline constexpr int SESSION_FIELDS = 5;
[[nodiscard]] LoginAnswer login(const QString &answer);

// The six details of a get-account answer (e-mail, phone, hire date, duty, unit, branch),
// "" where the answer has no such field; nothing for a refusal.
[[nodiscard]] std::optional<QStringList> account(const QString &answer);
// Whether a phone or e-mail update's answer says it was taken: anything but a refusal.
[[nodiscard]] bool accountUpdated(const QString &answer);
// Whether the ch-pwd answer says the password was changed: exactly "r=s".
[[nodiscard]] bool passwordChanged(const QString &answer);
// Whether the register answer says the registration was taken: anything but a refusal.
[[nodiscard]] bool registered(const QString &answer);
// Whether the set-ip answer says the address was added: exactly "r=s".
[[nodiscard]] bool ipAdded(const QString &answer);

// The records of a notifications answer, the first unread of them unread; a row without a
// number gets 1. An answer handed over whole (moved, not shared) is given back as it is read.
[[nodiscard]] QList<NotificationRecord> notifications(QString answer, int unread);

} // namespace AccountAnswers
