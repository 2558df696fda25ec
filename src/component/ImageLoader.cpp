/*
 * Adds named symbols to the display tree and loads remote pictures in three steps:
 * clipImageLoader() puts an empty bitmap into the clip, fetchPicture() sends the request, and
 * receivePicture() gathers the body and decodes it. The outcome travels back through the done
 * callback as an image, null on failure, which either fills the bitmap or leads to onError. The
 * reply is the context of its own handlers and is deleted after it finishes.
 */
#include "ImageLoader.h"

#include "platform/Bitmap.h"
#include "platform/Network.h"
#include "platform/PictureDecoder.h"
#include "platform/ReplyGuard.h"
#include "platform/Symbol.h"
#include "settings/App.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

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
    // Only a tint of exactly 0 means no tint. For flat black pass 0xFF000000: it is not 0, and
    // movieClipColorChange() masks it down to colour 0.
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
                                  std::function<void()> onError, QSizeF box)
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
    QNetworkReply *reply = fetchPicture(
        url,
        [target, onError = std::move(onError)](const QImage &image) {
            // Destroying the picture aborts the reply, and an aborted reply still finishes and
            // gets here. The pointer is null by then, so neither the bitmap nor onError is
            // touched.
            if (!target)
                return;
            if (image.isNull()) {
                if (onError)
                    onError();
                return;
            }
            target->setSmoothing(true);
            target->setImage(image);
        },
        [box] { return box; });
    // A picture removed before its answer needs the answer no more.
    QObject::connect(picture, &QObject::destroyed, reply, &QNetworkReply::abort);
}

QNetworkReply *ImageLoader::fetchPicture(const QString &url, std::function<void(const QImage &)> done,
                                         std::function<QSizeF()> box)
{
    QNetworkRequest request = platform::Network::request(QUrl(url));
    // The request has to be complete before get() sends it. The handlers on the reply are then
    // connected before control returns to the event loop, so they miss none of its later signals.
    platform::ReplyGuard::verifyRedirects(request);
    QNetworkReply *reply = platform::Network::manager()->get(request);
    platform::Network::bound(reply);
    // A redirect may lead to another host, but only to one the address rule allows (https, or
    // http to a loopback host).
    platform::ReplyGuard::watchRedirects(reply, platform::ReplyGuard::Hosts::Any);
    receivePicture(reply, std::move(done), std::move(box));
    return reply;
}

void ImageLoader::receivePicture(QNetworkReply *reply, std::function<void(const QImage &)> done,
                                 std::function<QSizeF()> box)
{
    // A picture larger than any the app shows is cut off before it fills the memory, whether
    // or not its length was announced.
    auto body = std::make_shared<QByteArray>();
    // Shared, like the body, by handlers that run after this function has returned.
    auto overCap = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, overCap] {
        // Without an announced length the header converts to 0 and passes here; the count in the
        // readyRead handler then enforces the cap.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > platform::PictureDecoder::maxBytes) {
            *overCap = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, overCap] {
        if (*overCap || platform::ReplyGuard::takeAvailable(reply, *body, platform::PictureDecoder::maxBytes))
            return;
        *overCap = true;
        *body = QByteArray();
        // abort() makes the reply finish, so the flag is set and the body dropped first: the
        // finished handler must already see both.
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, body, overCap, done = std::move(done), box = std::move(box)] {
                         // Deletion is deferred because this handler runs inside a signal of the
                         // reply itself.
                         reply->deleteLater();
                         QImage image;
                         // A redirect not followed (a 3xx) or any status but 200 is no picture.
                         const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         // A reply that never got a status gives 0 and fails like a 404. Bytes
                         // that arrived since the last readyRead are taken here, and the body is
                         // decoded only if none are left unread.
                         if (reply->error() == QNetworkReply::NoError && status == 200 && !*overCap &&
                             platform::ReplyGuard::takeAvailable(reply, *body, platform::PictureDecoder::maxBytes) &&
                             reply->bytesAvailable() == 0)
                             image = platform::PictureDecoder::decodeToCover(*body, box ? box() : QSizeF());
                         *body = QByteArray();
                         // Reached on success and failure alike; image is still null unless the
                         // decoder filled it.
                         if (done)
                             done(image);
                     });
}
