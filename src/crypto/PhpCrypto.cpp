#include "PhpCrypto.h"

#include "settings/App.h"
#include "settings/Config.h"
#include "settings/SettingsFile.h"

#include <cstdint>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

void mapScalar(const char16_t *in, char16_t *out, qsizetype n, const std::array<char16_t, 128> &table)
{
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i];
        out[i] = u < 128 ? table[u] : u;
    }
}

#if defined(__x86_64__)
// Thirty-two units a step: packed to bytes, looked up sixteen entries at a time by the high
// nibble, widened again; units of 128 and above are taken from the input as they are. Only the
// slices 0x30-0x7F are looked up, so the table must leave 0x00-0x2F alone (letters and digits
// are all the scrambler moves).
__attribute__((target("avx2"))) qsizetype mapAvx2(const char16_t *in, char16_t *out, qsizetype n,
                                                   const std::array<char16_t, 128> &table)
{
    alignas(32) std::uint8_t slices[8][32];
    for (int s = 0; s < 8; ++s)
        for (int j = 0; j < 32; ++j)
            slices[s][j] = std::uint8_t(table[s * 16 + (j & 15)]);
    __m256i look[8];
    for (int s = 3; s < 8; ++s)
        look[s] = _mm256_load_si256(reinterpret_cast<const __m256i *>(slices[s]));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i high = _mm256_set1_epi16(std::int16_t(0xFF80));
    qsizetype i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i + 16));
        const __m256i x = _mm256_packus_epi16(a, b);
        const __m256i lo = _mm256_and_si256(x, nibble);
        const __m256i hi = _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble);
        __m256i r = x;
        for (int s = 3; s < 8; ++s)
            r = _mm256_blendv_epi8(r, _mm256_shuffle_epi8(look[s], lo), _mm256_cmpeq_epi8(hi, _mm256_set1_epi8(char(s))));
        const __m256i ra = _mm256_unpacklo_epi8(r, zero);
        const __m256i rb = _mm256_unpackhi_epi8(r, zero);
        const __m256i asciiA = _mm256_cmpeq_epi16(_mm256_and_si256(a, high), zero);
        const __m256i asciiB = _mm256_cmpeq_epi16(_mm256_and_si256(b, high), zero);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), _mm256_blendv_epi8(a, ra, asciiA));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i + 16), _mm256_blendv_epi8(b, rb, asciiB));
    }
    return i;
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

bool leavesLowPunctuation(const std::array<char16_t, 128> &table)
{
    for (char16_t u = 0; u < 0x30; ++u)
        if (table[u] != u)
            return false;
    for (char16_t u = 0x30; u < 128; ++u)
        if (table[u] >= 128)
            return false;
    return true;
}

// In place when the text is not shared, so a large answer is not held twice; the AVX2 loop
// loads each block before it stores it, so in and out may be the same units.
QString map(QString text, const std::array<char16_t, 128> &table)
{
    const qsizetype n = text.size();
    if (n == 0)
        return text;
    const bool inPlace = text.isDetached();
    QString out = inPlace ? QString() : QString(n, Qt::Uninitialized);
    auto *dst = reinterpret_cast<char16_t *>(inPlace ? text.data() : out.data());
    const auto *in = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype done = 0;
#if defined(__x86_64__)
    if (n >= 64 && hasAvx2() && leavesLowPunctuation(table))
        done = mapAvx2(in, dst, n, table);
#endif
    mapScalar(in + done, dst + done, n - done, table);
    return inPlace ? text : out;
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
