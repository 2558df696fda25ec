#pragma once
// A native browser view over the stage: placed in a rectangle of device pixels, drawn above
// everything the display tree draws, shown and hidden as a whole. The app gets the platform's
// engine; tests put a recording view in its place.

#include <QObject>
#include <QRect>
#include <QUrl>
#include <functional>
#include <memory>

namespace platform {

class WebView : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<WebView>()>;

    // Disposing of the view takes it off the stage.
    ~WebView() override = default;

    // A new, shown view with no page; nullptr where no view can be placed (no stage).
    [[nodiscard]] static std::unique_ptr<WebView> make();
    // For tests: what make() returns instead; empty restores the platform's view.
    static void setFactory(Factory factory);

    virtual void setRect(const QRect &rect) = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void reload() = 0;
    // Takes the view off the stage or puts it back, keeping its page.
    virtual void setShown(bool shown) = 0;
};

} // namespace platform
