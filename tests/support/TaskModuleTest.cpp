#include "TaskModuleTest.h"

#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "component/ListRow.h"
#include "net/service/Preloader.h"
#include "net/service/Service.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"

#include <QtTest>
#include <memory>

TaskManager *TaskModuleTest::module() const
{
    // Null before the app exists, and also when the screen is missing or of another class.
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
    // Also true when nothing has been sent yet, so wait for the request before calling this.
    // Without a preloader the wait runs out and gives false.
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
    // The app goes while its service still runs. The clock source and the ticker's manual mode are
    // shared by the process, so they are reset for the next test.
    app.reset();
    fx.reset();
    platform::Clock::setSource({});
    platform::FrameTicker::instance().setManual(false);
}

bool TaskModuleTest::bootModule(QSize size)
{
    app = std::make_unique<AppHarness>(size);
    AppHarness::storeSignIn(ServiceFixture::demo());
    app->boot();
    if (!AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }))
        return false;
    app->raise("MenuGorevStart");
    // The order matters: idle() could pass before the module has asked for anything, so the
    // request is awaited first.
    return fx->waitForRequests("get-project") && idle() && module();
}

void TaskModuleTest::tapRowUnder(QGraphicsItem *owner, int index, double x)
{
    int seen = 0;
    for (QGraphicsItem *item : app->stage().scene()->items(Qt::AscendingOrder)) {
        auto *row = dynamic_cast<ListRow *>(item);
        // Several lists can hold a row of the same index, so only rows below owner count.
        if (!row || !row->isVisible() || row->index() != index || !owner->isAncestorOf(row))
            continue;
        // The height comes from the row, but x is taken as given, in scene coordinates, so a
        // caller can hit a certain part of the row.
        const QRectF r = row->mapToScene(row->boundingRect()).boundingRect();
        app->stage().tap(QPointF(x, r.center().y()));
        ++seen;
    }
    // Checked after the loop, so when two rows match, both have been tapped by the time this
    // fails.
    QCOMPARE(seen, 1);
}

void TaskModuleTest::typeInDialog(const QString &text)
{
    QVERIFY(inputDialog()->isVisible());
    // Replaces what the field held, without going through key events.
    inputDialog()->field()->setText(text);
    QVERIFY(app->stage().tapNamed("yes_btn"));
}

void TaskModuleTest::typeInto(const QString &band, const QString &text)
{
    QVERIFY(app->stage().tapNamed(band));
    typeInDialog(text);
}

void TaskModuleTest::closeAlert()
{
    QVERIFY(alertDialog()->isOpen());
    QVERIFY(app->stage().tapNamed("yes_btn"));
    QVERIFY(!alertDialog()->isOpen());
}

void TaskModuleTest::recordMessages(platform::Node *from, QStringList &into)
{
    // The cast relies on DATA events being DataEvent objects. The list is held by reference and
    // must outlive the listener.
    from->addEventListener(ListRow::DATA, [&into](platform::Event &e) { into << static_cast<platform::DataEvent &>(e).data; });
}

void TaskModuleTest::openTaskDetails(const QString &id)
{
    // The log keeps earlier loads, so the wait is for one more: after two loads it waits for the
    // third.
    const int before = int(fx->requests("details-task").size());
    // The message carries no id, so the task is set here before it is sent.
    Task_db::task_id = id;
    module()->myTask()->send("showDetails");
    QVERIFY(fx->waitForRequests("details-task", before + 1));
    QVERIFY(idle());
}

void TaskModuleTest::signOutDuring(const QString &action)
{
    app->raise("OturumuKapat");
    // A request of this action already in the log counts too, so clear the log first if there was
    // one.
    QVERIFY(fx->waitForRequests(action));
    QVERIFY(idle());
}

QStringList TaskModuleTest::rowIds(const QList<TaskRowRecord> &rows)
{
    QStringList out;
    for (const TaskRowRecord &r : rows)
        out << r.id;
    return out;
}

QString TaskModuleTest::childLabel(QGraphicsItem *row, const QString &name)
{
    if (!row)
        return QStringLiteral("<no row>");
    // Looks at direct children only and takes the first label of that name, shown or not.
    for (QGraphicsItem *child : row->childItems()) {
        auto *l = dynamic_cast<platform::Label *>(child);
        if (l && l->name() == name)
            return l->text();
    }
    return QStringLiteral("<none>");
}

QString TaskModuleTest::topField(const QString &name)
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    return top ? TaskDetail::field(*top, name) : QStringLiteral("<none>");
}

QStringList TaskModuleTest::keysOf(const LoggedRequest &r, int count)
{
    QStringList keys;
    for (const auto &[k, v] : r.values)
        keys << k;
    // With fewer keys than count, mid() gives all of them.
    return keys.mid(0, count);
}

void TaskModuleTest::labelsUnder(QGraphicsItem *item, QList<platform::Label *> &out)
{
    // Depth first, a label before those below it, and hidden ones included. The item must not be
    // null.
    if (auto *label = dynamic_cast<platform::Label *>(item))
        out.append(label);
    for (QGraphicsItem *child : item->childItems())
        labelsUnder(child, out);
}

ServiceValues TaskModuleTest::sentValues(const LoggedRequest &r)
{
    // Dropped by key wherever they stand: id, udid, name leaves id, name. The order and any
    // repeated keys of the rest are kept.
    static const QStringList added{QStringLiteral("tokenMD"), QStringLiteral("udid"), QStringLiteral("version")};
    ServiceValues out;
    for (const auto &pair : r.values)
        if (!added.contains(pair.first))
            out.append(pair);
    return out;
}

QStringList TaskModuleTest::sentKeys(const LoggedRequest &r)
{
    QStringList out;
    for (const auto &[key, value] : sentValues(r))
        out << key;
    return out;
}

QString TaskModuleTest::wideName()
{
    // Eight letters seven times make 56, cut to 50: six whole runs and then "ĞÜ".
    return QStringLiteral("ĞÜŞÖÇMWİ").repeated(7).left(50);
}

void TaskModuleTest::addLookSizes()
{
    // The column has to exist before the rows that fill it, and a test fetches it by this name and
    // type.
    QTest::addColumn<QSize>("size");
    QTest::newRow("540x960") << QSize(540, 960);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

QString TaskModuleTest::sizeTag(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
