#pragma once
// The white full-screen layer under every screen, so that nothing behind the app shows where
// a screen leaves gaps.

#include "component/Screen.h"

class Background : public Screen {
    Q_OBJECT
public:
    Background();

protected:
    void onAddedToStage() override;
};
