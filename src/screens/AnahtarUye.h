#pragma once
// The election contact screen over a caller's key members: as Zimmet, with its own title and
// actions; both share one contact list.

#include "Secim.h"

class AnahtarUye : public Secim {
    Q_OBJECT
public:
    [[nodiscard]] static Setup anahtarUyeSetup();
    AnahtarUye();
};
