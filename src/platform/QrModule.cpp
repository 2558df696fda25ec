/*
 * Reads one QR code out of a grey picture and offers that reader through an exported C function.
 * The function returns a table of function pointers only when the caller asks for the version this
 * module was built with.
 */
#include "QrModule.h"

#define ZX_USE_UTF8 1
#include <ReadBarcode.h>

namespace {

std::optional<QString> decodeGray(const unsigned char *bits, int width, int height, int stride)
{
    // Only QR codes count; other barcode kinds are not looked for.
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setMaxNumberOfSymbols(1);
    const ZXing::ImageView view(bits, width, height, ZXing::ImageFormat::Lum, stride);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

constexpr platform::qr::Api API{decodeGray};

} // namespace

extern "C" Q_DECL_EXPORT const platform::qr::Api *staffapp_qr_api(int version)
{
    // Another version gets null, so a caller never reads a table laid out differently.
    return version == platform::qr::VERSION ? &API : nullptr;
}
