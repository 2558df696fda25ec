#include "ImageUpload.h"

#include "component/ImageLoader.h"
#include "data/Image_db.h"
#include "platform/Bitmap.h"
#include "platform/Symbol.h"
#include "platform/Event.h"
#include "platform/PictureDecoder.h"
#include "utils/FormatUtil.h"

#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace {
constexpr int frameMs = 16;

// The views waiting for each address's download, by the cache's generation and the address,
// so a view after a reset of the cache does not wait on a download begun before it.
QHash<QString, QList<QPointer<ImageUpload>>> &waiting()
{
    static QHash<QString, QList<QPointer<ImageUpload>>> views;
    return views;
}

QString waitKey(quint64 generation, const QString &url)
{
    return QString::number(generation) + QLatin1Char(' ') + url;
}

// What the cache keeps: the picture on white, or a null image for one too large to show.
QImage cacheable(const QImage &image)
{
    constexpr int maxSide = platform::PictureDecoder::maxSide;
    if (image.isNull() || image.width() > maxSide || image.height() > maxSide)
        return {};
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// The picture the loader put into the holder, if it has arrived.
platform::Bitmap *pictureIn(platform::Node *holder)
{
    for (platform::Node *child : holder->children()) {
        if (auto *bitmap = qobject_cast<platform::Bitmap *>(child))
            return bitmap;
    }
    return nullptr;
}
} // namespace

ImageUpload::ImageUpload(const QString &placeholder, double x, double y, double width, double height, double alpha,
                         const QString &url, bool mask, bool circle, bool cache, quint32 tint)
    : m_placeholder(placeholder), m_x(x), m_y(y), m_width(width), m_height(height), m_alpha(alpha), m_url(url),
      m_mask(mask), m_circle(circle), m_cache(cache), m_tint(tint)
{
}

void ImageUpload::onAddedToStage()
{
    if (!m_placeholder.isEmpty()) {
        m_icon = ImageLoader::movieClipLoader(this, m_placeholder, QStringLiteral("icon_mc"), 1, 0, 0, false, true, true);
        if (m_icon) {
            if (m_tint != 0)
                FormatUtil::movieClipColorChange(m_icon, m_tint);
            m_icon->setXY(m_x + (m_width / 2 - m_icon->width() / 2), m_y + (m_height / 2 - m_icon->height() / 2));
        }
    }
    if (m_url.isEmpty())
        return;
    m_holder = new platform::Node();
    addChild(m_holder);
    if (m_cache)
        fetchThroughCache();
    else
        download();
}

void ImageUpload::fetchThroughCache()
{
    const QImage cached = Image_db::upload(m_url);
    if (!cached.isNull()) {
        showFromCache(cached);
        return;
    }
    m_holder->setAlpha(0);
    const QString url = m_url;
    const quint64 generation = Image_db::generation();
    const QString key = waitKey(generation, url);
    auto &views = waiting();
    const bool underWay = views.contains(key);
    views[key].append(QPointer<ImageUpload>(this));
    if (underWay)
        return;
    ImageLoader::fetchPicture(
        url,
        [url, generation, key](const QImage &image) {
            const QList<QPointer<ImageUpload>> asked = waiting().take(key);
            if (generation != Image_db::generation())
                return;
            const QImage picture = cacheable(image);
            Image_db::save(url, picture);
            for (const QPointer<ImageUpload> &view : asked) {
                if (!view)
                    continue;
                if (picture.isNull())
                    view->fail();
                else
                    view->showFromCache(picture);
            }
        },
        // One picture for every view waiting on it: decoded to cover the largest of their boxes.
        [key] {
            QSizeF box;
            for (const QPointer<ImageUpload> &view : waiting().value(key)) {
                if (view)
                    box = box.expandedTo(QSizeF(view->m_width, view->m_height));
            }
            return box;
        });
}

void ImageUpload::download()
{
    m_holder->setAlpha(0);
    QPointer<ImageUpload> self(this);
    ImageLoader::clipImageLoader(
        this, m_holder, m_url, 0, 0,
        [self] {
            if (self)
                self->fail();
        },
        QSizeF(m_width, m_height));
    // The loader reports only failures; arrival shows as the holder getting a width.
    m_frames = new QTimer(this);
    m_frames->setInterval(frameMs);
    connect(m_frames, &QTimer::timeout, this, &ImageUpload::watch);
    m_frames->start();
}

void ImageUpload::watch()
{
    if (m_failed || !(m_holder->width() > 0))
        return;
    m_frames->stop();
    platform::Bitmap *picture = pictureIn(m_holder);
    // The loader refuses what is too large; a picture put there otherwise is held to the same.
    constexpr int maxSide = platform::PictureDecoder::maxSide;
    if (!picture || picture->image().width() > maxSide || picture->image().height() > maxSide ||
        qint64(picture->image().width()) * picture->image().height() > platform::PictureDecoder::maxPixels) {
        if (picture)
            m_holder->removeChild(picture);
        fail();
        return;
    }
    fit();
}

void ImageUpload::showFromCache(const QImage &image)
{
    auto *picture = new platform::Bitmap(image);
    picture->setSmoothing(true);
    m_holder->addChild(picture);
    picture->setXY(0, 0);
    fit();
}

void ImageUpload::fit()
{
    if (m_icon)
        m_icon->setVisible(false);
    platform::Bitmap *picture = pictureIn(m_holder);
    if (!picture)
        return;
    const QSizeF cover = FormatUtil::deviceOptions(m_holder->width(), m_holder->height(), m_width, m_height);
    picture->setSize(cover.width(), cover.height());
    m_holder->setXY(m_x, m_y);
    m_holder->setAlpha(m_alpha);
    if (m_mask) {
        // The circle takes the box's height for both axes: a square box gets its inscribed circle.
        if (m_circle)
            m_holder->setMask(platform::Node::MaskShape::Ellipse, QRectF(0, 0, m_height, m_height));
        else
            m_holder->setMask(platform::Node::MaskShape::Rect, QRectF(0, 0, m_width, m_height));
    }
    emit pictureShown();
}

void ImageUpload::fail()
{
    if (m_failed)
        return;
    m_failed = true;
    if (m_frames)
        m_frames->stop();
    platform::DataEvent event(DATA, QStringLiteral("error"));
    dispatchEvent(event);
}
