#pragma once
// The second photo source, for a device where App::ios is false (none today): 640 px wide,
// never turned, and its upload reports before it releases the photo. Its camera is the device
// kit's own camera service, which none of our platforms has, so captureImage says "noCamera".

#include "PhotoSource.h"

class PhotoCapture : public PhotoSource {
    Q_OBJECT
public:
    PhotoCapture();

    void captureImage() override;

protected:
    [[nodiscard]] int targetWidth() const override { return 640; }
    [[nodiscard]] bool turnsByExif() const override { return false; }
    [[nodiscard]] bool messageBeforeRelease() const override { return true; }
};
