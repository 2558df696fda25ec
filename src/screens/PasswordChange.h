#pragma once
// The password change. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class PasswordChange : public PlaceholderScreen {
    Q_OBJECT
public:
    PasswordChange() : PlaceholderScreen(QStringLiteral("PasswordChange"), QStringLiteral("Parola Değiştir"), QStringLiteral("ParolaDegistirClose")) {}
};
