#pragma once
// A screen-view hook without effect.

#include <QString>

class AnalyticsHelper {
public:
    static void trackScreenView(const QString &) {}
};
