#pragma once
// The button label's size and face, fixed once by the start-up before any button is drawn.

#include <QString>

class ButtonFont {
public:
    static inline unsigned SIZE = 0;
    static inline QString NAME;

    // SIZE = 32 design pixels at the current scale, cut to a whole number; NAME = the regular face.
    static void loader();
    static void reset();
};
