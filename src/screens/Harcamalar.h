#pragma once
// Expense items and forms. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Harcamalar : public PlaceholderScreen {
    Q_OBJECT
public:
    Harcamalar() : PlaceholderScreen(QStringLiteral("Harcamalar"), QStringLiteral("Harcamalar"), QStringLiteral("HarcamalarClose")) {}
};
