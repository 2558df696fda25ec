#pragma once
// The IP address registration. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class IpChange : public PlaceholderScreen {
    Q_OBJECT
public:
    IpChange() : PlaceholderScreen(QStringLiteral("IpChange"), QStringLiteral("IP Kayıt"), QStringLiteral("IpChangeClose")) {}
};
