// The QR reader on any picture bytes, through our call of the image readers and of the code
// reader (the decoders themselves are Qt's and zxing's): a text or nothing, never a crash, and
// nothing from bytes the picture decoder refuses.

#include "FuzzCheck.h"
#include "platform/PictureDecoder.h"
#include "platform/QrDecoder.h"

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
    const QByteArrayView bytes(data, qsizetype(size));
    const std::optional<QString> text = platform::QrDecoder::decode(bytes);
    if (text)
        FUZZ_CHECK(!platform::PictureDecoder::decode(bytes).isNull());
    return 0;
}
