#pragma once
// The device's camera for one still photo: whether there is one, the permission to use it,
// and the platform's capture interface, which hands back the photo's encoded bytes.

#include "Permission.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Camera : public QObject {
    Q_OBJECT
public:
    // The photo's bytes as the camera encoded them; nothing when cancelled or failed.
    using Delivery = std::function<void(std::optional<QByteArray>)>;

    [[nodiscard]] virtual bool hasCamera() const = 0;
    // Asks every time; the answer may come at once or later.
    virtual void requestPermission(std::function<void(Permission)> answer) = 0;
    // Whether the platform offers an interface for taking a still photo.
    [[nodiscard]] virtual bool hasStillCapture() const = 0;
    // Opens that interface; delivered is called once.
    virtual void captureStill(Delivery delivered) = 0;

    // The camera of this run: the platform's, or one a test put in place.
    [[nodiscard]] static Camera *instance();
    static void setInstance(std::unique_ptr<Camera> camera);
};

} // namespace platform
