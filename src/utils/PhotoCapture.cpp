#include "PhotoCapture.h"

PhotoCapture::PhotoCapture() = default;

void PhotoCapture::captureImage()
{
    // Without the device kit's camera service nothing happens.
}
