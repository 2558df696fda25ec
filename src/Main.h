#pragma once
// The app's root: fixes the screen metrics and platform flags once, then adds the request
// facade, the shell with every screen, and the touch shield above everything.

#include "platform/Node.h"

class Service;
class StartProject;
class Preloader;

class Main : public platform::Node {
    Q_OBJECT
public:
    // deviceSize: the full screen in device pixels; manufacturer: the platform's maker text.
    Main(QSizeF deviceSize, const QString &manufacturer);

    [[nodiscard]] StartProject *shell() const { return m_start; }
    [[nodiscard]] Preloader *shield() const { return m_preloader; }

private:
    void onResize(QSizeF deviceSize, const QString &manufacturer);

    Service *m_service = nullptr;
    StartProject *m_start = nullptr;
    Preloader *m_preloader = nullptr;
};
