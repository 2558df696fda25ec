#pragma once
// What the tests that start an app of their own in every test function share: a fresh stand-in
// for every test function, canned answers and faults, the alert, and the home screen signed in.
// A test class derives from it instead of QObject and calls startService()/stopService() from
// its own init()/cleanup() slots.

#include "support/AppHarness.h"

#include <QObject>
#include <QRgb>
#include <QSize>
#include <QString>
#include <memory>

class FakeLocation;
class QImage;
namespace platform { class Node; }

class ServiceTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<ServiceFixture> fx;

    // A started stand-in; a transport time-out of its own only for suites whose rows hang the
    // service (0 keeps the fixture's, long enough for a loaded machine); false when it would
    // not start.
    [[nodiscard]] bool startService(int timeoutMs = 0);
    void stopService();
    // The service answers the action with the text from now on.
    void answerWith(const QString &action, const QString &answer);
    // how: "answer:TEXT" for that answer, a fault mode of the fixture, or "" for the service's own.
    void answerOrFault(const QString &action, const QString &how);

    [[nodiscard]] static bool alertOpen(AppHarness &app);
    // The account stored as signed in, the app booted onto the home screen; false when it was not shown.
    [[nodiscard]] static bool bootedHome(AppHarness &app, const ServiceFixture::Account &who = ServiceFixture::demo());
    static void bootHome(AppHarness &app, const ServiceFixture::Account &who = ServiceFixture::demo());
};

// The same with one app per test function kept in a member, so that helpers reach it.
class AppTest : public ServiceTest {
    Q_OBJECT
protected:
    std::unique_ptr<AppHarness> app;

    // The app goes before the stand-in.
    void stopService();
    // A new app booted signed in as the demo account onto the home screen.
    [[nodiscard]] bool bootApp(QSize size = QSize(540, 960));

    using ServiceTest::alertOpen;
    [[nodiscard]] bool alertOpen() const;
    // The shown label's text, "<none>" when none is shown.
    [[nodiscard]] QString text(const QString &name) const;
    // Whether the loader or the busy dialog is up, and the wait until neither is.
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool settled() const;
    // Waits for the count-th request of the action and for its answer to be drawn.
    [[nodiscard]] bool loaded(const QString &action, int count = 1) const;

    // The visible label texts under a node, in drawing order.
    [[nodiscard]] static QStringList texts(const platform::Node *node);
    [[nodiscard]] static QRgb pixelAt(const QImage &img, double x, double y);
};

// The same with a location the test drives and the app clock read from now.
class DeviceTest : public AppTest {
    Q_OBJECT
protected:
    FakeLocation *location = nullptr;
    qint64 now = 1'715'000'000'000;

    [[nodiscard]] bool startService(int timeoutMs);
    void stopService();
};
