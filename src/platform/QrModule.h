#pragma once
// What the QR module gives the app: reading the one QR code in a grey picture with zxing-cpp.
// Only the module links zxing-cpp, loaded when a code is first read; it links nothing of the app.

#include <QString>
#include <optional>

namespace platform::qr {

inline constexpr int VERSION = 1;

struct Api {
    // One byte a pixel, rows stride bytes apart; the code's text, or nothing.
    std::optional<QString> (*decodeGray)(const unsigned char *bits, int width, int height, int stride);
};

using Entry = const Api *(*)(int version);
inline constexpr char ENTRY_NAME[] = "staffapp_qr_api";

// The module's Api, loaded on the first call; nullptr (no code is read) where it cannot be loaded.
[[nodiscard]] const Api *api();

} // namespace platform::qr
