#pragma once
// The photo source of every device: the platform's camera interface or the photo library,
// the photo cut to 320 px wide, turned upright by its own Exif orientation, JPEG quality 80.

#include "PhotoSource.h"

class ios_PhotoCapture : public PhotoSource {
    Q_OBJECT
public:
    ios_PhotoCapture();

    // Without a camera or a capture interface it sends "noCamera"; a refusal or a cancel sends
    // no message.
    void captureImage() override;

protected:
    [[nodiscard]] int targetWidth() const override { return 320; }
    [[nodiscard]] bool turnsByExif() const override { return true; }
};
