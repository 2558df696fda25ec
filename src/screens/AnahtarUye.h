#pragma once
// The election contact list of key members. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class AnahtarUye : public PlaceholderScreen {
    Q_OBJECT
public:
    AnahtarUye() : PlaceholderScreen(QStringLiteral("AnahtarUye"), QStringLiteral("Anahtar Üye"), QStringLiteral("AnahtarUyeClose")) {}
};
