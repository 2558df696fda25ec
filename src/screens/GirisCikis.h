#pragma once
// Attendance entries, exits and excuses. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class GirisCikis : public PlaceholderScreen {
    Q_OBJECT
public:
    GirisCikis() : PlaceholderScreen(QStringLiteral("GirisCikis"), QStringLiteral("PDKS"), QStringLiteral("GirisClose")) {}
};
