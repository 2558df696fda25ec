#pragma once
// The visit calendar. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Takvim : public PlaceholderScreen {
    Q_OBJECT
public:
    Takvim() : PlaceholderScreen(QStringLiteral("Takvim"), QStringLiteral("Randevular"), QStringLiteral("TakvimClose")) {}
    // Reloads the month's visits after an appointment was saved.
    void updateService() { record(QStringLiteral("updateService")); }
};
