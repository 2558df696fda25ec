#pragma once
// The task module's icon sizes: a size code is the frame of an icon symbol that holds the
// icon at that size; the widths are design widths, scaled at every read.

#include "settings/App.h"

class IconSize {
public:
    static constexpr int LINE = 1;
    static constexpr int SMALL = 2;
    static constexpr int NORMAL = 3;
    static constexpr int MEDIUM = 4;
    static constexpr int LARGE = 5;

    [[nodiscard]] static double W_LINE() { return 16 * App::scale; }
    [[nodiscard]] static double W_24_SIZE() { return 24 * App::scale; }
    [[nodiscard]] static double W_SMALL() { return 32 * App::scale; }
    [[nodiscard]] static double W_NORMAL() { return 50 * App::scale; }
    [[nodiscard]] static double W_MEDIUM() { return 64 * App::scale; }
    [[nodiscard]] static double W_LARGE() { return 96 * App::scale; }
};
