#pragma once
// The device's photo library: the permission to read it and a picker that hands back one
// photo's bytes. On a desktop a file chooser stands in for it.

#include "Permission.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class PhotoLibrary : public QObject {
    Q_OBJECT
public:
    // The photo's bytes as stored; nothing when cancelled or unreadable.
    using Delivery = std::function<void(std::optional<QByteArray>)>;

    // Asks every time; the answer may come at once or later.
    virtual void requestPermission(std::function<void(Permission)> answer) = 0;
    [[nodiscard]] virtual bool canBrowse() const = 0;
    // Opens the picker; delivered is called once.
    virtual void pick(Delivery delivered) = 0;

    // The library of this run: the platform's, or one a test put in place.
    [[nodiscard]] static PhotoLibrary *instance();
    static void setInstance(std::unique_ptr<PhotoLibrary> library);
};

} // namespace platform
