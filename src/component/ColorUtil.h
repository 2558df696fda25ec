#pragma once
// Colour arithmetic on 0xRRGGBB values, behind the top colour of gradient buttons.

#include <QtGlobal>

class ColorUtil {
public:
    struct Rgb {
        int r = 0;
        int g = 0;
        int b = 0;
    };

    // Moves each channel towards 255 by percent (0 to 100; not a number counts as 0).
    [[nodiscard]] static quint32 brightenColor(quint32 color, double percent);
    [[nodiscard]] static Rgb hexToRgb(quint32 color);
    // Channels outside 0..255 are held to that range.
    [[nodiscard]] static quint32 rgbToHex(int r, int g, int b);
};
