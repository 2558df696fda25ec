#pragma once
// What every screen of the shell offers: show and load, hide, lay out again, and the
// action of its own back control. The router relies on nothing else.

#include "platform/Node.h"

#include <functional>

namespace platform { class TouchEvent; }

class Screen : public platform::Node {
    Q_OBJECT
public:
    explicit Screen(const QString &name = QString()) : platform::Node(name) {}

    // Makes the screen visible and starts what it shows; called again while visible, it reloads.
    virtual void initialize() { setVisible(true); }
    // Hides the screen, its native fields and web views included; the content stays.
    virtual void disposeTemporarily() { setVisible(false); }
    virtual void screenSizeUpdate() {}
    virtual void backClick() {}

protected:
    // A full-screen black veil at the alpha as the screen's own drawing; it takes every tap,
    // so nothing beneath a modal overlay can be touched.
    void drawVeil(double alpha);
    // Runs the handler at the release of a press on the same hit area (the release event), so a
    // finger that slides off lets go of nothing.
    void onTap(std::function<void(platform::TouchEvent &)> handler);
};
