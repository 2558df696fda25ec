#include "PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

QImage PictureDecoder::decode(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxBytes)
        return {};
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    // Refuse by the header's size where the format tells it, before anything is allocated.
    const QSize announced = reader.size();
    if (announced.isValid() && (announced.width() > maxSide || announced.height() > maxSide))
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.width() > maxSide || image.height() > maxSide)
        return {};
    return image;
}

} // namespace platform
