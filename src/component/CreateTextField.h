#pragma once
// Sets up a text label in an embedded face: not selectable, taking no taps, and with wrap
// on its width stays while its height follows the text.

#include "platform/Label.h"

#include <QString>

class CreateTextField {
public:
    using Align = platform::Label::Align;

    // size is in device pixels; height is accepted and not used, the text decides it.
    static void action(platform::Label *field, const QString &text, double size, Align align,
                       const QString &fontName, double width, double height, double x, double y,
                       quint32 color = 0x000000, bool wrap = true);
};
