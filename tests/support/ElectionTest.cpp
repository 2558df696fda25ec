/*
 * Adds to the ServiceTest setup a handler that records opened addresses in a static, and takes the
 * app from a start tile through the event picker to its first list. startService() installs the
 * handler and stopService() removes it before the service stops.
 */
#include "support/ElectionTest.h"

#include "platform/AppLifecycle.h"
#include "platform/Label.h"
#include "screens/Secim.h"
#include "component/Screen.h"

#include <QtTest>

QUrl ElectionTest::lastOpened;

bool ElectionTest::startService()
{
    if (!ServiceTest::startService())
        return false;
    lastOpened = QUrl();
    platform::AppLifecycle::setOpenUrlHandler([](const QUrl &url) { lastOpened = url; });
    return true;
}

void ElectionTest::stopService()
{
    platform::AppLifecycle::setOpenUrlHandler({});
    ServiceTest::stopService();
}

bool ElectionTest::pickerOpen(AppHarness &app)
{
    return app.screen("PickerList")->isVisible();
}

void ElectionTest::openOnFirstEvent(AppHarness &app, const QString &startId, const QString &screen)
{
    app.raise(startId);
    QVERIFY(AppHarness::waitFor([&] { return pickerOpen(app); }));
    // An alert may be up along with the picker; it is answered first, so that the next tap can
    // reach tamam_btn.
    if (alertOpen(app))
        QVERIFY(app.stage().tapNamed("yes_btn"));
    QVERIFY(app.stage().tapNamed("tamam_btn"));
    auto *s = qobject_cast<Secim *>(app.screen(screen));
    QVERIFY(s);
    // A list of contacts, a list of users or the "no record" text ends the wait, so an event
    // without rows passes too.
    QVERIFY(AppHarness::waitFor([&] {
        return s->contactList()->isVisible() || s->userList()->isVisible() ||
               s->infoText()->text() == "Kayıt bulunamadı.";
    }));
}

ServiceValues ElectionTest::sentPairs(const LoggedRequest &r)
{
    ServiceValues out;
    for (const auto &pair : r.values) {
        // Keys are compared exactly; the remaining pairs keep their order and their repeats.
        if (!QStringList{"zone", "tokenMD", "udid", "version"}.contains(pair.first))
            out.append(pair);
    }
    return out;
}
