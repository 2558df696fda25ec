#pragma once
// The app's own modules of platform code (the web engine's view, the camera), each linking a
// large part of Qt that a start without them never loads; loaded on first use and kept.

#include <QFunctionPointer>
#include <QtGlobal>
#include <initializer_list>

namespace platform::Module {

// The entry of the module named name (its file name without "lib" and ".so"), the module
// loaded first where it is not; nullptr, said once on the log, where it cannot be loaded.
[[nodiscard]] QFunctionPointer entry(const char *name, const char *entryName);

// Lets preload() load anything; off unless the app's entry turns it on.
void setPreloadAllowed(bool allowed);
// Loads the named modules' libraries, with all they link, on a worker thread, once a run: the
// dynamic linker's work and the page faults of mapping them are then done before their first
// use. Nothing of them is started there (no entry called, no object made).
void preload(std::initializer_list<const char *> names);

// The Api a module's entry gives for this version; nullptr, said on the log, where the module
// cannot be loaded or is of another version.
template <typename Api> [[nodiscard]] const Api *api(const char *name, const char *entryName, int version)
{
    using Entry = const Api *(*)(int);
    const auto found = reinterpret_cast<Entry>(entry(name, entryName));
    const Api *api = found ? found(version) : nullptr;
    if (found && !api)
        qWarning("The module %s is of another version", name);
    return api;
}

} // namespace platform::Module
