#pragma once
// Builds small JPEG files with hand-made Exif blocks for the tests of the orientation reader
// and the photo pipeline: a real encoded picture with an APP1 segment put in after SOI.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>

class JpegFixture {
public:
    // One 12-byte directory entry of type SHORT with the value in its first two value bytes.
    using Entry = QPair<quint16, quint16>;
    static constexpr quint16 OrientationTag = 0x0112;

    // A TIFF block: the byte-order header, the first directory at ifdOffset, its entries, a
    // zero link to the next directory.
    [[nodiscard]] static QByteArray tiff(bool littleEndian, const QList<Entry> &entries, quint32 ifdOffset = 8);
    // "Exif\0\0" and the TIFF block.
    [[nodiscard]] static QByteArray exifPayload(const QByteArray &tiffBlock);
    // A whole segment: 0xFF, the marker, the big-endian length (which counts itself), payload.
    [[nodiscard]] static QByteArray segment(quint8 marker, const QByteArray &payload);
    // The picture encoded as JPEG, with the given segments placed right after SOI.
    [[nodiscard]] static QByteArray jpeg(const QImage &image, const QList<QByteArray> &segments = {});
    // The usual case: a JPEG whose Exif says Orientation = value.
    [[nodiscard]] static QByteArray withOrientation(const QImage &image, quint16 value, bool littleEndian = false);
};
