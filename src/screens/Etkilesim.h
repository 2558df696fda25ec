#pragma once
// The interaction page. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Etkilesim : public PlaceholderScreen {
    Q_OBJECT
public:
    Etkilesim() : PlaceholderScreen(QStringLiteral("Etkilesim"), QStringLiteral("Etkileşim"), QStringLiteral("EtkilesimClose")) {}
};
