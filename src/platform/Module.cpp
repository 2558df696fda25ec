#include "Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <string>
#include <thread>
#include <vector>
#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

namespace platform::Module {

namespace {

// Where a module may be: beside the library holding this code (the shared form the tests
// link), beside the executable (the app, which carries this code built in), then wherever the
// system's loader looks.
QStringList places(const QString &name)
{
    QStringList found;
#if defined(Q_OS_UNIX)
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void *>(&entry), &info) && info.dli_fname && *info.dli_fname) {
        const QFileInfo self(QString::fromLocal8Bit(info.dli_fname));
        if (self.isAbsolute() && self.exists())
            found.append(QDir(self.absolutePath()).filePath(name));
    }
#endif
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (!found.contains(beside))
        found.append(beside);
    found.append(name);
    return found;
}

bool s_preloadAllowed = false;

} // namespace

void setPreloadAllowed(bool allowed)
{
    s_preloadAllowed = allowed;
}

void preload(std::initializer_list<const char *> names)
{
    static bool started = false;
    if (!s_preloadAllowed || started)
        return;
    started = true;
#if defined(Q_OS_UNIX)
    // The places are worked out here: the worker touches nothing of Qt.
    std::vector<std::vector<std::string>> files;
    for (const char *name : names) {
        std::vector<std::string> one;
        for (const QString &place : places(QString::fromLatin1(name))) {
            const QFileInfo info(place);
            const QString file = QStringLiteral("lib") + info.fileName() + QStringLiteral(".so");
            one.push_back((info.path() == QLatin1String(".") && !place.contains(QLatin1Char('/')) ? file
                                                                                            : QDir(info.path()).filePath(file))
                              .toStdString());
        }
        files.push_back(std::move(one));
    }
    std::thread([files = std::move(files)] {
        for (const auto &one : files) {
            for (const std::string &file : one) {
                // Kept loaded for the run, as entry() keeps it.
                if (::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
                    break;
            }
        }
    }).detach();
#else
    Q_UNUSED(names);
#endif
}

QFunctionPointer entry(const char *name, const char *entryName)
{
    QStringList errors;
    for (const QString &place : places(QString::fromLatin1(name))) {
        QLibrary library(place);
        // Never unloaded, not even at exit: what the module starts (the engine's threads and
        // processes) outlasts any object of ours.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (QFunctionPointer found = library.resolve(entryName))
            return found;
        errors.append(library.errorString());
    }
    qWarning("The module %s cannot be loaded (%s)", name, qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace platform::Module
