/*
 * Holds the run's one scanner in a function-local static; a camera scanner is made on first use
 * unless another was set before.
 */
#include "QrScanner.h"

#include "CameraQrScanner.h"

namespace platform {

namespace {
std::unique_ptr<QrScanner> &current()
{
    static std::unique_ptr<QrScanner> scanner;
    return scanner;
}
} // namespace

QrScanner *QrScanner::instance()
{
    if (!current())
        current() = std::make_unique<CameraQrScanner>();
    return current().get();
}

void QrScanner::setInstance(std::unique_ptr<QrScanner> scanner)
{
    current() = std::move(scanner);
}

} // namespace platform
