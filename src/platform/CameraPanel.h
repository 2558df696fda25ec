#pragma once
// The viewfinder of the desktop camera: the live picture over the whole stage with a shutter
// and a cancel button. It hands back the photo as the camera encoded it, then closes itself.

#include "Camera.h"

#include <QTemporaryDir>
#include <QWidget>

class QLabel;

namespace platform {

namespace media {
struct Api;
}

class CameraPanel : public QWidget {
    Q_OBJECT
public:
    CameraPanel(QWidget *stage, const media::Api &media, Camera::Delivery delivered);
    ~CameraPanel() override;

    void start();

private:
    void shoot();
    // Delivers once, then the panel goes.
    void finish(std::optional<QByteArray> photo);

    Camera::Delivery m_delivered;
    QTemporaryDir m_dir;
    const media::Api &m_media;
    QLabel *m_finder;
    QObject *m_camera;
    bool m_done = false;
};

} // namespace platform
