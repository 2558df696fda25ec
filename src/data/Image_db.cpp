#include "Image_db.h"

void Image_db::save(const QString &url, const QImage &image)
{
    // A null picture would take the address and keep the real one out for the whole run.
    if (image.isNull() || m_images.contains(url))
        return;
    m_images.insert(url, image);
}

QImage Image_db::upload(const QString &url)
{
    return m_images.value(url);
}

void Image_db::reset()
{
    m_images.clear();
    ++m_generation;
}
