// The device store reading any file: a JSON object is taken whole, key by key; anything else
// is set aside byte for byte beside the store, which starts empty, so nothing on the device is
// lost. A value set afterwards is written and read back along with every value kept.

#include "FuzzCheck.h"
#include "platform/DeviceStore.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdint>

namespace {

QTemporaryDir *folder = nullptr;

QByteArray asideBytes(const QDir &dir)
{
    const QStringList aside = dir.entryList({QStringLiteral("fuzz.json.broken-*")}, QDir::Files);
    if (aside.size() != 1)
        return QByteArray("<not set aside exactly once>");
    QFile f(dir.filePath(aside.first()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every save syncs the file: in memory it costs nothing, on a disk it costs most of a run.
    const QString shm = QStringLiteral("/dev/shm");
    folder = QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/staffapp-fuzz-XXXXXX")) : new QTemporaryDir;
    // One warning per refused file would be most of the output.
    QLoggingCategory::setFilterRules(QStringLiteral("staffapp.devicestore.warning=false"));
    FUZZ_CHECK(folder->isValid());
    platform::Paths::setDataDir(folder->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDir dir(folder->path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(dir.filePath(QStringLiteral("fuzz.json")));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }

    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const bool taken = error.error == QJsonParseError::NoError && doc.isObject();
    const QJsonObject expected = taken ? doc.object() : QJsonObject();

    platform::DeviceStore store(QStringLiteral("fuzz"));
    if (taken) {
        FUZZ_CHECK(QFile::exists(store.filePath()));
        FUZZ_CHECK(dir.entryList({QStringLiteral("fuzz.json.broken-*")}, QDir::Files).isEmpty());
    } else {
        FUZZ_CHECK(!QFile::exists(store.filePath()));
        FUZZ_CHECK(asideBytes(dir) == bytes);
    }
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        FUZZ_CHECK(store.contains(it.key()));
        FUZZ_CHECK(store.value(it.key()) == it.value().toVariant());
    }

    const QString key = QStringLiteral("user_id");
    FUZZ_CHECK(store.setValue(key, QStringLiteral("101")));
    platform::DeviceStore reopened(QStringLiteral("fuzz"));
    FUZZ_CHECK(reopened.value(key) == QVariant(QStringLiteral("101")));
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (it.key() != key)
            FUZZ_CHECK(reopened.value(it.key()) == store.value(it.key()));
    }
    return 0;
}
