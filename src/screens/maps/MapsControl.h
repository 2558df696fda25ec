#pragma once
// The map operations the visit screens call; they pass on to the map layer, which draws
// nothing. Calls made before the layer is on the stage do nothing either.

#include <QPointer>
#include <QVariantMap>

class MapsScreen;

class MapsControl {
public:
    // The layer, once it has reached the stage.
    static inline QPointer<MapsScreen> maps_mc;

    static void viewStart(double x, double y, double width, double height, bool flag = false);
    static void setLayout(double x, double y, double width, double height);
    static void localCentre();
    static void showMap();
    static void hideMap();
    static void clearMap();
    static void markerAdd(const QVariantMap &marker);

    static void reset();
};
