#pragma once
// The device's push-notification service: support test, configuration, authorisation and
// registration, which hands back this device's token at the push service. Where the platform
// offers none (a desktop), the registration reports it unsupported.

#include <QObject>
#include <QString>
#include <memory>

namespace platform {

class PushNotifications : public QObject {
    Q_OBJECT
public:
    enum class Authorization { Authorized, NotDetermined, Denied };

    [[nodiscard]] virtual bool isSupported() const = 0;
    virtual void configure(const QString &appId, bool showInForeground) = 0;
    [[nodiscard]] virtual Authorization authorizationStatus() const = 0;
    // Asks the user; the answer comes as authorizationChanged.
    virtual void requestAuthorization() = 0;
    // Starts the registration; the token comes as registrationSucceeded.
    virtual void registerDevice() = 0;

    // The service of this run: the platform's, or one a test put in place.
    [[nodiscard]] static PushNotifications *instance();
    static void setInstance(std::unique_ptr<PushNotifications> service);

signals:
    void authorizationChanged();
    void registrationStarted();
    void registrationSucceeded(const QString &token);
    void registrationChanged();
    void notificationReceived(const QString &payload);
    void notificationSelected(const QString &payload);
};

// This machine has no push service.
class UnsupportedPushNotifications : public PushNotifications {
    Q_OBJECT
public:
    [[nodiscard]] bool isSupported() const override { return false; }
    void configure(const QString &, bool) override {}
    [[nodiscard]] Authorization authorizationStatus() const override { return Authorization::Denied; }
    void requestAuthorization() override {}
    void registerDevice() override {}
};

} // namespace platform
