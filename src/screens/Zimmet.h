#pragma once
// The election contact screen over the members assigned to a caller: as Secim, with its own
// title and actions, the assignment supervisor flag and no adding or removing.

#include "Secim.h"

class Zimmet : public Secim {
    Q_OBJECT
public:
    [[nodiscard]] static Setup zimmetSetup();
    Zimmet();
};
