#pragma once
// Leave balances and requests. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Vacation : public PlaceholderScreen {
    Q_OBJECT
public:
    Vacation() : PlaceholderScreen(QStringLiteral("Vacation"), QStringLiteral("İzinler"), QStringLiteral("IzinClose")) {}
};
