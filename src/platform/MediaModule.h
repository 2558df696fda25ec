#pragma once
// What the camera's module gives the app: the device's cameras through QtMultimedia. Only the
// module links QtMultimedia (with the sound and codec libraries it brings), loaded when a
// camera is first asked for; it links nothing of the app.

#include <QString>
#include <functional>

class QImage;
class QObject;

namespace platform::media {

inline constexpr int VERSION = 1;

struct CameraCalls {
    std::function<void(const QImage &frame)> frame;
    std::function<void()> failed;
    // Stills only: the file written, or failed.
    std::function<void(const QString &fileName)> saved;
};

struct Api {
    bool (*hasCamera)();
    // A stopped camera (the rear one where asked for and present, else the default), owned by
    // parent; its frames as images. With stills, it also takes JPEG photos.
    QObject *(*makeCamera)(QObject *parent, bool rear, bool autoTorch, bool stills, CameraCalls calls);
    void (*start)(QObject *camera);
    void (*stop)(QObject *camera);
    bool (*readyForStill)(QObject *camera);
    void (*captureStill)(QObject *camera, const QString &fileName);
};

using Entry = const Api *(*)(int version);
inline constexpr char ENTRY_NAME[] = "staffapp_media_api";

// The module's Api, loaded on the first call; nullptr (no camera) where it cannot be loaded.
[[nodiscard]] const Api *api();

} // namespace platform::media
