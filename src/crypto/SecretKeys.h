#pragma once
// The request keys whose values are secrets (passwords) and never reach a log line, shared by
// the app's request client and the stand-in service.

#include <QString>

class SecretKeys {
public:
    [[nodiscard]] static bool contains(const QString &key);
    // A later feature marks its own secret key.
    static void add(const QString &key);
    [[nodiscard]] static QString mask(const QString &key, const QString &value);
};
