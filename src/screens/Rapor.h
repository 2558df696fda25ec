#pragma once
// The appointment reports. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Rapor : public PlaceholderScreen {
    Q_OBJECT
public:
    Rapor() : PlaceholderScreen(QStringLiteral("Rapor"), QStringLiteral("Raporlar"), QStringLiteral("RaporClose")) {}
};
