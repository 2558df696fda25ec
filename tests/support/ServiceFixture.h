#pragma once
// Starts the stand-in service inside the test process on a free loopback port, with a
// temporary database and data folder, and points the app's settings (SettingsFile::current,
// App's endpoints, the data folder) at it. Restores the earlier settings when it goes.
//
//   ServiceFixture fx;
//   QVERIFY(fx.start());
//   fx.setFault("login", "hang");
//   QVERIFY(fx.waitForRequests("login"));
//   QCOMPARE(fx.lastRequest("login").value("usr"), "demo");

#include "StandInService.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class ServiceFixture {
public:
    // The seeded demo accounts (see the README's "Demo accounts").
    struct Account {
        QString username, password, id, name, sicilNo, temsilcilik, zone;
        // The login answer the service gives for the account.
        [[nodiscard]] QString loginAnswer() const;
    };
    [[nodiscard]] static Account demo();       // every tile and election mode on
    [[nodiscard]] static Account supervisor(); // REF_NO and ZIMMET_NO "1"
    [[nodiscard]] static Account ballotOnly(); // sixth get-ip field "5"
    [[nodiscard]] static Account ipZero();     // IP_NO "0"
    [[nodiscard]] static Account personel();   // some tiles, election digit "2", sixth field "0"

    ServiceFixture();
    ~ServiceFixture();
    ServiceFixture(const ServiceFixture &) = delete;
    ServiceFixture &operator=(const ServiceFixture &) = delete;

    // Starts the service and points the app at it; false (with a warning) when it cannot.
    [[nodiscard]] bool start();
    [[nodiscard]] quint16 port() const;
    // "http://127.0.0.1:PORT/"
    [[nodiscard]] QString host() const;
    [[nodiscard]] const SettingsValues &settings() const { return m_settings; }
    // The app's transport time-out; keep it short for hang tests.
    void setTimeoutMs(int ms);
    // A loopback root address where nothing listens (connection refused).
    [[nodiscard]] static QString unusedHost();

    // Points the address lookup elsewhere ("" for none), or back with host().
    void setGeocodingHost(const QString &host);

    // Fault for an action or route ("login", "upload", "picture", "geocode", ...); "none" clears it.
    void setFault(const QString &action, const QString &mode, int times = -1);
    void clearFaults();

    [[nodiscard]] QList<LoggedRequest> requests(const QString &action = QString()) const;
    [[nodiscard]] LoggedRequest lastRequest(const QString &action) const;
    // Runs the event loop until the service has seen count requests of the action.
    [[nodiscard]] bool waitForRequests(const QString &action, int count = 1, int timeoutMs = 5000) const;
    void clearRequests();

    [[nodiscard]] StandInService &service() { return *m_service; }
    [[nodiscard]] QString dataDir() const;
    [[nodiscard]] QString databasePath() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<StandInService> m_service;
    SettingsValues m_settings;
    SettingsValues m_previous;
    bool m_started = false;
};
