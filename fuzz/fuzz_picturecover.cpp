// The decoder every remote picture goes through, on any bytes and any box: a picture within the
// limits (sides, pixels) or none, never a crash, whatever format the bytes claim to be; decoded
// no larger than the whole picture, and, for a box, no larger than it takes to cover the box.
//
// Input: two bytes of box width and two of box height (device pixels; 0: no box), then the bytes.

#include "FuzzCheck.h"
#include "platform/PictureDecoder.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Image plugins are found through the application, as in the app.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const QSizeF box((data[0] << 8 | data[1]) % 4000, (data[2] << 8 | data[3]) % 4000);
    const QByteArrayView bytes(data + 4, qsizetype(size - 4));
    const QImage image = platform::PictureDecoder::decodeToCover(bytes, box);
    if (image.isNull())
        return 0;
    using platform::PictureDecoder;
    FUZZ_CHECK(image.width() > 0 && image.width() <= PictureDecoder::maxSide);
    FUZZ_CHECK(image.height() > 0 && image.height() <= PictureDecoder::maxSide);
    FUZZ_CHECK(qint64(image.width()) * image.height() <= PictureDecoder::maxPixels);
    // Each side within what covering the box takes (one pixel for rounding), unless the picture
    // itself is smaller.
    if (box.width() > 0 && box.height() > 0) {
        const QSize whole = PictureDecoder::decode(bytes).size();
        if (!whole.isEmpty()) {
            FUZZ_CHECK(image.width() <= whole.width() && image.height() <= whole.height());
            const double s = std::max(box.width() / whole.width(), box.height() / whole.height());
            if (s < 1)
                FUZZ_CHECK(image.width() <= std::ceil(whole.width() * s) + 1 &&
                           image.height() <= std::ceil(whole.height() * s) + 1);
        }
    }
    return 0;
}
