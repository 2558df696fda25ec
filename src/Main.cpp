#include "Main.h"

#include "StartProject.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "settings/App.h"

Main::Main(QSizeF deviceSize, const QString &manufacturer) : platform::Node(QStringLiteral("Main"))
{
    onResize(deviceSize, manufacturer);
}

void Main::onResize(QSizeF deviceSize, const QString &manufacturer)
{
    App::setPlatform(manufacturer);
    App::setMetrics(deviceSize.width(), deviceSize.height());
    m_service = new Service;
    addChild(m_service);
    // The shell's whole set-up runs as it is added; the start-up check may already be sent.
    m_start = new StartProject;
    addChild(m_start);
    m_preloader = new Preloader;
    addChild(m_preloader);
    m_preloader->disposeTemporarily();
}
