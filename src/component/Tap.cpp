/*
 * Pairs each release with the press before it by comparing target names.
 */
#include "Tap.h"

#include <memory>

void Tap::listen(platform::Node *node, std::function<void(platform::TouchEvent &)> handler)
{
    // Shared by both listeners, which outlive this call, so it cannot be a local captured by
    // reference.
    auto pressed = std::make_shared<QString>();
    node->addEventListener(platform::TouchEvent::BEGIN,
                           [pressed](platform::Event &e) { *pressed = static_cast<platform::TouchEvent &>(e).targetName(); });
    node->addEventListener(platform::TouchEvent::END, [pressed, handler = std::move(handler)](platform::Event &e) {
        auto &touch = static_cast<platform::TouchEvent &>(e);
        const bool same = touch.targetName() == *pressed;
        // Cleared before the handler runs, so no later release is compared with this press.
        pressed->clear();
        if (same)
            handler(touch);
    });
}
