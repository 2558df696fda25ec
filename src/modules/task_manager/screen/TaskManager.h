#pragma once
// The task module. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class TaskManager : public PlaceholderScreen {
    Q_OBJECT
public:
    TaskManager() : PlaceholderScreen(QStringLiteral("TaskManager"), QStringLiteral("Görev Yöneticisi"), QStringLiteral("GorevClose")) {}
    // The back key does nothing inside the task module; its own bar leaves it.
    void backClick() override { record(QStringLiteral("backClick")); }

protected:
    void backControl() override { raiseClose(); }
};
