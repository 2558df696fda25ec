#include "DeviceStore.h"

#include "Clock.h"
#include "Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QSaveFile>

#include <algorithm>

namespace platform {

namespace {
Q_LOGGING_CATEGORY(lcStore, "staffapp.devicestore")

std::function<bool()> &writeGate()
{
    static std::function<bool()> gate;
    return gate;
}
} // namespace

void DeviceStore::setWriteGate(std::function<bool()> gate)
{
    writeGate() = std::move(gate);
}

DeviceStore::DeviceStore(const QString &name)
    : m_path(QDir(Paths::dataDir()).filePath(name + QStringLiteral(".json")))
{
    read();
}

QVariant DeviceStore::value(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() ? QVariant() : it->toVariant();
}

bool DeviceStore::contains(const QString &key) const
{
    return m_values.contains(key);
}

bool DeviceStore::setValue(const QString &key, const QVariant &value)
{
    const QJsonObject before = m_values;
    m_values.insert(key, QJsonValue::fromVariant(value));
    if (write())
        return true;
    // What is held stays what the file holds, so a later write cannot carry this value after all.
    m_values = before;
    return false;
}

bool DeviceStore::setValues(const QVariantMap &values)
{
    const QJsonObject before = m_values;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_values.insert(it.key(), QJsonValue::fromVariant(it.value()));
    if (write())
        return true;
    m_values = before;
    return false;
}

void DeviceStore::read()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (file.size() > maxFileSize) {
        setAside(QStringLiteral("larger than %1 bytes").arg(maxFileSize));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(file.errorString());
        return;
    }
    // Ask for the size just checked, plus a byte to notice growth: read() reserves what it is
    // asked for, so asking for the limit would hold 64 MiB for a store of a few hundred bytes.
    const QByteArray bytes = file.read(std::min(file.size(), maxFileSize) + 1);
    file.close();
    if (bytes.size() > maxFileSize) {
        setAside(QStringLiteral("larger than %1 bytes").arg(maxFileSize));
        return;
    }

    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        setAside(error.errorString());
        return;
    }
    if (!doc.isObject()) {
        setAside(QStringLiteral("not a JSON object"));
        return;
    }
    m_values = doc.object();
}

void DeviceStore::setAside(const QString &reason)
{
    // Keep the unreadable file for inspection instead of overwriting it at the next save.
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), Qt::UTC).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".broken-") + stamp + QLatin1Char('-') + QString::number(n);

    if (QFile::rename(m_path, aside))
        qCWarning(lcStore).noquote()
            << QStringLiteral("unreadable store %1 (%2), moved to %3; starting empty").arg(m_path, reason, aside);
    else
        qCWarning(lcStore).noquote()
            << QStringLiteral("unreadable store %1 (%2) could not be moved aside; starting empty").arg(m_path, reason);
}

bool DeviceStore::write() const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes a temporary file and renames it over the store, so an interrupted
    // write leaves the old store or the new one, never a broken one.
    const QByteArray bytes = QJsonDocument(m_values).toJson(QJsonDocument::Compact);
    // A file the next launch would refuse to read is never written: the old one is kept.
    if (bytes.size() > maxFileSize) {
        qCWarning(lcStore).noquote() << "refused to write store" << m_path << ":" << bytes.size()
                                     << "bytes, more than the" << maxFileSize << "that are read back";
        return false;
    }
    if (writeGate() && !writeGate()()) {
        qCWarning(lcStore).noquote() << "cannot write store" << m_path << ": refused by the write gate";
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStore).noquote() << "cannot write store" << m_path << ":" << file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcStore).noquote() << "cannot write store" << m_path << ":" << file.errorString();
        return false;
    }
    return true;
}

} // namespace platform
