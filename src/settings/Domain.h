#pragma once
// The task module's endpoint and the addresses of staff and member pictures.

#include <QString>

class Domain {
public:
    static inline QString app;
    static inline QString pictureRoot;
    [[nodiscard]] static QString rerudazeImagePath(const QString &id);
    // A new address at every call (the time query), so a changed picture is fetched again.
    [[nodiscard]] static QString rerudazeImageTcNoPath(const QString &tc);
    static void reset();
};
