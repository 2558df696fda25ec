#pragma once
// The named colours of the sign-in screens, buttons and the main navigation bar, and the
// background of the app's input boxes.

#include <QtGlobal>

namespace platform {
class Node;
}

class ColorSettings {
public:
    static constexpr quint32 button_blue = 0x007DB7;
    static constexpr quint32 logo_color = 0x004B8D;
    static constexpr quint32 navigation_bar_bg = 0x01295A;
    static constexpr quint32 navigation_bar_bottomLine = 0x01295A;
    static constexpr quint32 navigation_bar_text = 0xFFFFFF;
    static constexpr quint32 navigation_bar_icon_color = 0xFFFFFF;
    static constexpr quint32 button_red = 0xB7003C;
    static constexpr quint32 button_green = 0x00B70B;

    // Replaces the target's drawing with a white box, square corners and a 1-pixel 0xB8BBBC
    // border. Focused boxes look the same; the flag is there for the callers that pass it.
    static void textBackground(platform::Node *target, double width, double height, bool focus = false);
};
