#pragma once
// The camera on a desktop through QtMultimedia: the default video input, taken through a
// viewfinder panel over the stage. The desktop has no camera permission to ask for.

#include "Camera.h"

#include <QPointer>

namespace platform {

class CameraPanel;

class MultimediaCamera : public Camera {
    Q_OBJECT
public:
    MultimediaCamera();
    ~MultimediaCamera() override;

    [[nodiscard]] bool hasCamera() const override;
    void requestPermission(std::function<void(Permission)> answer) override;
    [[nodiscard]] bool hasStillCapture() const override;
    void captureStill(Delivery delivered) override;

private:
    QPointer<CameraPanel> m_panel;
};

} // namespace platform
