#pragma once
// Reads the orientation of a photo from its own bytes (the Exif block of a JPEG), so the
// photo can be turned upright without trusting the decoder to do it.

#include <QByteArrayView>

namespace platform {

class ExifOrientation {
public:
    // The clockwise turn, in degrees (0, 90, 180 or 270), that makes the photo upright.
    // Anything that is not a well-formed JPEG with an Orientation entry in its first image
    // directory gives 0; no read ever goes past the end of the data.
    [[nodiscard]] static int angle(QByteArrayView data);
};

} // namespace platform
