#pragma once
// The layer a map would be drawn on. The app draws no map: every operation does nothing, and
// the layer only registers itself with MapsControl so the visit screens have something to call.

#include "component/Screen.h"

class MapsScreen : public Screen {
    Q_OBJECT
public:
    MapsScreen();

    void onAddedToStage() override;
    void initialize() override;
    void disposeTemporarily() override;

    void viewStart(double x, double y, double width, double height, bool flag = false);
    void setLayout(double x, double y, double width, double height);
    void localCentre();
    void showMap();
    void hideMap();
    void clearMap();
    void showUserLocation();
    void mapsLoader();
};
