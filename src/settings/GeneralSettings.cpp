/*
 * Empties the endpoint and store links and turns the platform flag off.
 */
#include "GeneralSettings.h"

void GeneralSettings::reset()
{
    DOMAIN.clear();
    ANDROID_STORE.clear();
    APPLE_STORE.clear();
    ANDROID = false;
}
