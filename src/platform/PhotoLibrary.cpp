/*
 * Holds one process-wide library, made on first request if none was set; setInstance() destroys
 * the previous one, so pointers taken earlier must be dropped.
 */
#include "PhotoLibrary.h"

#include "FilePhotoLibrary.h"

namespace platform {

namespace {
std::unique_ptr<PhotoLibrary> &current()
{
    static std::unique_ptr<PhotoLibrary> library;
    return library;
}
} // namespace

PhotoLibrary *PhotoLibrary::instance()
{
    if (!current())
        current() = std::make_unique<FilePhotoLibrary>();
    return current().get();
}

void PhotoLibrary::setInstance(std::unique_ptr<PhotoLibrary> library)
{
    current() = std::move(library);
}

} // namespace platform
