// The picture decoder on any bytes: a picture within the size limits or none, never a crash,
// whatever format the bytes claim to be.

#include "FuzzCheck.h"
#include "platform/PictureDecoder.h"

#include <QGuiApplication>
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
    const QImage image = platform::PictureDecoder::decode(QByteArrayView(data, qsizetype(size)));
    if (!image.isNull()) {
        FUZZ_CHECK(image.width() > 0 && image.width() <= platform::PictureDecoder::maxSide);
        FUZZ_CHECK(image.height() > 0 && image.height() <= platform::PictureDecoder::maxSide);
    }
    return 0;
}
