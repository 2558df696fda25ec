#pragma once
// The task module's look: its text-size rule, faces and bar colours. Sizes follow the
// current scale at every read.

#include "settings/App.h"
#include "theme/Fnt.h"

#include <QString>

class Theme {
public:
    // The task module's text size: (24 + extra) design pixels, scaled.
    [[nodiscard]] static double fontSize(double extra = 0) { return (24 + extra) * App::scale; }

    static inline const QString regularFontName = Fnt::name(QString(), Fnt::REGULAR);
    static inline const QString boldFontName = Fnt::name(QString(), Fnt::BOLD);

    static constexpr quint32 navigationBarColor = 0xF6F8F9;
    static constexpr quint32 navigationBarTextColor = 0x222B37;
    [[nodiscard]] static double navigationTitleFontSize() { return fontSize(Fnt::NAVIGATION_TEXT_SIZE); }
    static inline const QString navigationTitleFontName = Fnt::name(QString(), Fnt::BOLD);
    static constexpr quint32 navigationBarIconColor = 0x9CA6AF;
    static constexpr quint32 navigationBottomBarColor = 0x01295A;
};
