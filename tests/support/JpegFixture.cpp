/*
 * Assembles a JPEG with Exif data from the inside out: tiff() lays out the directory,
 * exifPayload() and segment() wrap it, and jpeg() splices it into a picture encoded by Qt.
 * withOrientation() runs the whole chain for one tag.
 */
#include "JpegFixture.h"

#include <QBuffer>
#include <QtEndian>

namespace {

void put16(QByteArray &out, quint16 v, bool little)
{
    char b[2];
    if (little)
        qToLittleEndian(v, b);
    else
        qToBigEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v, bool little)
{
    char b[4];
    if (little)
        qToLittleEndian(v, b);
    else
        qToBigEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray JpegFixture::tiff(bool littleEndian, const QList<Entry> &entries, quint32 ifdOffset)
{
    // The lengths are explicit because both headers hold a zero byte, where a plain C string would
    // end.
    QByteArray out = littleEndian ? QByteArray("II\x2A\0", 4) : QByteArray("MM\0\x2A", 4);
    put32(out, ifdOffset, littleEndian);
    // The header already fills 8 bytes, so an offset of 8 adds no padding and 12 adds four zeros.
    while (out.size() < qsizetype(ifdOffset))
        out.append('\0');
    put16(out, quint16(entries.size()), littleEndian);
    for (const Entry &e : entries) {
        put16(out, e.first, littleEndian);
        put16(out, 3, littleEndian);  // SHORT
        put32(out, 1, littleEndian);  // one value
        // The value sits in the first half of its four-byte field in either byte order, and the
        // zero fills the rest.
        put16(out, e.second, littleEndian);
        put16(out, 0, littleEndian);
    }
    put32(out, 0, littleEndian);
    return out;
}

QByteArray JpegFixture::exifPayload(const QByteArray &tiffBlock)
{
    return QByteArray("Exif\0\0", 6) + tiffBlock;
}

QByteArray JpegFixture::segment(quint8 marker, const QByteArray &payload)
{
    QByteArray out;
    out.append(char(0xFF));
    out.append(char(marker));
    // Ten payload bytes are written as 12; 65533 are the most the 16-bit length can hold.
    put16(out, quint16(payload.size() + 2), false);
    return out + payload;
}

QByteArray JpegFixture::jpeg(const QImage &image, const QList<QByteArray> &segments)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    // The first two bytes are SOI; the encoder's own segments follow the inserted ones.
    QByteArray out = encoded.left(2);
    for (const QByteArray &s : segments)
        out += s;
    return out + encoded.mid(2);
}

QByteArray JpegFixture::withOrientation(const QImage &image, quint16 value, bool littleEndian)
{
    return jpeg(image, {segment(0xE1, exifPayload(tiff(littleEndian, {{OrientationTag, value}})))});
}
