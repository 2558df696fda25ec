#pragma once
// A period's appointments. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Bugun : public PlaceholderScreen {
    Q_OBJECT
public:
    Bugun() : PlaceholderScreen(QStringLiteral("Bugun"), QStringLiteral("Randevular"), QStringLiteral("BugunClose")) {}
};
