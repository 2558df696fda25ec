/*
 * Keeps one process-wide folder setting, falls back to the app-data location while it is empty,
 * and creates the folder on each dataDir() call.
 */
#include "Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString &configured()
{
    static QString dir;
    return dir;
}
} // namespace

QString Paths::dataDir()
{
    QString dir = configured();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

void Paths::setDataDir(const QString &dir)
{
    configured() = dir;
}

} // namespace platform
