#pragma once
// The election contact list of references. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Secim : public PlaceholderScreen {
    Q_OBJECT
public:
    Secim() : PlaceholderScreen(QStringLiteral("Secim"), QStringLiteral("Referanslar"), QStringLiteral("SecimClose")) {}
};
