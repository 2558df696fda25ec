#include "PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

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

QSize PictureDecoder::coverSize(QSize picture, QSizeF box)
{
    if (picture.isEmpty() || !(box.width() > 0) || !(box.height() > 0))
        return picture;
    const double s = std::max(box.width() / picture.width(), box.height() / picture.height());
    if (!(s < 1))
        return picture;
    // Rounded as the cover fit rounds, so the fit comes out as from the whole picture.
    return QSize(std::clamp(int(std::lround(picture.width() * s)), 1, picture.width()),
                 std::clamp(int(std::lround(picture.height() * s)), 1, picture.height()));
}

QImage PictureDecoder::decodeToCover(QByteArrayView bytes, QSizeF box)
{
    if (bytes.isEmpty() || bytes.size() > maxBytes)
        return {};
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    auto tooLarge = [](QSize size) {
        return size.width() > maxSide || size.height() > maxSide || qint64(size.width()) * size.height() > maxPixels;
    };
    // Refused by the header's size before anything is allocated, and decoded at the size shown.
    const QSize announced = reader.size();
    if (announced.isValid()) {
        if (tooLarge(announced))
            return {};
        const QSize target = coverSize(announced, box);
        if (target != announced)
            reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull() || tooLarge(image.size()))
        return {};
    // A format that tells no size before decoding is scaled after it.
    const QSize target = coverSize(image.size(), box);
    if (target != image.size())
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace platform
