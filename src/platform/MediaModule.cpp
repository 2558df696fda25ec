// The camera's module: QtMultimedia's capture session behind the plain functions of
// MediaModule.h. Built apart from the app's code and loaded by it on first use.

#include "MediaModule.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

bool hasCamera()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

QCameraDevice chosenCamera(bool rear)
{
    // Many desktop cameras report no position, so a wish for the rear one often falls through to
    // the default. Without any camera that default is a null device.
    if (rear) {
        for (const QCameraDevice &device : QMediaDevices::videoInputs()) {
            if (device.position() == QCameraDevice::BackFace)
                return device;
        }
    }
    return QMediaDevices::defaultVideoInput();
}

// The session is the parent of the camera, the sink and the still capture, so deleting the
// returned object ends them all. It travels as a plain QObject, which lets the caller do without
// QtMultimedia.
QObject *makeCamera(QObject *parent, bool rear, bool autoTorch, bool stills, platform::media::CameraCalls calls)
{
    auto *session = new QMediaCaptureSession(parent);
    auto *camera = new QCamera(chosenCamera(rear), session);
    auto *sink = new QVideoSink(session);
    session->setCamera(camera);
    session->setVideoSink(sink);
    if (autoTorch && camera->isTorchModeSupported(QCamera::TorchAuto))
        camera->setTorchMode(QCamera::TorchAuto);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, session, [frame = calls.frame](const QVideoFrame &f) {
        // The conversion to an image is costly, so it is done just when someone takes the frames.
        if (frame)
            frame(f.toImage());
    });
    QObject::connect(camera, &QCamera::errorOccurred, session, [failed = calls.failed](QCamera::Error error) {
        if (error != QCamera::NoError && failed)
            failed();
    });
    // Without stills the session has no image capture: readyForStill() then answers false and
    // captureStill() does nothing.
    if (stills) {
        auto *capture = new QImageCapture(session);
        session->setImageCapture(capture);
        capture->setFileFormat(QImageCapture::JPEG);
        capture->setQuality(QImageCapture::HighQuality);
        QObject::connect(capture, &QImageCapture::errorOccurred, session, [failed = calls.failed] {
            if (failed)
                failed();
        });
        QObject::connect(capture, &QImageCapture::imageSaved, session, [saved = calls.saved](int, const QString &fileName) {
            if (saved)
                saved(fileName);
        });
    }
    return session;
}

QCamera *cameraOf(QObject *session)
{
    // The cast is unchecked: pass nothing but an object that makeCamera() returned.
    return static_cast<QMediaCaptureSession *>(session)->camera();
}

void start(QObject *session)
{
    cameraOf(session)->start();
}

void stop(QObject *session)
{
    cameraOf(session)->stop();
}

bool readyForStill(QObject *session)
{
    QImageCapture *capture = static_cast<QMediaCaptureSession *>(session)->imageCapture();
    return capture && capture->isReadyForCapture();
}

void captureStill(QObject *session, const QString &fileName)
{
    if (QImageCapture *capture = static_cast<QMediaCaptureSession *>(session)->imageCapture())
        capture->captureToFile(fileName);
}

// Filled by position, so the order must follow the fields of Api. Swapping start and stop would
// still compile, as their types match.
constexpr platform::media::Api API{hasCamera, makeCamera, start, stop, readyForStill, captureStill};

} // namespace

// C linkage keeps the exported name equal to ENTRY_NAME, by which it is looked up. The number is
// all that is compared, so a changed layout of Api or CameraCalls needs a new VERSION.
extern "C" Q_DECL_EXPORT const platform::media::Api *staffapp_media_api(int version)
{
    return version == platform::media::VERSION ? &API : nullptr;
}
