#pragma once
// The password reminder. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Forgot : public PlaceholderScreen {
    Q_OBJECT
public:
    Forgot() : PlaceholderScreen(QStringLiteral("Forgot"), QStringLiteral("Parolamı Unuttum"), QStringLiteral("ForgotClose")) {}
};
