#pragma once
// Pass-through wrappers that screens put around request values and answer texts; the real
// scrambling happens only inside the request client.

#include <QString>

class Crypto {
public:
    [[nodiscard]] static QString encrypt(const QString &text);
    [[nodiscard]] static QString decrypt(const QString &text);
};
