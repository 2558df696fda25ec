#pragma once
// How the staff self-service answers read: attendance records and warnings, leave balances and
// requests, expense units, items and forms, inventory items and hand-overs. Pure functions: the
// screens, their rows and the fuzz targets read through them. A list reader gives none for an
// answer cut short or one of which no row reads (rows whose typed fields do not read are
// skipped); the screen then treats the load as failed.

#include "data/User_db.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace SelfServiceAnswers {

// The lists of the attendance tabs: pdks-log, and pdks-getexcuse with st "1" and "2".
enum class AttendanceList { Entries, Excuses, Warnings };
// The records of an attendance list answer: rows ended by "|", each with at least fieldCount
// fields. "r=x" is a refusal (nothing), and an answer without records is an empty list.
[[nodiscard]] std::optional<QList<QStringList>> attendance(const QString &answer, int fieldCount, AttendanceList list);
// The entry and exit an entries record shows (fields 1 and 2; flags 3 and 4 only when they
// are equal).
[[nodiscard]] std::pair<QString, QString> entryExit(const QStringList &record);
// The open attendance warnings of a pdks-getexcuse answer: its rows, each ended by "|";
// nothing for a refusal, which leaves the counts as they were.
[[nodiscard]] std::optional<int> warningCount(const QString &answer);

// The records of a get-leaves and of a get-leaves-reqs answer, in order; a refusal or an
// answer without rows has none.
[[nodiscard]] std::optional<QList<User_db::IzinRecord>> leaves(const QString &answer);
[[nodiscard]] std::optional<QList<User_db::TalepRecord>> leaveRequests(const QString &answer);
// The words of a leaves-request answer to show; nothing for a refusal ("r=x" or empty) or a
// text that is no message of the service (markup, control characters), which is a failure.
[[nodiscard]] std::optional<QString> leaveRequestWords(const QString &answer);
// Whether a revision-request answer accepts the revision.
[[nodiscard]] bool revisionAccepted(const QString &answer);

// The ids and the names of a get-units answer, at the same positions.
struct Units {
    QStringList ids;
    QStringList names;
};
[[nodiscard]] std::optional<Units> units(const QString &answer);
// The items of a get-expense-list answer, in answer order.
[[nodiscard]] std::optional<QList<User_db::HarcamaRecord>> expenseItems(const QString &answer);
// A price in kuruş: "12.5" is 1250, "" 0; a text that is no decimal number with "." counts
// 0 and ok is false. Halves of a kuruş round away from zero.
[[nodiscard]] qint64 kurus(const QString &price, bool *ok = nullptr);
struct FormRecord {
    QString id, date, amount, status;
};
// The forms of an expense-forms answer, in answer order.
[[nodiscard]] std::optional<QList<FormRecord>> expenseForms(const QString &answer);

// The items of inventory-list and the hand-overs of inventory-logs. A refusal ("r=x") is
// nothing; an answer without rows is an empty list.
[[nodiscard]] std::optional<QList<User_db::EnvanterRecord>> inventoryItems(const QString &answer);
[[nodiscard]] std::optional<QList<User_db::EnvanterLogRecord>> inventoryLogs(const QString &answer);

} // namespace SelfServiceAnswers
