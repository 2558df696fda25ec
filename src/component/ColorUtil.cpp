/*
 * Splits a colour into channels, lifts each one towards white and packs them again.
 */
#include "ColorUtil.h"

#include <algorithm>
#include <cmath>

quint32 ColorUtil::brightenColor(quint32 color, double percent)
{
    // The clamp below lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(percent))
        percent = 0;
    percent = std::clamp(percent, 0.0, 100.0);
    const Rgb c = hexToRgb(color);
    // Multiply before dividing so that whole percents give exact halves (76.5, not 76.4999...).
    const auto lift = [percent](int v) { return int(std::floor(v + (255 - v) * percent / 100.0 + 0.5)); };
    // At 30 percent 0x007DB7 becomes 0x4DA4CD: 0 gives 77, 125 gives 164 and 183 gives 205.
    return rgbToHex(lift(c.r), lift(c.g), lift(c.b));
}

ColorUtil::Rgb ColorUtil::hexToRgb(quint32 color)
{
    return {int((color >> 16) & 0xFF), int((color >> 8) & 0xFF), int(color & 0xFF)};
}

quint32 ColorUtil::rgbToHex(int r, int g, int b)
{
    const auto ch = [](int v) { return quint32(std::clamp(v, 0, 255)); };
    return (ch(r) << 16) | (ch(g) << 8) | ch(b);
}
