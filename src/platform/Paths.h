#pragma once
// Where the device store and caches live: the --data-dir folder, else the platform's app-data folder.

#include <QString>

namespace platform {

class Paths {
public:
    [[nodiscard]] static QString dataDir();
    static void setDataDir(const QString &dir);
};

} // namespace platform
