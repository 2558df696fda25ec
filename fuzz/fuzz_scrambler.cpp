// The scrambler under any three alphabets and any text: unscrambling undoes scrambling
// exactly in both directions, the length stays, and only ASCII letters and digits change,
// each into a letter or digit. Alphabets that are not permutations substitute nothing.
//
// Input: a flag byte, 3 x 61 bytes that shuffle the alphabets (or, with the flag's low bit
// set, 3 x 62 bytes taken as they are), then the text as 16-bit units.

#include "FuzzCheck.h"
#include "crypto/PhpCrypto.h"
#include "settings/SettingsFile.h"

#include <QString>
#include <cstdint>
#include <cstring>

namespace {

const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isAlnum(char16_t u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

struct Input {
    const uint8_t *data;
    size_t size;
    size_t pos = 0;
    uint8_t next() { return pos < size ? data[pos++] : 0; }
};

// A permutation of the 62 letters and digits, one byte per swap.
QString shuffled(Input &in)
{
    QString a = QString::fromLatin1(kAlnum);
    for (int i = 61; i > 0; --i)
        std::swap(a[i], a[in.next() % (i + 1)]);
    return a;
}

QString raw(Input &in)
{
    QString a;
    for (int i = 0; i < 62; ++i)
        a.append(QChar(char16_t(in.next())));
    return a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in{data, size};
    const bool asGiven = in.next() & 1;
    QString alphabets[3];
    for (QString &a : alphabets)
        a = asGiven ? raw(in) : shuffled(in);
    const bool valid = SettingsFile::isAlphabet(alphabets[0]) && SettingsFile::isAlphabet(alphabets[1]) &&
                       SettingsFile::isAlphabet(alphabets[2]);
    FUZZ_CHECK(asGiven || valid);
    const auto tables = PhpCrypto::Tables::fromAlphabets(alphabets[0], alphabets[1], alphabets[2]);

    QString text;
    while (in.pos + 1 < in.size) {
        const char16_t u = char16_t(in.next() | (in.next() << 8));
        text.append(QChar(u));
    }

    const QString scrambled = PhpCrypto::encrypto(text, tables);
    const QString unscrambled = PhpCrypto::decrypt(text, tables);
    FUZZ_CHECK(scrambled.size() == text.size());
    FUZZ_CHECK(unscrambled.size() == text.size());
    FUZZ_CHECK(PhpCrypto::decrypt(scrambled, tables) == text);
    FUZZ_CHECK(PhpCrypto::encrypto(unscrambled, tables) == text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const char16_t s = scrambled[i].unicode();
        if (!isAlnum(u) || !valid)
            FUZZ_CHECK(s == u);
        else
            FUZZ_CHECK(isAlnum(s));
    }
    return 0;
}
