#pragma once
// The election contact list of assigned members. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Zimmet : public PlaceholderScreen {
    Q_OBJECT
public:
    Zimmet() : PlaceholderScreen(QStringLiteral("Zimmet"), QStringLiteral("Zimmetler"), QStringLiteral("ZimmetClose")) {}
};
