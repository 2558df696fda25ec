#include "MultimediaCamera.h"

#include "CameraPanel.h"
#include "Stage.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace platform {

MultimediaCamera::MultimediaCamera() = default;

MultimediaCamera::~MultimediaCamera()
{
    if (m_panel)
        m_panel->deleteLater();
}

bool MultimediaCamera::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void MultimediaCamera::requestPermission(std::function<void(Permission)> answer)
{
    if (answer)
        answer(Permission::Granted);
}

bool MultimediaCamera::hasStillCapture() const
{
    return Stage::instance() != nullptr;
}

void MultimediaCamera::captureStill(Delivery delivered)
{
    Stage *stage = Stage::instance();
    // One panel at a time: a second capture while one is open answers as cancelled.
    if (!stage || m_panel) {
        if (delivered)
            delivered(std::nullopt);
        return;
    }
    m_panel = new CameraPanel(stage, std::move(delivered));
    m_panel->start();
}

} // namespace platform
