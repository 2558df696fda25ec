#pragma once
// The own reference list. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Referanslar : public PlaceholderScreen {
    Q_OBJECT
public:
    Referanslar() : PlaceholderScreen(QStringLiteral("Referanslar"), QStringLiteral("Referanslar"), QStringLiteral("ReferanslarClose")) {}
};
