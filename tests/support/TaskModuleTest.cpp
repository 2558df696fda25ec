#include "TaskModuleTest.h"

#include "modules/task_manager/screen/TaskManager.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "platform/Clock.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "settings/App.h"
#include "setup/Scn.h"

#include <memory>

TaskManager *TaskModuleTest::module() const
{
    return app ? qobject_cast<TaskManager *>(app->screen("TaskManager")) : nullptr;
}

AlertDialog *TaskModuleTest::alertDialog() const
{
    return app ? qobject_cast<AlertDialog *>(app->screen("AlertDialog")) : nullptr;
}

DialogInputText *TaskModuleTest::inputDialog() const
{
    return app ? qobject_cast<DialogInputText *>(app->screen("DialogInputText")) : nullptr;
}

bool TaskModuleTest::idle()
{
    return AppHarness::waitFor([] { return Scn::PRELOADER && Scn::PRELOADER->requestsInFlight() == 0; });
}

void TaskModuleTest::answer(const QString &action, const QString &text)
{
    fx->service().registerAction(StandInService::TASK_ENDPOINT, action, [text](const ActionRequest &) { return text; });
}

QString TaskModuleTest::ask(const RequestPairs &pairs)
{
    // Shared, so an answer later than the wait has somewhere to go.
    const auto got = std::make_shared<QString>(QStringLiteral("<none>"));
    if (!Scn::SERVICE)
        return *got;
    Scn::SERVICE->sendData(
        pairs, Domain::app, true, [got](const QString &a) { *got = a; }, [got] { *got = QStringLiteral("<failed>"); });
    if (!AppHarness::waitFor([got] { return *got != QStringLiteral("<none>"); }))
        qWarning("no answer to the request");
    return *got;
}

bool TaskModuleTest::startService()
{
    fx = std::make_unique<ServiceFixture>();
    if (!fx->start())
        return false;
    fx->setTimeoutMs(2500);
    return true;
}

void TaskModuleTest::stopAll()
{
    app.reset();
    fx.reset();
    platform::Clock::setSource({});
}

bool TaskModuleTest::bootModule(QSize size)
{
    app = std::make_unique<AppHarness>(size);
    AppHarness::storeSignIn(ServiceFixture::demo());
    app->boot();
    if (!AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }))
        return false;
    app->raise("MenuGorevStart");
    return fx->waitForRequests("get-project") && idle() && module();
}
