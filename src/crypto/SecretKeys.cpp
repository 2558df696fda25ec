#include "SecretKeys.h"

#include <QSet>

namespace {
QSet<QString> &keys()
{
    // "posta" carries the password of a registration, "key" the geocoding service's key,
    // "member_page_salt" signs the members' pages.
    static QSet<QString> k{QStringLiteral("pwd"), QStringLiteral("posta"), QStringLiteral("key"),
                           QStringLiteral("member_page_salt")};
    return k;
}
} // namespace

bool SecretKeys::contains(const QString &key)
{
    return keys().contains(key);
}

void SecretKeys::add(const QString &key)
{
    keys().insert(key);
}

QString SecretKeys::mask(const QString &key, const QString &value)
{
    return contains(key) ? QStringLiteral("***") : value;
}
