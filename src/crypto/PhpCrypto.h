#pragma once
// The character scrambler of the service protocol: substitutes ASCII letters and digits through
// the three shared alphabets and leaves every other character (separators, blanks, Turkish
// letters) as it is, so a scrambled text keeps its length and its "~"/"|" structure.

#include <QString>
#include <array>

struct SettingsValues;

class PhpCrypto {
public:
    // The two substitutions as lookup tables over 7-bit characters; built once per alphabet set.
    struct Tables {
        std::array<char16_t, 128> encode{};
        std::array<char16_t, 128> decode{};
        [[nodiscard]] static Tables fromAlphabets(const QString &baseCode, const QString &enigmaChainA,
                                                  const QString &enigmaChainB);
        [[nodiscard]] static Tables fromSettings(const SettingsValues &settings);
    };

    // With the alphabets of SettingsFile::current(); identity while Config::encrypto is off.
    // A text moved in is changed in place.
    [[nodiscard]] static QString encrypto(QString text);
    [[nodiscard]] static QString decrypt(QString text);

    // With explicit tables (the stand-in service keeps its own).
    [[nodiscard]] static QString encrypto(QString text, const Tables &tables);
    [[nodiscard]] static QString decrypt(QString text, const Tables &tables);

private:
    static const Tables &currentTables();
};
