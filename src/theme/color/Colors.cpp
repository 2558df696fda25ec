/*
 * Passes clip and colour on to ImageLoader, which does the recolouring.
 */
#include "Colors.h"

#include "component/ImageLoader.h"

void Colors::movieClipColor(platform::Node *clip, quint32 color)
{
    ImageLoader::movieClipColorChange(clip, color);
}
