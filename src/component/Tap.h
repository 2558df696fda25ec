#pragma once
// A tap as screens and rows take it: a press released over the hit area (by name) that it
// began on, so a finger that slides off lets go of nothing.

#include "platform/Event.h"
#include "platform/Node.h"

#include <functional>

namespace Tap {

// Runs the handler with the release event of every tap on the node or its children.
void listen(platform::Node *node, std::function<void(platform::TouchEvent &)> handler);

} // namespace Tap
