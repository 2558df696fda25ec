/*
 * Takes a desktop photo through a single panel over the stage, driven by the function table that
 * api() loads.
 */
#include "MultimediaCamera.h"

#include "CameraPanel.h"
#include "MediaModule.h"
#include "Module.h"
#include "Stage.h"

namespace platform {

namespace media {

const Api *api()
{
    // The static keeps a failed load too: it is not tried again in this run.
    static const Api *const loaded = Module::api<Api>("staffapp_media", ENTRY_NAME, VERSION);
    return loaded;
}

} // namespace media

MultimediaCamera::MultimediaCamera() = default;

MultimediaCamera::~MultimediaCamera()
{
    if (m_panel)
        m_panel->deleteLater();
}

bool MultimediaCamera::hasCamera() const
{
    const media::Api *media = media::api();
    return media && media->hasCamera();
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
    const media::Api *media = stage ? media::api() : nullptr;
    // One panel at a time: a second capture while one is open answers as cancelled.
    if (!stage || !media || m_panel) {
        if (delivered)
            delivered(std::nullopt);
        return;
    }
    // m_panel is a QPointer and turns null once the panel is deleted, which is what lets the next
    // capture open.
    m_panel = new CameraPanel(stage, *media, std::move(delivered));
    m_panel->start();
}

} // namespace platform
