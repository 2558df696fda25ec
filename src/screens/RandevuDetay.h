#pragma once
// An appointment's detail and form. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class RandevuDetay : public PlaceholderScreen {
    Q_OBJECT
public:
    RandevuDetay() : PlaceholderScreen(QStringLiteral("RandevuDetay"), QStringLiteral("Randevu"), QStringLiteral("RandevuDetayClose")) {}
};
