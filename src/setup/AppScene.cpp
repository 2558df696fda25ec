/*
 * Clears the shared picker pointer without deleting the picker.
 */
#include "AppScene.h"

void AppScene::reset()
{
    PICKER_LIST = nullptr;
}
