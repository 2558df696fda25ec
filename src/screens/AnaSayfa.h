#pragma once
// The home screen. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class AnaSayfa : public PlaceholderScreen {
    Q_OBJECT
public:
    AnaSayfa() : PlaceholderScreen(QStringLiteral("AnaSayfa"), QStringLiteral("Ana Sayfa"), QStringLiteral("")) {}
};
