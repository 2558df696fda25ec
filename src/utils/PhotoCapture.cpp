#include "PhotoCapture.h"

PhotoCapture::PhotoCapture() = default;

void PhotoCapture::captureImage()
{
    // No platform of ours has the device kit's camera service.
    send(NO_CAMERA);
}
