/*
 * Wraps one SQLite connection for the service. After open, install creates a group's tables and
 * seeds them once, and exec, rows and row run prepared statements on the same connection. Failed
 * statements are logged here, and callers see false or an empty result. Passwords go through one
 * PBKDF2 derivation for both making and checking a hash.
 */
#include "ServiceDatabase.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {
// Not stored beside the hashes, so changing it makes existing passwords fail their check.
constexpr int kIterations = 4096;

QByteArray derive(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, kIterations, 32);
}
} // namespace

ServiceDatabase::~ServiceDatabase()
{
    // An empty name means open was never called, so there is no connection to remove.
    if (m_connection.isEmpty())
        return;
    m_db.close();
    // Qt wants no live handle on a connection when it is removed, so the member is replaced by an
    // empty one first.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool ServiceDatabase::open(const QString &path, QString *error)
{
    // One connection per service, so several services can run in one test process.
    m_connection = QStringLiteral("standin-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, m_db.lastError().text());
        return false;
    }
    // SQLite leaves foreign keys off by default and the setting belongs to the connection, so it
    // is set at each open. It has no effect inside a transaction, hence its place before one
    // starts.
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // SQLite may open a file that is no database without complaint; this first real access brings
    // the failure out. The table also remembers which groups have been seeded.
    if (!exec(QStringLiteral("CREATE TABLE IF NOT EXISTS seeded_groups (name TEXT PRIMARY KEY)"))) {
        if (error)
            *error = QStringLiteral("%1: not a usable database").arg(path);
        return false;
    }
    return true;
}

bool ServiceDatabase::install(const QString &group, const QStringList &schema,
                              const std::function<void(ServiceDatabase &)> &seed)
{
    // Tables, seed rows and the seeded mark are committed together, so an interrupted install does
    // not leave a mark without its rows.
    m_db.transaction();
    for (const QString &sql : schema) {
        if (!exec(sql)) {
            m_db.rollback();
            return false;
        }
    }
    // The schema runs at every start, the seed only while the group has no mark; rows changed or
    // deleted later are therefore not seeded again.
    if (!row(QStringLiteral("SELECT name FROM seeded_groups WHERE name = ?"), {group})) {
        if (seed)
            seed(*this);
        exec(QStringLiteral("INSERT INTO seeded_groups (name) VALUES (?)"), {group});
    }
    return m_db.commit();
}

bool ServiceDatabase::exec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(m_db);
    if (!q.prepare(sql)) {
        qWarning().noquote() << "service db:" << q.lastError().text() << "in" << sql;
        return false;
    }
    // Values are bound in list order to the "?" places, so their order must follow the statement.
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning().noquote() << "service db:" << q.lastError().text() << "in" << sql;
        return false;
    }
    return true;
}

// A failed query and one without matches both give an empty list; only the log tells them apart.
QList<QVariantList> ServiceDatabase::rows(const QString &sql, const QVariantList &binds)
{
    QList<QVariantList> out;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        qWarning().noquote() << "service db:" << q.lastError().text() << "in" << sql;
        return out;
    }
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning().noquote() << "service db:" << q.lastError().text() << "in" << sql;
        return out;
    }
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList r;
        r.reserve(columns);
        for (int c = 0; c < columns; ++c)
            r.append(q.value(c));
        out.append(r);
    }
    return out;
}

// Reads the whole result before taking the first row, so a query that may match many rows is
// better given a LIMIT.
std::optional<QVariantList> ServiceDatabase::row(const QString &sql, const QVariantList &binds)
{
    const auto all = rows(sql, binds);
    if (all.isEmpty())
        return std::nullopt;
    return all.first();
}

ServiceDatabase::PasswordHash ServiceDatabase::hashPassword(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // Fills the 16 bytes as four 32-bit words from the system's generator; the size must stay a
    // multiple of four.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return {QString::fromLatin1(salt.toHex()), QString::fromLatin1(derive(password, salt).toHex())};
}

bool ServiceDatabase::checkPassword(const QString &password, const QString &salt, const QString &hash)
{
    const QByteArray expected = QByteArray::fromHex(hash.toLatin1());
    const QByteArray actual = derive(password, QByteArray::fromHex(salt.toLatin1()));
    // An empty stored hash is refused outright, and equal sizes keep the loop below within both
    // arrays.
    if (expected.size() != actual.size() || expected.isEmpty())
        return false;
    // Compare in constant time.
    unsigned char diff = 0;
    // Differences are gathered over the full length with no early exit, so the time taken does not
    // show where the first one lies.
    for (qsizetype i = 0; i < actual.size(); ++i)
        diff |= static_cast<unsigned char>(expected[i] ^ actual[i]);
    return diff == 0;
}
