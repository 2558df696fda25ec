#pragma once
// The button fills and the rule that picks a readable label colour for each.

#include <QtGlobal>

class ButtonColor {
public:
    static constexpr quint32 BLUE = 0x007DB7;
    static constexpr quint32 RED = 0xB7003C;
    static constexpr quint32 GREEN = 0x00B70B;
    static constexpr quint32 GRAY = 0xF9F9F9;
    static constexpr quint32 WHITE = 0xFFFFFF;

    // Red text on the light fills, white on every other fill.
    [[nodiscard]] static constexpr quint32 buttonTextFontColor(quint32 fill)
    {
        return (fill == GRAY || fill == WHITE) ? 0xFF3B30 : 0xFFFFFF;
    }
};
