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

    // The picture, or a null image for bytes that are no picture, more than maxBytes, or a
    // picture wider or higher than maxSide.
    [[nodiscard]] static QImage decode(QByteArrayView bytes);
};

} // namespace platform
