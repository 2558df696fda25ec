/*
 * Registers itself as the layer that MapsControl calls and switches its own visibility; the map
 * operations have empty bodies.
 */
#include "MapsScreen.h"

#include "MapsControl.h"

MapsScreen::MapsScreen() : Screen(QStringLiteral("MapsScreen")) {}

void MapsScreen::onAddedToStage()
{
    // The latest layer to reach the stage takes the place of an earlier one.
    MapsControl::maps_mc = this;
    mapsLoader();
}

void MapsScreen::initialize()
{
    setVisible(true);
}

void MapsScreen::disposeTemporarily()
{
    setVisible(false);
}

void MapsScreen::viewStart(double, double, double, double, bool) {}
void MapsScreen::setLayout(double, double, double, double) {}
void MapsScreen::localCentre() {}
void MapsScreen::showMap() {}
void MapsScreen::hideMap() {}
void MapsScreen::clearMap() {}
void MapsScreen::showUserLocation() {}
void MapsScreen::mapsLoader() {}
