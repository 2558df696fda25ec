#pragma once
// Every remote picture shown so far, by its address, so a picture is loaded once per run, within
// a budget: past it the pictures used least recently go first, but none that a view still shows.

#include <QHash>
#include <QImage>
#include <QString>

class Image_db {
public:
    static constexpr qint64 budgetBytes = 64 * 1024 * 1024;

    // Keeps the first picture of an address; later ones for it are dropped. A picture larger
    // than the whole budget is not kept.
    static void save(const QString &url, const QImage &image);
    // The stored picture, or a null QImage when the address holds none.
    [[nodiscard]] static QImage upload(const QString &url);

    // What the stored pictures take, in bytes.
    [[nodiscard]] static qint64 heldBytes();
    static void reset();
    // Changes at every reset, so a download begun before it is not kept after it.
    [[nodiscard]] static quint64 generation() { return m_generation; }

private:
    struct Entry {
        QImage image;
        quint64 used = 0; // when it was last stored or taken
    };
    static void trim();

    static inline QHash<QString, Entry> m_images = {};
    static inline quint64 m_clock = 0;
    static inline qint64 m_bytes = 0;
    static inline quint64 m_generation = 0;
};
