#pragma once
// The older notifications screen. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Bildirim : public PlaceholderScreen {
    Q_OBJECT
public:
    Bildirim() : PlaceholderScreen(QStringLiteral("Bildirim"), QStringLiteral("Bildirimler"), QStringLiteral("BildirimClose")) {}
};
