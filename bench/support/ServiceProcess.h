#pragma once
// The stand-in service as a process of its own on a free loopback port, with a temporary
// database and data folder, and a copy of the shipped settings pointed at it. Benchmarks use
// it so that the service's work and memory are not counted as the app's.

#include "settings/SettingsFile.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class ServiceProcess {
public:
    ServiceProcess();
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // Starts the service and writes the settings file; false (with the reason) when it cannot.
    [[nodiscard]] bool start(QString *error);

    // "http://127.0.0.1:PORT/"
    [[nodiscard]] QString host() const { return m_host; }
    // The shipped settings with the service's address in.
    [[nodiscard]] QString configPath() const;
    [[nodiscard]] const SettingsValues &settings() const { return m_settings; }
    // An empty folder for the app's device store.
    [[nodiscard]] QString dataDir() const;
    [[nodiscard]] qint64 processId() const { return m_process.processId(); }
    // Sets a fault mode of an action through the service's control path ("huge:10000000").
    [[nodiscard]] bool setFault(const QString &action, const QString &mode, QString *error);

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_host;
    SettingsValues m_settings;
};
