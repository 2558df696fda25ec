#pragma once
// The app's own modules of platform code (the web engine's view, the camera), each linking a
// large part of Qt that a start without them never loads; loaded on first use and kept.

#include <QFunctionPointer>

namespace platform::Module {

// The entry of the module named name (its file name without "lib" and ".so"), the module
// loaded first where it is not; nullptr, said once on the log, where it cannot be loaded.
[[nodiscard]] QFunctionPointer entry(const char *name, const char *entryName);

} // namespace platform::Module
