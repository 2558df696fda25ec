#include "QrDecoder.h"

#include "PictureDecoder.h"

#include <QPainter>

#define ZX_USE_UTF8 1
#include <ReadBarcode.h>

namespace platform {

namespace {
// Larger frames only cost time: a code that fills a fair part of the view reads at this size.
constexpr int maxDecodeSide = 1600;
} // namespace

std::optional<QString> QrDecoder::decode(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    QImage gray = image;
    if (gray.width() > maxDecodeSide || gray.height() > maxDecodeSide)
        gray = gray.scaled(maxDecodeSide, maxDecodeSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Transparent pixels count as white paper, not as black.
    if (gray.hasAlphaChannel()) {
        QImage flat(gray.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, gray);
        painter.end();
        gray = flat;
    }
    gray = gray.convertToFormat(QImage::Format_Grayscale8);

    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setMaxNumberOfSymbols(1);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

std::optional<QString> QrDecoder::decode(QByteArrayView bytes)
{
    return decode(PictureDecoder::decode(bytes));
}

} // namespace platform
