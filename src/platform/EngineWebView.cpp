#include "EngineWebView.h"

#include "EngineModule.h"
#include "ServicePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

namespace platform {

namespace engine {

namespace {

// Where the module may be: beside the library holding this code (the shared form the tests
// link), beside the executable (the app, which carries this code built in), then wherever the
// system's loader looks.
QStringList modulePlaces()
{
    const QString name = QStringLiteral("staffapp_webengine");
    QStringList places;
#if defined(Q_OS_UNIX)
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void *>(&api), &info) && info.dli_fname && *info.dli_fname) {
        const QFileInfo self(QString::fromLocal8Bit(info.dli_fname));
        if (self.isAbsolute() && self.exists())
            places.append(QDir(self.absolutePath()).filePath(name));
    }
#endif
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (!places.contains(beside))
        places.append(beside);
    places.append(name);
    return places;
}

const Api *loadModule()
{
    QStringList errors;
    for (const QString &place : modulePlaces()) {
        // Never unloaded: the engine keeps threads and processes of its own to the end.
        auto *library = new QLibrary(place);
        if (auto entry = reinterpret_cast<Entry>(library->resolve(ENTRY_NAME))) {
            if (const Api *found = entry(VERSION))
                return found;
            errors.append(place + QStringLiteral(": another version of the module"));
        } else {
            errors.append(library->errorString());
        }
        library->unload();
        delete library;
    }
    qWarning("No web view: the web engine's module cannot be loaded (%s)", qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace

const Api *api()
{
    static const Api *const loaded = loadModule();
    return loaded;
}

} // namespace engine

EngineWebView::EngineWebView(QWidget *stageViewport, const engine::Api &api)
    : m_api(api), m_view(api.makeView(stageViewport, &ServicePage::acceptMainFrame))
{
}

EngineWebView::~EngineWebView()
{
    // The engine may still be delivering events for this view; let it finish first.
    if (m_view) {
        m_view->hide();
        m_view->deleteLater();
    }
}

void EngineWebView::setRect(const QRect &rect)
{
    if (m_view)
        m_view->setGeometry(rect);
}

void EngineWebView::load(const QUrl &url)
{
    if (m_view)
        m_api.load(m_view, url);
}

void EngineWebView::reload()
{
    if (m_view)
        m_api.reload(m_view);
}

void EngineWebView::setShown(bool shown)
{
    if (m_view) {
        m_view->setVisible(shown);
        if (shown)
            m_view->raise();
    }
}

} // namespace platform
