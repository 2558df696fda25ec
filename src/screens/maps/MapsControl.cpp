/*
 * Forwards map calls to the layer in maps_mc, which MapsScreen fills in when it reaches the stage.
 * The pointer is a QPointer and turns null when the layer is destroyed, so the null tests also
 * cover a layer already gone.
 */
#include "MapsControl.h"

#include "MapsScreen.h"

void MapsControl::viewStart(double x, double y, double width, double height, bool flag)
{
    if (maps_mc)
        maps_mc->viewStart(x, y, width, height, flag);
}

void MapsControl::setLayout(double x, double y, double width, double height)
{
    if (maps_mc)
        maps_mc->setLayout(x, y, width, height);
}

void MapsControl::localCentre()
{
    if (maps_mc)
        maps_mc->localCentre();
}

void MapsControl::showMap()
{
    if (maps_mc)
        maps_mc->showMap();
}

void MapsControl::hideMap()
{
    if (maps_mc)
        maps_mc->hideMap();
}

void MapsControl::clearMap()
{
    if (maps_mc)
        maps_mc->clearMap();
}

void MapsControl::markerAdd(const QVariantMap &marker)
{
    Q_UNUSED(marker);
}

void MapsControl::reset()
{
    // Forgets the layer without deleting it.
    maps_mc = nullptr;
}
