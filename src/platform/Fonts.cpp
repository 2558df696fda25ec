#include "Fonts.h"

#include <QDebug>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QResource>

namespace platform {

namespace {

struct Face {
    QString family;
    QFont::Weight weight = QFont::Normal;
};

QHash<QString, Face> &faces()
{
    static QHash<QString, Face> table;
    return table;
}

// An uncompressed resource is registered where it lies in the binary: by its name, the font
// database would copy the whole file at registration and again at each face it opens.
int addFace(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0) {
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

void Fonts::load()
{
    if (!faces().isEmpty())
        return;
    const struct {
        QString name;
        const char *file;
        QFont::Weight weight;
    } files[] = {
        {REGULAR, ":/fonts/OpenSans-Regular.ttf", QFont::Normal},
        {SEMIBOLD, ":/fonts/OpenSans-Semibold.ttf", QFont::DemiBold},
        {LIGHT, ":/fonts/OpenSans-Light.ttf", QFont::Light},
        {ICONS, ":/fonts/MaterialIcons-Regular.ttf", QFont::Normal},
    };
    // The system's faces are listed first, so that ours, registered after them, win over a
    // system copy of the same family: a desktop's packed copy of the icon font took
    // milliseconds to unpack on the first icon of a start.
    (void)QFontDatabase::families();
    for (const auto &f : files) {
        const int id = addFace(QString::fromLatin1(f.file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qWarning() << "font not embedded:" << f.file;
            faces().insert(f.name, {QStringLiteral("sans-serif"), f.weight});
            continue;
        }
        faces().insert(f.name, {families.first(), f.weight});
    }
    // Every widget starts in the app's own face: with the system's, the first native field
    // looked up a system font and its fallbacks only to be given ours.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setFont(font(REGULAR, 24));
}

QFont Fonts::font(const QString &name, double pixelSize)
{
    load();
    const Face face = faces().value(name, faces().value(REGULAR));
    QFont font(face.family);
    font.setWeight(face.weight);
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace platform
