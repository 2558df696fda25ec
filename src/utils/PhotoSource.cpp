/*
 * Carries one photo from picked or captured bytes to an encoded JPEG in memory, then posts it and
 * reports each outcome by a data message. Both ways in end in read, which fills the held photo and
 * raises the generation; the upload remembers that generation and compares it when the answer
 * arrives. Permission, picking and upload all finish in callbacks, so each callback checks through
 * a guarded pointer that the source still exists.
 */
#include "PhotoSource.h"

#include "data/User_db.h"
#include "platform/Event.h"
#include "platform/ExifOrientation.h"
#include "platform/Network.h"
#include "platform/PhotoLibrary.h"
#include "platform/PictureDecoder.h"
#include "platform/ReplyGuard.h"
#include "settings/App.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QTransform>
#include <QUrl>

#include <memory>

PhotoSource::PhotoSource()
{
    setVisible(false);
}

void PhotoSource::send(const QString &text)
{
    platform::DataEvent event(DATA, text);
    dispatchEvent(event);
}

void PhotoSource::chooseImage()
{
    QPointer<platform::PhotoLibrary> library(platform::PhotoLibrary::instance());
    if (!library) {
        send(NOT_SUPPORTED);
        return;
    }
    QPointer<PhotoSource> self(this);
    library->requestPermission([self, library](platform::Permission answer) {
        if (!self || !library)
            return;
        switch (answer) {
        case platform::Permission::Denied:
            self->send(PERMISSION_DENIED);
            return;
        case platform::Permission::AlreadyAsking:
            self->send(PROGRESS_FAILED);
            return;
        case platform::Permission::Granted:
            break;
        }
        if (!library->canBrowse()) {
            self->send(NOT_SUPPORTED);
            return;
        }
        // An empty optional means that no bytes were delivered; it ends the request without a
        // message and leaves a photo held earlier as it was.
        library->pick([self](std::optional<QByteArray> bytes) {
            if (self && bytes)
                self->read(*bytes);
        });
    });
}

void PhotoSource::read(const QByteArray &bytes)
{
    // The angle is read from the encoded bytes, but the turn is made after scaling, so
    // targetWidth() is the width before the turn. With a target of 320 and an angle of 90, a 1600
    // by 1200 picture is scaled by 0.2 to 320 by 240 and ends 240 wide and 320 high.
    const int angle = turnsByExif() ? platform::ExifOrientation::angle(bytes) : 0;
    const QImage picture = platform::PictureDecoder::decode(bytes);
    if (picture.isNull()) {
        send(ERROR);
        return;
    }
    // The null check above also keeps this division from meeting a width of zero.
    const double s = double(targetWidth()) / picture.width();
    // Cut toward zero, as the pixel grid takes it.
    const int width = int(picture.width() * s);
    const int height = int(picture.height() * s);
    // A very narrow picture grows very tall at this width; refuse it before allocating.
    if (width < 1 || height < 1 || height > platform::PictureDecoder::maxSide) {
        send(ERROR);
        return;
    }
    QImage scaled(width, height, QImage::Format_RGB32);
    scaled.fill(Qt::white);
    {
        // The inner block ends the painter before the image it draws on is read for turning and
        // saving.
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(s, s);
        painter.drawImage(0, 0, picture);
    }
    // Qt turns clockwise for a positive angle, y pointing down: at 90 the top edge goes right.
    const QImage upright = angle == 0 ? scaled : scaled.transformed(QTransform().rotate(angle));

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!upright.save(&buffer, "JPG", 80)) {
        send(ERROR);
        return;
    }
    // Reached only after the encoding succeeded, so a picture that fails leaves the earlier photo
    // and its generation in place.
    m_held = jpeg;
    ++m_generation;
    setVisible(false);
    send(IMAGE_SHOW);
}

void PhotoSource::rerudazeSendServicePhoto()
{
    // An empty body would replace the staff member's picture with nothing.
    if (m_held.isEmpty()) {
        send(ERROR);
        return;
    }
    const QString address = App::rerudaze_upload_image + QStringLiteral("?dosya=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(User_db::ID)) + QStringLiteral(".jpg");
    QNetworkRequest request = platform::Network::request(QUrl(address));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    platform::ReplyGuard::verifyRedirects(request);
    // The request keeps its own reference to the bytes, so clearing or replacing m_held during the
    // upload does not change what is sent.
    QNetworkReply *reply = platform::Network::manager()->post(request, m_held);
    platform::Network::bound(reply, platform::Network::uploadDeadlineMs(m_held.size()));
    platform::ReplyGuard::watchRedirects(reply, platform::ReplyGuard::Hosts::Same);
    const quint64 generation = m_generation;
    QPointer<PhotoSource> self(this);
    receiveUploadAnswer(reply, [self, generation](bool accepted) {
        if (!self)
            return;
        const QString message = accepted ? UPLOAD_SUCCESS : ERROR;
        // If photo 1 is uploading when photo 2 is read, the generation is 2 against the remembered
        // 1, and photo 2 stays held. The release does not depend on success: after a failed upload
        // the photo is gone too, and sending again gives "error" until a new one is read.
        const bool release = self->m_generation == generation;
        if (self->messageBeforeRelease()) {
            self->send(message);
            // A listener may delete this source or have a new photo read while the message is
            // handled, so both are checked again after sending.
            if (self && release && self->m_generation == generation)
                self->m_held.clear();
        } else {
            if (release)
                self->m_held.clear();
            self->send(message);
        }
    });
}

void PhotoSource::receiveUploadAnswer(QNetworkReply *reply, std::function<void(bool)> done)
{
    // The answer is only logged: its start is kept, the rest counted and dropped as it comes.
    auto head = std::make_shared<QByteArray>();
    // Shared by the two handlers below, which outlive this function; they are freed together with
    // the reply's connections.
    auto received = std::make_shared<qint64>(0);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, head, received] {
        const QByteArray chunk = reply->readAll();
        *received += chunk.size();
        // With 2000 bytes kept, a chunk of 500 adds just 48 to the log text but counts in full.
        if (head->size() < logBytes)
            head->append(chunk.left(logBytes - head->size()));
        // Aborting still leads to the finished handler, where the count above the cap makes the
        // result false.
        if (*received > maxAnswerBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, head, received, done = std::move(done)] {
        // Deletion waits for the event loop, so the reply stays usable through the rest of this
        // handler.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An aborted reply may already be closed, and reading is valid only on an open device.
        if (reply->isOpen()) {
            const QByteArray rest = reply->readAll();
            *received += rest.size();
            if (head->size() < logBytes)
                head->append(rest.left(logBytes - head->size()));
        }
        qDebug().noquote() << "addprofile" << status << QString::fromUtf8(*head) << "(" << *received << "bytes)";
        // A web page in place of the answer (a portal, a proxy's error) is no upload done.
        const bool page = platform::Network::isPage(reply, *head);
        if (done)
            done(!page && uploadAccepted(reply->error(), status, *received));
    });
}

bool PhotoSource::uploadAccepted(QNetworkReply::NetworkError error, int status, qint64 answerBytes)
{
    // An error page is no success, even when the transport completed; nor is a redirect not
    // followed, nor an endless answer.
    return error == QNetworkReply::NoError && status == 200 && answerBytes <= maxAnswerBytes;
}
