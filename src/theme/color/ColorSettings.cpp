/*
 * Draws input boxes through one DrawRoundRect call whose arguments do not depend on focus.
 */
#include "ColorSettings.h"

#include "component/DrawRoundRect.h"

void ColorSettings::textBackground(platform::Node *target, double width, double height, bool focus)
{
    Q_UNUSED(focus);
    DrawRoundRect::Action(target, width, height, 0, 0, 0, 0, 1, 0xB8BBBC, 0xFFFFFF, 1);
}
