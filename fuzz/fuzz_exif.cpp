// The Exif orientation reader on any bytes: it answers one of the four turns and never reads
// outside the buffer (AddressSanitizer watches the exact-sized copy libFuzzer hands over).

#include "FuzzCheck.h"
#include "platform/ExifOrientation.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int angle = platform::ExifOrientation::angle(QByteArrayView(data, qsizetype(size)));
    FUZZ_CHECK(angle == 0 || angle == 90 || angle == 180 || angle == 270);
    return 0;
}
