/*
 * Sets every slot to null without deleting the objects; their owners keep them.
 */
#include "Scn.h"

void Scn::reset()
{
    SERVICE = nullptr;
    PRELOADER = nullptr;
    ADD_USER = nullptr;
    ADD_GROUP = nullptr;
    ADD_PROJECT = nullptr;
    ADD_TARGET = nullptr;
    ADD_WORKING_AREA = nullptr;
    MAIN = START = SCREENS = PICKER_LIST = LOADER = NAVIGATION_BAR = nullptr;
}
