#pragma once
// The embedded text faces as the screens name them, the offset added to design text sizes,
// and the title font of the main navigation bar, which the start-up sets once.

#include "platform/Fonts.h"

#include <QString>

class FontSettings {
public:
    // An embedded face; screens hand its font name to labels and native fields.
    struct Face {
        QString fontName;
    };

    static inline const Face regular{platform::Fonts::REGULAR};
    static inline const Face bold{platform::Fonts::SEMIBOLD};

    static constexpr double LARGE_SIZE = 0;

    static inline double NAVIGATION_TEXT_SIZE = 32;
    static inline QString NAVIGATION_FONT_NAME;

    static void reset()
    {
        NAVIGATION_TEXT_SIZE = 32;
        NAVIGATION_FONT_NAME.clear();
    }
};
