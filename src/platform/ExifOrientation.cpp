/*
 * Works out how far a JPEG photo must be turned, from the orientation tag in its Exif data.
 * findTiffBlock() walks the file's segments to the Exif block, and angle() searches that block's
 * first directory in the byte order it declares. Missing or damaged data gives 0, the same as an
 * upright picture.
 */
#include "ExifOrientation.h"

#include <optional>

namespace platform {

namespace {

// A bounds-checked view of the bytes; every read says whether it fitted.
class Reader {
public:
    Reader(QByteArrayView data, bool littleEndian = false) : m_data(data), m_little(littleEndian) {}

    [[nodiscard]] qsizetype size() const { return m_data.size(); }

    [[nodiscard]] std::optional<quint8> u8(qsizetype at) const
    {
        if (at < 0 || at >= m_data.size())
            return std::nullopt;
        return static_cast<quint8>(m_data[at]);
    }

    [[nodiscard]] std::optional<quint16> u16(qsizetype at) const
    {
        const auto a = u8(at);
        const auto b = u8(at + 1);
        if (!a || !b)
            return std::nullopt;
        return m_little ? quint16(*a | (*b << 8)) : quint16((*a << 8) | *b);
    }

    [[nodiscard]] std::optional<quint32> u32(qsizetype at) const
    {
        const auto a = u16(at);
        const auto b = u16(at + 2);
        if (!a || !b)
            return std::nullopt;
        return m_little ? (quint32(*b) << 16) | *a : (quint32(*a) << 16) | *b;
    }

    [[nodiscard]] bool startsWith(qsizetype at, QByteArrayView bytes) const
    {
        // Subtracting the length, not adding it to at, avoids overflow; a prefix longer than the
        // data gives a negative limit and so false.
        return at >= 0 && at <= m_data.size() - bytes.size() && m_data.sliced(at, bytes.size()) == bytes;
    }

    // Unlike the reads above, this checks nothing: the caller must have proved the range.
    [[nodiscard]] QByteArrayView sliced(qsizetype at, qsizetype length) const { return m_data.sliced(at, length); }

private:
    QByteArrayView m_data;
    bool m_little;
};

// The TIFF block of the first Exif APP1 segment; empty when the walk finds none or the
// segments are damaged.
QByteArrayView findTiffBlock(QByteArrayView data)
{
    const Reader in(data);
    qsizetype pos = 0;
    while (in.size() - pos >= 4 && in.u8(pos) == 0xFF) {
        ++pos;
        while (in.u8(pos) == 0xFF)
            ++pos;
        const auto marker = in.u8(pos);
        if (!marker)
            return {};
        ++pos;
        // These markers carry no length field, so the next marker follows at once.
        if (*marker == 0xD8 || *marker == 0x01)
            continue;
        if (*marker == 0xD9 || *marker == 0xDA)
            return {};
        const auto length = in.u16(pos);
        if (!length || *length < 2 || *length > in.size() - pos)
            return {};
        // The length counts its own two bytes and the six of the signature: a length of 20 leaves
        // 12 bytes of TIFF data. An APP1 segment with another signature is stepped over.
        if (*marker == 0xE1 && *length >= 8 && in.startsWith(pos + 2, QByteArrayView("Exif\0\0", 6)))
            return in.sliced(pos + 8, *length - 8);
        pos += *length;
    }
    return {};
}

} // namespace

int ExifOrientation::angle(QByteArrayView data)
{
    const QByteArrayView tiff = findTiffBlock(data);
    if (tiff.size() <= 8)
        return 0;

    bool little;
    if (Reader(tiff).startsWith(0, QByteArrayView("II\x2A\0", 4)))
        little = true;
    else if (Reader(tiff).startsWith(0, QByteArrayView("MM\0\x2A", 4)))
        little = false;
    else
        return 0;
    const Reader in(tiff, little);

    // 64-bit sums: the offset is any 32-bit value the file claims.
    const auto ifd = in.u32(4);
    // Offsets count from the TIFF header, so one below 8 would point into it.
    if (!ifd || qint64(*ifd) + 2 < 10 || qint64(*ifd) + 2 > in.size())
        return 0;
    const auto count = in.u16(*ifd);
    if (!count)
        return 0;

    qsizetype entry = qsizetype(*ifd) + 2;
    // With the directory at 8, entries start at 10, 22, 34; a count larger than the data stops at
    // the last whole entry.
    for (int i = 0; i < *count && in.size() - entry >= 12; ++i, entry += 12) {
        if (in.u16(entry) != 0x0112)
            continue;
        // The value lies 8 bytes into the entry. The mirrored orientations 2, 4, 5 and 7 give 0,
        // as 1 does.
        switch (in.u16(entry + 8).value_or(0)) {
        case 3:
            return 180;
        case 6:
            return 90;
        case 8:
            return 270;
        default:
            return 0;
        }
    }
    return 0;
}

} // namespace platform
