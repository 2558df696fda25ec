#pragma once
// The stand-in service's SQLite file: opens or creates it, lets each group of actions create
// its tables and seed its demo data once, and keeps passwords only as salted hashes.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

class ServiceDatabase {
public:
    ServiceDatabase() = default;
    ~ServiceDatabase();
    ServiceDatabase(const ServiceDatabase &) = delete;
    ServiceDatabase &operator=(const ServiceDatabase &) = delete;

    // Opens (creating when absent) the file; false with error set when it cannot.
    bool open(const QString &path, QString *error);
    [[nodiscard]] QSqlDatabase &db() { return m_db; }

    // Runs the statements of a group's tables (CREATE TABLE IF NOT EXISTS ...), then its seed
    // the first time this file sees the group, in one transaction.
    bool install(const QString &group, const QStringList &schema, const std::function<void(ServiceDatabase &)> &seed);

    // One statement with positional bindings; logs and returns false on failure.
    bool exec(const QString &sql, const QVariantList &binds = {});
    // The first row of a query as column values, or nothing.
    [[nodiscard]] std::optional<QVariantList> row(const QString &sql, const QVariantList &binds = {});
    [[nodiscard]] QList<QVariantList> rows(const QString &sql, const QVariantList &binds = {});

    // Salted PBKDF2 hashes; the clear password is never stored.
    struct PasswordHash {
        QString salt;
        QString hash;
    };
    [[nodiscard]] static PasswordHash hashPassword(const QString &password);
    [[nodiscard]] static bool checkPassword(const QString &password, const QString &salt, const QString &hash);

private:
    QSqlDatabase m_db;
    QString m_connection;
};
