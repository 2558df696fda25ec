#pragma once
// The appointment search. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Randevu : public PlaceholderScreen {
    Q_OBJECT
public:
    Randevu() : PlaceholderScreen(QStringLiteral("Randevu"), QStringLiteral("Randevu Al"), QStringLiteral("RandevuClose")) {}
    // Shows the search field again once the appointment detail above has closed.
    void searchActivate() { record(QStringLiteral("searchActivate")); }
};
