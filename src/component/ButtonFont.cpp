/*
 * Derives the button label's font from the app scale, which must be set first; a non-finite size
 * becomes 0.
 */
#include "ButtonFont.h"

#include "settings/App.h"
#include "settings/FontSettings.h"

#include <algorithm>
#include <cmath>

void ButtonFont::loader()
{
    const double size = 32 * App::scale;
    SIZE = std::isfinite(size) ? unsigned(std::clamp(size, 0.0, 1e6)) : 0;
    NAME = FontSettings::regular.fontName;
}

void ButtonFont::reset()
{
    SIZE = 0;
    NAME.clear();
}
