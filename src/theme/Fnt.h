#pragma once
// Font names by weight for the task module's theme: every theme face maps onto the embedded
// regular, semibold and light faces.

#include "platform/Fonts.h"

#include <QString>

class Fnt {
public:
    static inline const QString BOLD = QStringLiteral("Bold");
    static inline const QString REGULAR = QStringLiteral("Regular");
    static inline const QString LIGHT = QStringLiteral("Light");

    // Added to the theme's base size for the task bar's title.
    static constexpr double NAVIGATION_TEXT_SIZE = 2;

    // The embedded face of the weight; the face name is not looked at. "" for any other weight.
    [[nodiscard]] static QString name(const QString &face, const QString &weight)
    {
        Q_UNUSED(face);
        if (weight == BOLD)
            return platform::Fonts::SEMIBOLD;
        if (weight == REGULAR)
            return platform::Fonts::REGULAR;
        if (weight == LIGHT)
            return platform::Fonts::LIGHT;
        return QString();
    }
};
