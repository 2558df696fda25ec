#pragma once
// A member's profile. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Profile : public PlaceholderScreen {
    Q_OBJECT
public:
    Profile() : PlaceholderScreen(QStringLiteral("Profile"), QStringLiteral("Profil"), QStringLiteral("ProfileClose")) {}
};
