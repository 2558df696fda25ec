#pragma once
// Colouring for the task module's clips and icons.

#include <QtGlobal>

namespace platform {
class Node;
}

class Colors {
public:
    // Paints the whole clip, children included, in one colour, each pixel keeping its alpha.
    static void movieClipColor(platform::Node *clip, quint32 color);
};
