#pragma once
// The viewfinder of the desktop camera: the live picture over the whole stage with a shutter
// and a cancel button. It hands back the photo as the camera encoded it, then closes itself.

#include "Camera.h"

#include <QTemporaryDir>
#include <QWidget>

class QCamera;
class QImageCapture;
class QLabel;
class QMediaCaptureSession;
class QVideoSink;

namespace platform {

class CameraPanel : public QWidget {
    Q_OBJECT
public:
    CameraPanel(QWidget *stage, Camera::Delivery delivered);
    ~CameraPanel() override;

    void start();

private:
    void shoot();
    // Delivers once, then the panel goes.
    void finish(std::optional<QByteArray> photo);

    Camera::Delivery m_delivered;
    QTemporaryDir m_dir;
    QMediaCaptureSession *m_session;
    QCamera *m_camera;
    QImageCapture *m_capture;
    QVideoSink *m_sink;
    QLabel *m_finder;
    bool m_done = false;
};

} // namespace platform
