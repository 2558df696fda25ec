#pragma once
// The notifications inbox. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Uyari : public PlaceholderScreen {
    Q_OBJECT
public:
    Uyari() : PlaceholderScreen(QStringLiteral("Uyari"), QStringLiteral("Bildirimler"), QStringLiteral("UyariClose")) {}
};
