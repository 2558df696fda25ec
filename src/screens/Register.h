#pragma once
// The registration form. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Register : public PlaceholderScreen {
    Q_OBJECT
public:
    Register() : PlaceholderScreen(QStringLiteral("Register"), QStringLiteral("Kayıt Ol"), QStringLiteral("RegisterClose")) {}
};
