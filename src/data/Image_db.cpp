#include "Image_db.h"

#include <algorithm>
#include <vector>

void Image_db::save(const QString &url, const QImage &image)
{
    // A null picture would take the address and keep the real one out for the whole run.
    if (image.isNull() || m_images.contains(url) || image.sizeInBytes() > budgetBytes)
        return;
    m_images.insert(url, Entry{image, ++m_clock});
    m_bytes += image.sizeInBytes();
    trim();
}

QImage Image_db::upload(const QString &url)
{
    const auto it = m_images.find(url);
    if (it == m_images.end())
        return QImage();
    it->used = ++m_clock;
    return it->image;
}

qint64 Image_db::heldBytes()
{
    return m_bytes;
}

void Image_db::trim()
{
    if (m_bytes <= budgetBytes)
        return;
    std::vector<std::pair<quint64, QString>> order;
    order.reserve(size_t(m_images.size()));
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it)
        order.emplace_back(it->used, it.key());
    std::sort(order.begin(), order.end());
    for (const auto &[used, url] : order) {
        if (m_bytes <= budgetBytes)
            break;
        auto it = m_images.find(url);
        // A picture a view still shows shares its pixels with that view: dropping it frees nothing.
        if (!it->image.isDetached())
            continue;
        m_bytes -= it->image.sizeInBytes();
        m_images.erase(it);
    }
}

void Image_db::reset()
{
    m_images.clear();
    m_bytes = 0;
    ++m_generation;
}
