#include "support/ElectionTest.h"

#include "platform/AppLifecycle.h"
#include "platform/Label.h"
#include "screens/Secim.h"
#include "screens/dialog/AlertDialog.h"
#include "component/Screen.h"

#include <QtTest>

QUrl ElectionTest::lastOpened;

bool ElectionTest::startService()
{
    fx = std::make_unique<ServiceFixture>();
    if (!fx->start())
        return false;
    fx->setTimeoutMs(1500);
    lastOpened = QUrl();
    platform::AppLifecycle::setOpenUrlHandler([](const QUrl &url) { lastOpened = url; });
    return true;
}

void ElectionTest::stopService()
{
    platform::AppLifecycle::setOpenUrlHandler({});
    fx.reset();
}

void ElectionTest::answerWith(const QString &action, const QString &answer)
{
    fx->service().registerAction(StandInService::SERVICE_ENDPOINT, action,
                                 [answer](const ActionRequest &) { return answer; });
}

bool ElectionTest::pickerOpen(AppHarness &app)
{
    return app.screen("PickerList")->isVisible();
}

bool ElectionTest::alertOpen(AppHarness &app)
{
    auto *d = qobject_cast<AlertDialog *>(app.screen("AlertDialog"));
    return d && d->isOpen();
}

void ElectionTest::bootHome(AppHarness &app, const ServiceFixture::Account &who)
{
    AppHarness::storeSignIn(who);
    app.boot();
    QVERIFY(AppHarness::waitFor([&] { return app.shownScreens() == QStringList{"AnaSayfa"}; }));
}

void ElectionTest::openOnFirstEvent(AppHarness &app, const QString &startId, const QString &screen)
{
    app.raise(startId);
    QVERIFY(AppHarness::waitFor([&] { return pickerOpen(app); }));
    if (alertOpen(app))
        QVERIFY(app.stage().tapNamed("yes_btn"));
    QVERIFY(app.stage().tapNamed("tamam_btn"));
    auto *s = qobject_cast<Secim *>(app.screen(screen));
    QVERIFY(s);
    QVERIFY(AppHarness::waitFor([&] {
        return s->contactList()->isVisible() || s->userList()->isVisible() ||
               s->infoText()->text() == "Kayıt bulunamadı.";
    }));
}

ServiceValues ElectionTest::sentPairs(const LoggedRequest &r)
{
    ServiceValues out;
    for (const auto &pair : r.values) {
        if (!QStringList{"zone", "tokenMD", "udid", "version"}.contains(pair.first))
            out.append(pair);
    }
    return out;
}
