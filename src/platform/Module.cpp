#include "Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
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

} // namespace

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
