#pragma once
// The own account. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Hesabim : public PlaceholderScreen {
    Q_OBJECT
public:
    Hesabim() : PlaceholderScreen(QStringLiteral("Hesabim"), QStringLiteral("Hesabım"), QStringLiteral("HesabimClose")) {}
};
