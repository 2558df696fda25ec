#pragma once
// The chamber's agenda with personal notes. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Ajanda : public PlaceholderScreen {
    Q_OBJECT
public:
    Ajanda() : PlaceholderScreen(QStringLiteral("Ajanda"), QStringLiteral("Ajanda"), QStringLiteral("AjandaClose")) {}
};
