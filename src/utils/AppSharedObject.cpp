/*
 * Passes loads and saves to a single DeviceStore, which the first of them opens and which then
 * stays open until reset().
 */
#include "AppSharedObject.h"

#include "platform/DeviceStore.h"

#include <memory>

namespace {
// Returns the owning pointer by reference, so that reset() can empty it and store() fill it again.
std::unique_ptr<platform::DeviceStore> &storage()
{
    static std::unique_ptr<platform::DeviceStore> s;
    return s;
}

platform::DeviceStore &store()
{
    auto &s = storage();
    if (!s)
        s = std::make_unique<platform::DeviceStore>(AppSharedObject::NAME);
    return *s;
}
} // namespace

bool AppSharedObject::save(const QString &key, const QVariant &value)
{
    return store().setValue(key, value);
}

bool AppSharedObject::saveAll(const QVariantMap &values)
{
    return store().setValues(values);
}

QVariant AppSharedObject::load(const QString &key)
{
    return store().value(key);
}

void AppSharedObject::reset()
{
    storage().reset();
}
