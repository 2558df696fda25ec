#include "PhpCrypto.h"

#include "settings/App.h"
#include "settings/SettingsFile.h"

namespace {

bool isAlnum(char16_t u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

// Positions of each character in an alphabet; -1 where it does not occur.
std::array<int, 128> positions(const QString &alphabet)
{
    std::array<int, 128> pos;
    pos.fill(-1);
    for (int i = 0; i < alphabet.size(); ++i) {
        const char16_t u = alphabet[i].unicode();
        if (u < 128)
            pos[u] = i;
    }
    return pos;
}

// In place when the text is not shared, so a large answer is not held twice.
QString map(QString out, const std::array<char16_t, 128> &table)
{
    char16_t *p = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (p[i] < 128)
            p[i] = table[p[i]];
    }
    return out;
}

} // namespace

PhpCrypto::Tables PhpCrypto::Tables::fromAlphabets(const QString &baseCode, const QString &enigmaChainA,
                                                   const QString &enigmaChainB)
{
    Tables t;
    for (char16_t u = 0; u < 128; ++u)
        t.encode[u] = t.decode[u] = u;
    if (!SettingsFile::isAlphabet(baseCode) || !SettingsFile::isAlphabet(enigmaChainA) ||
        !SettingsFile::isAlphabet(enigmaChainB))
        return t; // no valid alphabets (settings not loaded): nothing is substituted
    const auto posBase = positions(baseCode);
    const auto posA = positions(enigmaChainA);
    const auto posB = positions(enigmaChainB);
    for (char16_t u = 0; u < 128; ++u) {
        if (!isAlnum(u))
            continue;
        // Scramble: A-position of u -> base char -> its A-position -> char of B there.
        t.encode[u] = enigmaChainB[posA[baseCode[posA[u]].unicode()]].unicode();
        // Unscramble: B-position of u -> char of A there -> its base position -> char of A there.
        t.decode[u] = enigmaChainA[posBase[enigmaChainA[posB[u]].unicode()]].unicode();
    }
    return t;
}

PhpCrypto::Tables PhpCrypto::Tables::fromSettings(const SettingsValues &settings)
{
    return fromAlphabets(settings.baseCode, settings.enigmaChainA, settings.enigmaChainB);
}

const PhpCrypto::Tables &PhpCrypto::currentTables()
{
    // Rebuilt only when the settings' alphabets change (tests switch settings).
    static QString base, a, b;
    static Tables tables = Tables::fromAlphabets({}, {}, {});
    const SettingsValues &s = SettingsFile::current();
    if (s.baseCode != base || s.enigmaChainA != a || s.enigmaChainB != b) {
        base = s.baseCode;
        a = s.enigmaChainA;
        b = s.enigmaChainB;
        tables = Tables::fromSettings(s);
    }
    return tables;
}

QString PhpCrypto::encrypto(QString text, const Tables &tables)
{
    return map(std::move(text), tables.encode);
}

QString PhpCrypto::decrypt(QString text, const Tables &tables)
{
    return map(std::move(text), tables.decode);
}

QString PhpCrypto::encrypto(QString text)
{
    return Config::encrypto ? encrypto(std::move(text), currentTables()) : text;
}

QString PhpCrypto::decrypt(QString text)
{
    return Config::encrypto ? decrypt(std::move(text), currentTables()) : text;
}
