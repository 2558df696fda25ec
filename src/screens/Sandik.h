#pragma once
// The ballot-box lookup. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Sandik : public PlaceholderScreen {
    Q_OBJECT
public:
    Sandik() : PlaceholderScreen(QStringLiteral("Sandik"), QStringLiteral("Sandık Yerleri"), QStringLiteral("SandikClose")) {}
    void backClick() override;
};
