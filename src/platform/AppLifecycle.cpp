/*
 * Turns Qt's application state into activated() and deactivated(), and sends quitting and opening
 * to a replaced handler where one is set, else to Qt. The signals need instance() to be first
 * called once the application object exists, since the connection is tried only then.
 */
#include "AppLifecycle.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>

namespace platform {

namespace {
std::function<void()> s_quit;
std::function<void(const QUrl &)> s_open;
} // namespace

AppLifecycle *AppLifecycle::instance()
{
    static AppLifecycle *life = [] {
        auto *l = new AppLifecycle;
        l->setParent(QCoreApplication::instance());
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QObject::connect(app, &QGuiApplication::applicationStateChanged, l, [l](Qt::ApplicationState state) {
                // Hidden gives no signal, and a move from Inactive to Suspended gives
                // deactivated() twice, so listeners must bear a repeat.
                if (state == Qt::ApplicationActive)
                    emit l->activated();
                else if (state == Qt::ApplicationInactive || state == Qt::ApplicationSuspended)
                    emit l->deactivated();
            });
        }
        return l;
    }();
    return life;
}

void AppLifecycle::quit()
{
    if (s_quit)
        s_quit();
    else
        QCoreApplication::quit();
}

void AppLifecycle::openUrl(const QUrl &url)
{
    if (s_open)
        s_open(url);
    else
        QDesktopServices::openUrl(url);
}

void AppLifecycle::setQuitHandler(std::function<void()> handler)
{
    s_quit = std::move(handler);
}

void AppLifecycle::setOpenUrlHandler(std::function<void(const QUrl &)> handler)
{
    s_open = std::move(handler);
}

} // namespace platform
