#pragma once
// Inventory held, handed over and taken over. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Envanter : public PlaceholderScreen {
    Q_OBJECT
public:
    Envanter() : PlaceholderScreen(QStringLiteral("Envanter"), QStringLiteral("Envanter"), QStringLiteral("EnvanterClose")) {}
    // Asks for the note before a scanned item is taken over.
    void envanterNotuEkle() { record(QStringLiteral("envanterNotuEkle")); }
};
