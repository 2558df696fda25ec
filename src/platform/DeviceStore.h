#pragma once
// A persistent key-value store on the device: one JSON file in the data folder, read once when
// opened and written whole at every change, so a value survives the app as soon as it is set.

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace platform {

class DeviceStore {
public:
    // Opens "<name>.json" in Paths::dataDir(). A file that cannot be read is set aside beside
    // itself and the store starts empty.
    explicit DeviceStore(const QString &name);

    // The stored value (a text, or a list of records as QVariantList of QVariantMap);
    // a null QVariant when the key was never stored.
    [[nodiscard]] QVariant value(const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;
    // Sets the value and writes the whole store at once; the result says whether the device
    // took it. A write that fails, or whose file would be larger than the store reads back, is
    // refused: the old file stays, and so does the old value.
    bool setValue(const QString &key, const QVariant &value);
    // Several keys in one write: all of them on the device, or none.
    bool setValues(const QVariantMap &values);

    // For tests: asked before every write of any store; false fails the write as a full device
    // would. None set: every write goes to the file.
    static void setWriteGate(std::function<bool()> gate);

    [[nodiscard]] QString filePath() const { return m_path; }

    // Larger store files are not read: the store holds a few keys and short note lists.
    static constexpr qint64 maxFileSize = 32 * 1024 * 1024;

private:
    void read();
    void setAside(const QString &reason);
    bool write() const;

    QString m_path;
    QJsonObject m_values;
};

} // namespace platform
