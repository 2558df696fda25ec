#pragma once
// Reads the one QR code in a picture (a camera frame or a chosen file) with zxing-cpp. Only QR
// codes count; other barcode kinds are not looked for.

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <optional>

namespace platform {

class QrDecoder {
public:
    // The code's text, or nothing when the picture holds no readable QR code.
    [[nodiscard]] static std::optional<QString> decode(const QImage &image);
    // The same for picture bytes as stored; bytes that PictureDecoder refuses hold no code.
    [[nodiscard]] static std::optional<QString> decode(QByteArrayView bytes);
};

} // namespace platform
