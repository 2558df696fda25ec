/*
 * Keeps the run's one camera, made as a MultimediaCamera on first use unless setInstance() came
 * before; setting null brings that default back.
 */
#include "Camera.h"

#include "MultimediaCamera.h"

namespace platform {

namespace {
std::unique_ptr<Camera> &current()
{
    static std::unique_ptr<Camera> camera;
    return camera;
}
} // namespace

Camera *Camera::instance()
{
    if (!current())
        current() = std::make_unique<MultimediaCamera>();
    return current().get();
}

void Camera::setInstance(std::unique_ptr<Camera> camera)
{
    current() = std::move(camera);
}

} // namespace platform
