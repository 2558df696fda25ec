#pragma once
// The login screen. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Login : public PlaceholderScreen {
    Q_OBJECT
public:
    Login() : PlaceholderScreen(QStringLiteral("Login"), QStringLiteral("Giriş"), QStringLiteral("")) {}
};
