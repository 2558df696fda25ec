#include "QrDecoder.h"

#include "Module.h"
#include "PictureDecoder.h"
#include "QrModule.h"

#include <QPainter>

namespace platform {

namespace qr {

const Api *api()
{
    static const Api *const loaded = Module::api<Api>("staffapp_qr", ENTRY_NAME, VERSION);
    return loaded;
}

} // namespace qr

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
    const qr::Api *api = qr::api();
    if (!api)
        return std::nullopt;
    return api->decodeGray(gray.constBits(), gray.width(), gray.height(), int(gray.bytesPerLine()));
}

std::optional<QString> QrDecoder::decode(QByteArrayView bytes)
{
    return decode(PictureDecoder::decode(bytes));
}

} // namespace platform
