#pragma once
// The embedded faces: Open Sans Regular, Semibold and Light for text, and the icon font
// whose glyphs are the app's library symbols. Faces are named by our own font names.

#include <QFont>
#include <QString>

namespace platform {

class Fonts {
public:
    static inline const QString REGULAR = QStringLiteral("OpenSans-Regular");
    static inline const QString SEMIBOLD = QStringLiteral("OpenSans-Semibold");
    static inline const QString LIGHT = QStringLiteral("OpenSans-Light");
    static inline const QString ICONS = QStringLiteral("MaterialIcons");

    // Registers the embedded faces once; later calls do nothing.
    static void load();
    // The face with that name at a size in device pixels; an unknown name gives the regular face.
    [[nodiscard]] static QFont font(const QString &name, double pixelSize);
};

} // namespace platform
