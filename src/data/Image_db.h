#pragma once
// Every remote picture shown so far, by its address, so a picture is loaded once per run.

#include <QHash>
#include <QImage>
#include <QString>

class Image_db {
public:
    // Keeps the first picture of an address; later ones for it are dropped.
    static void save(const QString &url, const QImage &image);
    // The stored picture, or a null QImage when the address holds none.
    [[nodiscard]] static QImage upload(const QString &url);

    static void reset();
    // Changes at every reset, so a download begun before it is not kept after it.
    [[nodiscard]] static quint64 generation() { return m_generation; }

private:
    static inline QHash<QString, QImage> m_images = {};
    static inline quint64 m_generation = 0;
};
