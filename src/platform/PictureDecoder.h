#pragma once
// Decodes picture bytes from outside (the network, the camera, the photo library) as they are
// stored, never turned by their Exif, and refuses what is too large to handle safely.

#include <QByteArrayView>
#include <QImage>

namespace platform {

class PictureDecoder {
public:
    static constexpr qint64 maxBytes = 20 * 1024 * 1024;
    static constexpr int maxSide = 10000;
    // A remote picture of more pixels is refused: decoding it whole would hold hundreds of MB.
    static constexpr qint64 maxPixels = 16'000'000;

    // The picture, or a null image for bytes that are no picture, more than maxBytes, or a
    // picture wider or higher than maxSide.
    [[nodiscard]] static QImage decode(QByteArrayView bytes);
    // A remote picture: refused as decode() refuses, and beyond maxPixels; decoded no larger
    // than it takes to cover a box of that size with its aspect kept (an invalid box: whole).
    [[nodiscard]] static QImage decodeToCover(QByteArrayView bytes, QSizeF box);
    // The size a picture of that size is decoded at to cover the box.
    [[nodiscard]] static QSize coverSize(QSize picture, QSizeF box);
};

} // namespace platform
