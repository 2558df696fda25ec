#include "support/ServiceTest.h"

#include "component/Screen.h"
#include "support/FakeLocation.h"
#include "platform/BusyDialog.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "screens/dialog/AlertDialog.h"

#include <QImage>

#include <QtTest>

bool ServiceTest::startService(int timeoutMs)
{
    // Call stopService() between two starts: the new fixture copies the current settings before
    // the assignment destroys an old one.
    fx = std::make_unique<ServiceFixture>();
    if (!fx->start())
        return false;
    if (timeoutMs > 0)
        fx->setTimeoutMs(timeoutMs);
    return true;
}

void ServiceTest::stopService()
{
    fx.reset();
}

void ServiceTest::answerWith(const QString &action, const QString &answer)
{
    fx->service().registerAction(StandInService::SERVICE_ENDPOINT, action,
                                 [answer](const ActionRequest &) { return answer; });
}

void ServiceTest::answerOrFault(const QString &action, const QString &how)
{
    // The prefix is seven characters long, so "answer:r=1" answers "r=1" and "answer:" alone
    // answers an empty text.
    if (how.startsWith(QStringLiteral("answer:")))
        answerWith(action, how.mid(7));
    else if (!how.isEmpty())
        fx->setFault(action, how);
}

bool ServiceTest::alertOpen(AppHarness &app)
{
    auto *dialog = qobject_cast<AlertDialog *>(app.screen("AlertDialog"));
    return dialog && dialog->isOpen();
}

bool ServiceTest::bootedHome(AppHarness &app, const ServiceFixture::Account &who)
{
    AppHarness::storeSignIn(who);
    app.boot();
    // The home screen must be the only one shown; another screen beside it keeps the wait going
    // until it runs out.
    return AppHarness::waitFor([&] { return app.shownScreens() == QStringList{"AnaSayfa"}; });
}

void ServiceTest::bootHome(AppHarness &app, const ServiceFixture::Account &who)
{
    // A failed QVERIFY returns from this function only, so the caller runs on; use bootedHome()
    // where the test must stop.
    QVERIFY(bootedHome(app, who));
}

void AppTest::stopService()
{
    app.reset();
    ServiceTest::stopService();
}

bool AppTest::bootApp(QSize size)
{
    app = std::make_unique<AppHarness>(size);
    return bootedHome(*app);
}

bool AppTest::alertOpen() const
{
    return alertOpen(*app);
}

QString AppTest::text(const QString &name) const
{
    auto *label = qobject_cast<platform::Label *>(app->stage().findVisible(name));
    return label ? label->text() : QStringLiteral("<none>");
}

bool AppTest::busy() const
{
    platform::BusyDialog *dialog = platform::BusyDialog::instance();
    return app->screen("Loader")->isVisible() || (dialog && dialog->isShowing());
}

bool AppTest::settled() const
{
    return AppHarness::waitFor([&] { return !busy(); });
}

bool AppTest::loaded(const QString &action, int count) const
{
    // The request is awaited first, because the busy dialog is also down before anything has been
    // sent.
    return fx->waitForRequests(action, count) &&
           AppHarness::waitFor([] { return !platform::BusyDialog::instance()->isShowing(); });
}

QStringList AppTest::texts(const platform::Node *node)
{
    QStringList out;
    // A hidden node cuts off its whole subtree, even children that are themselves marked visible.
    if (!node || !node->isVisible())
        return out;
    if (auto *label = qobject_cast<const platform::Label *>(node))
        out << label->text();
    for (const platform::Node *child : node->children())
        out << texts(child);
    return out;
}

QRgb AppTest::pixelAt(const QImage &img, double x, double y)
{
    // Coordinates are cut, not rounded (10.9 reads pixel 10), and the mask drops alpha: 0xFFFF0000
    // becomes 0xFF0000.
    return img.pixel(QPoint(int(x), int(y))) & 0xFFFFFF;
}

bool DeviceTest::startService(int timeoutMs)
{
    if (!AppTest::startService(timeoutMs))
        return false;
    auto fake = std::make_unique<FakeLocation>();
    // The plain pointer is taken before the move, which leaves fake empty.
    location = fake.get();
    platform::Location::setInstance(std::move(fake));
    // The clock reads the member at each call, so a test moves time by assigning now. The lambda
    // holds this, so stopService() must run before the object goes.
    platform::Clock::setSource([this] { return now; });
    return true;
}

void DeviceTest::stopService()
{
    AppTest::stopService();
    platform::Location::setInstance(nullptr);
    location = nullptr;
    platform::Clock::setSource({});
}
