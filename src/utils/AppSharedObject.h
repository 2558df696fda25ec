#pragma once
// The app's store on the device: the stored sign-in, the agenda notes and the task module's
// card preference, by key. Every save is on the device when it returns.

#include <QString>
#include <QVariant>
#include <QVariantMap>

class AppSharedObject {
public:
    static inline const QString NAME = QStringLiteral("org.vekkarven.kwz");

    static inline const QString user_id = QStringLiteral("user_id");
    static inline const QString user_name = QStringLiteral("user_name");
    static inline const QString user_sicil_no = QStringLiteral("user_sicil_no");
    static inline const QString user_temsilci = QStringLiteral("user_temsilci");
    static inline const QString user_zone = QStringLiteral("user_zone");
    static inline const QString calendar = QStringLiteral("calendar");
    static inline const QString task_preview = QStringLiteral("task_preview");

    // A text, or a list of records (QVariantList of QVariantMap). False when the device did not
    // take the write (logged); the key then keeps its old value.
    static bool save(const QString &key, const QVariant &value);
    // The keys of one record (a sign-in) in one write: all on the device, or none (false).
    static bool saveAll(const QVariantMap &values);
    // A null QVariant when the key was never stored.
    [[nodiscard]] static QVariant load(const QString &key);

    // Closes the store; the next call opens it again from the data folder. For tests.
    static void reset();
};
