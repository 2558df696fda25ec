/*
 * Takes a still through the platform's camera, asking for permission first, and passes the bytes
 * to the shared read, which sends the outcome.
 */
#include "ios_PhotoCapture.h"

#include "platform/Camera.h"

#include <QPointer>

ios_PhotoCapture::ios_PhotoCapture() = default;

void ios_PhotoCapture::captureImage()
{
    QPointer<platform::Camera> camera(platform::Camera::instance());
    if (!camera || !camera->hasCamera()) {
        send(NO_CAMERA);
        return;
    }
    QPointer<ios_PhotoCapture> self(this);
    camera->requestPermission([self, camera](platform::Permission answer) {
        if (!self || !camera || answer != platform::Permission::Granted)
            return;
        // Checked after the grant, so "noCamera" can still follow a permission the user has given.
        if (!camera->hasStillCapture()) {
            self->send(NO_CAMERA);
            return;
        }
        camera->captureStill([self](std::optional<QByteArray> bytes) {
            if (self && bytes)
                self->read(*bytes);
        });
    });
}
