#include "ImageLoader.h"

#include "platform/Bitmap.h"
#include "platform/Network.h"
#include "platform/PictureDecoder.h"
#include "platform/Symbol.h"
#include "settings/App.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

platform::Symbol *ImageLoader::movieClipLoader(platform::Node *parent, const QString &symbol, const QString &name,
                                               double alpha, double x, double y, bool buttonMode, bool visible,
                                               bool scaleByApp, quint32 tint)
{
    if (!parent)
        return nullptr;
    auto *clip = new platform::Symbol(symbol, name);
    clip->setXY(x, y);
    clip->setAlpha(alpha);
    clip->setButtonMode(buttonMode);
    clip->setVisible(visible);
    parent->addChild(clip);
    if (scaleByApp)
        clip->setScaleXY(App::scale, App::scale);
    if (tint != 0)
        movieClipColorChange(clip, tint);
    else
        clip->setTint(std::nullopt);
    return clip;
}

void ImageLoader::movieClipColorChange(platform::Node *clip, quint32 color)
{
    if (clip)
        clip->setTint(color & 0xFFFFFF);
}

void ImageLoader::clipImageLoader(platform::Node *scene, platform::Node *clip, const QString &url, double x, double y,
                                  std::function<void()> onError)
{
    Q_UNUSED(scene);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (!clip) {
        // Nothing to load into; still report it the way every failure is reported.
        if (onError)
            QTimer::singleShot(0, std::move(onError));
        return;
    }
    auto *picture = new platform::Bitmap();
    clip->addChild(picture);
    picture->setXY(0, 0);

    QPointer<platform::Bitmap> target(picture);
    QNetworkReply *reply = fetchPicture(url, [target, onError = std::move(onError)](const QImage &image) {
        if (!target)
            return;
        if (image.isNull()) {
            if (onError)
                onError();
            return;
        }
        target->setSmoothing(true);
        target->setImage(image);
    });
    // A picture removed before its answer needs the answer no more.
    QObject::connect(picture, &QObject::destroyed, reply, &QNetworkReply::abort);
}

QNetworkReply *ImageLoader::fetchPicture(const QString &url, std::function<void(const QImage &)> done)
{
    QNetworkReply *reply = platform::Network::manager()->get(platform::Network::request(QUrl(url)));
    // A picture larger than any the app shows is cut off before it fills the memory.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > platform::PictureDecoder::maxBytes || total > platform::PictureDecoder::maxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError)
            image = platform::PictureDecoder::decode(reply->readAll());
        if (done)
            done(image);
    });
    return reply;
}
