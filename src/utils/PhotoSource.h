#pragma once
// What the two photo sources share: one photo from the camera or the photo library turned into
// a small JPEG, held until it is uploaded as the signed-in staff member's picture. The source
// is an invisible child of the account screen and reports by data messages.

#include "platform/Node.h"

#include <QByteArray>
#include <QImage>
#include <QNetworkReply>
#include <functional>

class PhotoSource : public platform::Node {
    Q_OBJECT
public:
    // The type of the source's data messages; the texts are the constants below.
    static inline const QString DATA = QStringLiteral("data");
    static inline const QString IMAGE_SHOW = QStringLiteral("imageShow");
    static inline const QString UPLOAD_SUCCESS = QStringLiteral("uploadSuccess");
    static inline const QString ERROR = QStringLiteral("error");
    static inline const QString PERMISSION_DENIED = QStringLiteral("permissionDenied");
    static inline const QString PROGRESS_FAILED = QStringLiteral("progressFailed");
    static inline const QString NOT_SUPPORTED = QStringLiteral("notSupported");
    // No camera to take a photo with; the photo library may still serve.
    static inline const QString NO_CAMERA = QStringLiteral("noCamera");

    virtual void captureImage() = 0;
    void chooseImage();
    // Uploads the held photo (the account screen calls it after "imageShow").
    void rerudazeSendServicePhoto();

    // The upload's answer is not read, only logged (its first logBytes); a longer one than
    // maxAnswerBytes is no answer of the service.
    static constexpr qint64 maxAnswerBytes = 1024 * 1024;
    static constexpr qsizetype logBytes = 2048;
    // Whether an upload's end counts as done: completed with status 200, not over the cap.
    [[nodiscard]] static bool uploadAccepted(QNetworkReply::NetworkError error, int status, qint64 answerBytes);
    // Takes the upload's reply in progress: its answer logged (its first logBytes) and counted,
    // the reply aborted past maxAnswerBytes; done, once, whether the upload counts as done
    // (uploadAccepted, and no web page). The upload hands over the transport's reply, the fuzz
    // target a fake one.
    static void receiveUploadAnswer(QNetworkReply *reply, std::function<void(bool)> done);

    // The encoded JPEG waiting for its upload; empty when none is held.
    [[nodiscard]] QByteArray heldPhoto() const { return m_held; }

protected:
    PhotoSource();

    // A photo delivered by the camera or the library: decoded, scaled to targetWidth() on white,
    // turned upright when turnsByExif(), encoded and held. Bytes that are no picture, or a
    // picture too large to handle, send "error".
    void read(const QByteArray &bytes);
    [[nodiscard]] virtual int targetWidth() const = 0;
    [[nodiscard]] virtual bool turnsByExif() const = 0;
    // Whether the upload's end sends its message before releasing the held photo.
    [[nodiscard]] virtual bool messageBeforeRelease() const { return false; }
    void send(const QString &text);

private:
    QByteArray m_held;
    // Counts held photos, so an upload that ends releases its own photo and not a newer one.
    quint64 m_generation = 0;
};
