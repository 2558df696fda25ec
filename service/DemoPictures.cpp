/*
 * Draws placeholder portraits and zone views and returns them as JPEG bytes. The colours and
 * building heights come from hashes of the name, so the same name gives the same picture on each
 * run. The three public methods go through one cache, under a key prefix that keeps a staff id and
 * an equal member id apart.
 */
#include "DemoPictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// Three hash bytes give hue 0 to 358, saturation 90 to 169 and value 150 to 229; a first byte of
// 128 gives hue 180. Another salt gives the same name another colour. The casts matter because
// char may be signed, and a negative hue is not valid.
QColor colourFor(const QString &name, int salt)
{
    const QByteArray h = QCryptographicHash::hash((name + QString::number(salt)).toUtf8(), QCryptographicHash::Md5);
    return QColor::fromHsv(static_cast<unsigned char>(h[0]) * 360 / 256, 90 + static_cast<unsigned char>(h[1]) % 80,
                           150 + static_cast<unsigned char>(h[2]) % 80);
}

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

QByteArray portrait(const QString &name, int salt)
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(colourFor(name, salt));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colourFor(name, salt + 1).lighter(140));
    p.drawEllipse(QRectF(80, 45, 80, 80));           // head
    // This ellipse reaches down to y = 310 in a picture 240 high, so the lower edge cuts it off.
    p.drawEllipse(QRectF(35, 140, 170, 170));        // shoulders
    return jpeg(image);
}

// Pictures are drawn once per name and run.
QByteArray cached(const QString &key, const std::function<QByteArray()> &make)
{
    static QHash<QString, QByteArray> cache;
    auto it = cache.find(key);
    // make runs only when the key is missing.
    if (it == cache.end())
        it = cache.insert(key, make());
    return *it;
}

} // namespace

QByteArray DemoPictures::staff(const QString &id)
{
    return cached(QStringLiteral("staff/") + id, [&] { return portrait(id, 1); });
}

QByteArray DemoPictures::member(const QString &tc)
{
    return cached(QStringLiteral("member/") + tc, [&] { return portrait(tc, 7); });
}

QByteArray DemoPictures::zone(const QString &zone)
{
    return cached(QStringLiteral("zone/") + zone, [&] {
        // A 4:3 skyline: sky gradient, hills, a row of buildings.
        QImage image(640, 480, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 480);
        sky.setColorAt(0, colourFor(zone, 3).lighter(150));
        sky.setColorAt(1, colourFor(zone, 4));
        p.fillRect(image.rect(), sky);
        p.setPen(Qt::NoPen);
        p.setBrush(colourFor(zone, 5).darker(120));
        QPainterPath hills;
        hills.moveTo(0, 360);
        hills.quadTo(160, 260, 320, 340);
        hills.quadTo(480, 420, 640, 300);
        // The two lines down to the bottom corners turn the curve into a shape that can be filled.
        hills.lineTo(640, 480);
        hills.lineTo(0, 480);
        p.drawPath(hills);
        const QByteArray h = QCryptographicHash::hash(zone.toUtf8(), QCryptographicHash::Sha1);
        p.setBrush(colourFor(zone, 6).darker(160));
        for (int i = 0; i < 10; ++i) {
            // Heights run from 60 to 199. Buildings are 48 wide in steps of 62, so the tenth ends
            // at x = 626, inside the 640. SHA-1 gives 20 bytes, enough for ten.
            const int height = 60 + static_cast<unsigned char>(h[i]) % 140;
            p.drawRect(QRectF(20 + i * 62, 480 - height, 48, height));
        }
        p.end();
        return jpeg(image);
    });
}
