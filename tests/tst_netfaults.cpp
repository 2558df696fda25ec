// Every fault of the network and the service, at each request sent at sign-in and on the home
// screen, end to end: the alert the screen owes, what was typed still there, and an app that
// works on (busy overlay, busy dialog and touch shield down; the next try goes through).

#include "support/AppHarness.h"
#include "data/VisitAnswers.h"
#include "support/ServiceTest.h"
#include "support/FakeLocation.h"
#include "data/Bugun_db.h"
#include "data/Date_db.h"
#include "data/Kisiler_db.h"
#include "data/Menu_db.h"
#include "data/Profile_db.h"
#include "data/Randevu_db.h"
#include "data/Rapor_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/ProjectCreate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/GroupList.h"
#include "modules/task_manager/list/NewUserList.h"
#include "modules/task_manager/list/OwnComment.h"
#include "modules/task_manager/list/ProjectList.h"
#include "modules/task_manager/list/ProjectTaskList.h"
#include "modules/task_manager/list/TaskDetailsList.h"
#include "modules/task_manager/list/WorkingAreaList.h"
#include "modules/task_manager/screen/AddUser.h"
#include "modules/task_manager/screen/Dashboard.h"
#include "modules/task_manager/screen/Group.h"
#include "modules/task_manager/screen/GroupNew.h"
#include "modules/task_manager/screen/GroupNewEdit.h"
#include "modules/task_manager/screen/GroupUser.h"
#include "modules/task_manager/screen/InfoUser.h"
#include "modules/task_manager/screen/MessageInputClip.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/Project.h"
#include "modules/task_manager/screen/ProjectAdd.h"
#include "modules/task_manager/screen/ProjectEdit.h"
#include "modules/task_manager/screen/ProjectNew.h"
#include "modules/task_manager/screen/ProjectTarget.h"
#include "modules/task_manager/screen/ProjectTaskEdit.h"
#include "modules/task_manager/screen/ProjectUser.h"
#include "modules/task_manager/screen/SubTaskEdit.h"
#include "modules/task_manager/screen/TargetAdd.h"
#include "modules/task_manager/screen/TaskCalendar.h"
#include "modules/task_manager/screen/TaskComment.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskEdit.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "modules/task_manager/screen/WorkingArea.h"
#include "modules/task_manager/screen/WorkingAreaDetails.h"
#include "modules/task_manager/screen/WorkingAreaEdit.h"
#include "modules/task_manager/screen/WorkingAreaNew.h"
#include "modules/task_manager/screen/WorkingAreaTarget.h"
#include "modules/task_manager/screen/WorkingAreaTargetEdit.h"
#include "modules/task_manager/screen/WorkingAreaTargetNew.h"
#include "component/ImageLoader.h"
#include "net/service/PhpData.h"
#include "net/service/Preloader.h"
#include "platform/PictureDecoder.h"
#include "platform/AppLifecycle.h"
#include "platform/BusyDialog.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Location.h"
#include "platform/RecordingWebView.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "platform/WebView.h"
#include "screens/AnaSayfa.h"
#include "screens/Bugun.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/Envanter.h"
#include "screens/Harcamalar.h"
#include "screens/list/MenuList.h"
#include "screens/listClip/HarcamalarCreateFormClip.h"
#include "screens/listClip/HarcamalarFormListClip.h"
#include "screens/listClip/HarcamalarListClip.h"
#include "screens/listClip/HarcamalarNewClip.h"
#include "screens/listClip/MenuListClip.h"
#include "screens/listClip/RandevuListClip.h"
#include "screens/listClip/ReferansSecimDuzenleClip.h"
#include "screens/Login.h"
#include "screens/Randevu.h"
#include "screens/randevu/Form.h"
#include "screens/RandevuDetay.h"
#include "screens/Rapor.h"
#include "screens/Referanslar.h"
#include "screens/Sandik.h"
#include "screens/Secim.h"
#include "screens/Takvim.h"
#include "screens/Vacation.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBottomBar.h"
#include "utils/AppSharedObject.h"
#include "utils/ImageUpload.h"
#include "utils/PhoneDial.h"
#include "utils/ServiceAnswer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QtTest>

namespace {

const QString kNoConnection = QStringLiteral("Bağlantı Sağlanamadı!");
const QString kNoConnectionMsg =
    QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
const QString kLoginFailed = QStringLiteral("Uyarı!");
const QString kLoginFailedMsg = QStringLiteral("Giriş yapılamadı. Lütfen daha sonra tekrar deneyiniz.");

// The fault modes of the stand-in service, each with the name of its row.
const QList<std::pair<QString, QString>> kModes{
    {QStringLiteral("slow answer"), QStringLiteral("delay:300")},
    {QStringLiteral("hung past the time-out"), QStringLiteral("hang")},
    {QStringLiteral("connection reset"), QStringLiteral("close")},
    {QStringLiteral("first half of the answer"), QStringLiteral("truncate")},
    {QStringLiteral("HTTP 500 page"), QStringLiteral("http500")},
    {QStringLiteral("unscrambled answer"), QStringLiteral("plain")},
    {QStringLiteral("empty answer"), QStringLiteral("empty")},
};

// The visit store's answers, in ASCII so that half an answer is half its characters. Visits 4
// and 5 of the seed are the demo account's, so their coordinates can be stored.
const QString kVisits = QStringLiteral("4~52001~Ahmet Kara~05331~2024-05-01~2024-05-03 09:30:00~3~Moda Cad. No:12~Kara~Kadikoy~~|"
                                       "5~52002~Fatma Celik~05332~2024-05-01~2024-05-05 10:00:00~3~Barbaros~Celik~Besiktas~~|");
const QString kEvents = QStringLiteral("1~e~Panel~Salon~ 7 Mayis 2024~a~b~c~d~e~f~4|2~e~Kurs~Salon~ 9 Mayis 2024~a~b~c~d~e~f~9|"
                                       "3~e~Seminer~Salon~ 12 Mayis 2024~a~b~c~d~e~f~3|");
const QString kReport = QStringLiteral("3/10~1/8~0/0~2/3~0/0~0/0~5");
const QString kPeople = QStringLiteral("101~Ayse Yilmaz|102~Mehmet Demir|104~Can Ozturk|");

int visitsWithCoordinates()
{
    return int(std::count_if(Takvim_db::list_ar.cbegin(), Takvim_db::list_ar.cend(),
                             [](const VisitRecord &r) { return !r.lat.isEmpty(); }));
}

// What the store holds once the answer (or its failure) has come: records, events, people,
// or visits given coordinates.
int held(const QString &action)
{
    if (action == QLatin1String("get-visit-list"))
        return int(Takvim_db::list_ar.size());
    if (action == QLatin1String("eventlist"))
        return int(Takvim_db::event_ar.size());
    if (action == QLatin1String("get-resp-list"))
        return int(Randevu_db::user_ar.size());
    return visitsWithCoordinates();
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in KiB; -1 when it cannot be read.
qint64 residentKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Sets the peak resident (VmHWM) back to what is resident now; false where the kernel does not let it.
bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// No answer came at all: the connection went, or the service broke down.
bool lost(const QString &fault)
{
    return fault == "hang" || fault == "close" || fault == "http500";
}

// An action of a fault table, and the name its rows go by when that is not the action's own.
struct FaultAction {
    FaultAction(const char *action) : label(QString::fromLatin1(action)), action(label) {}
    FaultAction(const QString &action) : label(action), action(action) {}
    FaultAction(const char *label, const char *action) : label(QString::fromLatin1(label)), action(QString::fromLatin1(action)) {}
    QString label;
    QString action;
};
// What a table puts in its row past the action and the fault.
using RowColumns = std::function<void(QTestData &row, const QString &action, const QString &fault)>;
enum class RowOrder { ByAction, ByFault };

// The two columns every fault table starts with; a table's own columns follow.
void faultColumns(const char *action = "action")
{
    QTest::addColumn<QString>(action);
    QTest::addColumn<QString>("fault");
}

// A row for each action and each fault of the stand-in, named "label, fault".
void faultRows(const QList<FaultAction> &actions, const RowColumns &more = {}, RowOrder order = RowOrder::ByAction)
{
    const auto add = [&](const FaultAction &a, const std::pair<QString, QString> &m) {
        QTestData &row = QTest::addRow("%s, %s", qPrintable(a.label), qPrintable(m.first)) << a.action << m.second;
        if (more)
            more(row, a.action, m.second);
    };
    if (order == RowOrder::ByAction) {
        for (const FaultAction &a : actions) {
            for (const auto &m : kModes)
                add(a, m);
        }
    } else {
        for (const auto &m : kModes) {
            for (const FaultAction &a : actions)
                add(a, m);
        }
    }
}

// A table of the two columns alone.
void faultTable(const QList<FaultAction> &actions)
{
    faultColumns();
    faultRows(actions);
}

// How an action reads an empty answer: as its failure, as an answer, or either way.
enum class EmptyAnswer { Fails, Answers, Either };

// What a row may leave at its end besides the screen: an alert to close, or nothing.
enum class Leftover { CloseAlert, Nothing };

// A change of a form tried against a fault: its steps, what shows it stands, and its failure text.
struct Change {
    QString failText;
    std::function<void()> attempt;
    std::function<bool()> done;
};

} // namespace

// Stops the row at the first failed check of a helper, as a check in the row itself would.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class TestNetFaults : public DeviceTest {
    Q_OBJECT

    Login *login() const { return qobject_cast<Login *>(app->screen("Login")); }
    AlertDialog *alertDialog() const { return qobject_cast<AlertDialog *>(app->screen("AlertDialog")); }
    MenuListClip *pdksTile() const
    {
        const auto tiles = qobject_cast<AnaSayfa *>(app->screen("AnaSayfa"))->menuList()->tiles();
        for (MenuListClip *t : tiles) {
            if (t->tileId() == Menu_db::PDKS_TILE)
                return t;
        }
        return nullptr;
    }

    // A loaded machine may take longer than a test's pause: the shield must come down all the same.
    bool shieldDown() const
    {
        return AppHarness::waitFor([this] { return busyLeft().isEmpty(); });
    }
    // What is still up of the busy overlay, the busy dialog and the touch shield ("" when none).
    QString busyLeft() const
    {
        QStringList up;
        if (app->screen("Loader")->isVisible())
            up << "busy overlay";
        if (platform::BusyDialog *dialog = platform::BusyDialog::instance(); dialog && dialog->isShowing())
            up << "busy dialog";
        if (Scn::PRELOADER && Scn::PRELOADER->isVisible())
            up << "touch shield";
        return up.join(", ");
    }

    void answer(const QString &action, const QString &text) { answerWith(action, text); }

    void typeAndSignIn(const QString &user, const QString &password)
    {
        QTest::keyClicks(login()->userField()->widget(), user);
        QTest::keyClicks(login()->passwordField()->widget(), password);
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
    }

    bool homeShown() const
    {
        return AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; });
    }

    // Whether the home screen's photo of the account has come in.
    bool ownPhotoShown() const
    {
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *photo = dynamic_cast<ImageUpload *>(item);
            if (photo && photo->name() == "photo" && photo->pictureHolder()->alpha() > 0)
                return true;
        }
        return false;
    }

    // The helpers take arguments or are const: the build makes a test entry of every plain
    // "void name()" of this class.

    // A fresh app signed in on an earlier launch, on the home screen; the location off unless asked for.
    void startHome(const ServiceFixture::Account &account = ServiceFixture::demo(), bool locating = false)
    {
        location->supported = locating;
        app = std::make_unique<AppHarness>();
        AppHarness::storeSignIn(account);
        app->boot();
        QVERIFY(homeShown());
    }

    // The short time-out only where it is waited for (a hung answer, and a cut-short one whose
    // rest never comes): a slow answer under the sanitizers must not pass for a hung one.
    void timeOutFor(const QString &fault)
    {
        fx->setTimeoutMs(fault == "hang" || fault == "truncate" || fault.startsWith("trickle") ? 800 : 2500);
    }

    // The button's request, sent once the alert asks "yes".
    std::function<void()> confirmed(const QString &button)
    {
        return [this, button] {
            QVERIFY(app->stage().tapNamed(button));
            QVERIFY(app->stage().tapNamed("yes_btn"));
        };
    }
    // The text dialog on view with the text, sent.
    void sendDialog(const QString &text)
    {
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(inputDialog()->field()->text(), text);
        QVERIFY(app->stage().tapNamed("yes_btn"));
    }

    // The text dialog the button opens, given the text and sent.
    void typeIn(const QString &button, const QString &text)
    {
        QVERIFY(app->stage().tapNamed(button));
        inputDialog()->field()->setText(text);
        QVERIFY(app->stage().tapNamed("yes_btn"));
    }

    // The fault from now on, met with the short time-out (a loaded machine may be slower elsewhere).
    void faultNow(const QString &action, const QString &fault, int times = -1)
    {
        fx->setTimeoutMs(800);
        fx->setFault(action, fault, times);
    }

    // Signs out, and in again as the account, back to the home screen.
    void signInAgain(const ServiceFixture::Account &account)
    {
        app->raise("OturumuKapat");
        STEP(typeAndSignIn(account.username, account.password));
        QVERIFY(homeShown());
    }

    // The service has seen count requests of the action (none asked for: no wait), then long
    // enough for a slow answer, and for a hung one to reach the time-out; the shield down then.
    void playedOut(const QString &fault, const QString &action = {}, int count = 1)
    {
        if (!action.isEmpty())
            QVERIFY(fx->waitForRequests(action, count));
        QTest::qWait(fault == "hang" ? 1100 : 400);
        QVERIFY2(shieldDown(), qPrintable(busyLeft()));
    }
    // The home screen alone on view as it was: no alert, nothing busy.
    void homeUntouched() const
    {
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(busyLeft(), QString());
    }

    // The engine's part: the web view's page is asked for and meets the fault.
    void pageMeets(const QString &fault)
    {
        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(platform::RecordingWebView::live().constLast()->page())));
        const bool finished = AppHarness::waitFor([&] { return reply->isFinished(); }, 1200);
        QCOMPARE(finished, fault != "hang");
        reply->abort();
    }

    // The alert with that title and message comes, and is closed.
    void seeAlert(const QString &title, const QString &message)
    {
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, title);
        QCOMPARE(Alert::msg, message);
        QVERIFY(app->stage().tapNamed("yes_btn"));
    }
    // The first try meets the fault and plays out; then no alert, or the one owed, closed.
    void firstTry(const QString &action, const QString &fault, const std::function<void()> &send, const QString &title,
                  const QString &message)
    {
        fx->setFault(action, fault);
        send();
        STEP(playedOut(fault, action));
        QCOMPARE(busyLeft(), QString());
        if (title.isEmpty())
            QVERIFY2(!alertDialog()->isOpen(), qPrintable(Alert::title + ": " + Alert::msg));
        else
            STEP(seeAlert(title, message));
    }
    // With the service back, the steps send the same request once more.
    void sendAgain(const QString &action, const std::function<void()> &steps)
    {
        fx->clearFaults();
        const int sent = int(fx->requests(action).size());
        steps();
        QVERIFY(fx->waitForRequests(action, sent + 1));
    }
    // Closes an alert that may be open; true when none is left.
    bool dismissed() const { return !alertDialog()->isOpen() || app->stage().tapNamed("yes_btn"); }

    TaskManager *module() const { return qobject_cast<TaskManager *>(app->screen("TaskManager")); }
    DialogInputText *inputDialog() const { return qobject_cast<DialogInputText *>(app->screen("DialogInputText")); }
    // No request in flight and nothing busy; a loaded machine may take long.
    bool settled() const
    {
        return AppHarness::waitFor([this] { return Scn::PRELOADER->requestsInFlight() == 0 && busyLeft().isEmpty(); }, 8000);
    }
    // The service has seen count requests of the action, and their answers have settled.
    void answered(const QString &action, int count)
    {
        QVERIFY(fx->waitForRequests(action, count));
        QVERIFY2(settled(), qPrintable(busyLeft()));
    }
    // A fresh app with the task module open and its start-up loads done.
    void openModule(const QString &fault)
    {
        timeOutFor(fault);
        STEP(startHome());
        app->raise("MenuGorevStart");
        QVERIFY(fx->waitForRequests("get-project"));
        QVERIFY(settled());
    }
    // Nothing in flight, and the module the one screen on view (an alert, if left, closed first).
    void endInModule(Leftover leftover) const
    {
        if (leftover == Leftover::CloseAlert)
            QVERIFY(dismissed());
        QVERIFY(settled());
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
    }

    // The first try meets the fault: whether the action's failure text shows. It must where no
    // answer came (and an empty one where that is the action's failure); half an answer or a
    // garbled one may read either way.
    void meetFault(const QString &action, const QString &fault, int count, const std::function<void()> &trigger,
                   const QString &failText, EmptyAnswer empty, bool &shown)
    {
        fx->setFault(action, fault);
        trigger();
        STEP(answered(action, count));
        shown = alertDialog()->isOpen() && Alert::msg == failText;
        const bool emptyFails = fault == "empty" && empty == EmptyAnswer::Fails;
        const bool mustFail = lost(fault) || emptyFails;
        const bool mayFail = mustFail || fault == "truncate" || fault == "plain" ||
                             (fault == "empty" && empty == EmptyAnswer::Either);
        if (mustFail)
            QVERIFY2(shown, qPrintable(Alert::msg));
        if (!mayFail)
            QVERIFY(!shown);
    }
    // A change tried once against the fault: it stands, or its failure text shows, never both; it
    // cannot stand on no answer, an empty one, or (where halfFails) half of one.
    void tryChange(const QString &action, const QString &fault, const Change &change, bool halfFails, bool &changed)
    {
        fx->setFault(action, fault);
        change.attempt();
        STEP(answered(action, 1));
        changed = change.done();
        if (lost(fault) || fault == "empty" || (halfFails && fault == "truncate"))
            QVERIFY(!changed);
        QCOMPARE(alertDialog()->isOpen() && Alert::msg == change.failText, !changed);
    }
    // The failure's alert closed, and the service back. The next try waits as long as any answer
    // takes on a loaded machine: only the fault was short.
    void serviceBack(bool alertGone = true)
    {
        QVERIFY(app->stage().tapNamed("yes_btn"));
        if (alertGone)
            QVERIFY(!alertDialog()->isOpen());
        fx->clearFaults();
        fx->setTimeoutMs(5000);
    }

    // Taps the shown list row of that index inside the node, across it at x; false when none.
    bool tapListRow(const platform::Node *within, int index, double x)
    {
        return tapRow<ListRow>([&](ListRow *row) { return row->index() == index && within->isAncestorOf(row); },
                               [x](ListRow *row) {
                                   return QPointF(x, row->mapToScene(row->boundingRect()).boundingRect().center().y());
                               });
    }

    // Taps the first shown row of that class that pick takes, at the point at gives; false when none.
    template <class Row>
    bool tapRow(const std::function<bool(Row *)> &pick, const std::function<QPointF(Row *)> &at)
    {
        for (QGraphicsItem *item : app->stage().scene()->items()) {
            auto *row = dynamic_cast<Row *>(item);
            if (row && row->isVisible() && pick(row)) {
                app->stage().tap(at(row));
                return true;
            }
        }
        return false;
    }

private slots:
    void init() { QVERIFY(startService(800)); }
    void cleanup() { stopService(); }

    // The sign-in and the start-up check that follows it.
    void signIn_data()
    {
        faultColumns();
        QTest::addColumn<QString>("title"); // "" = no alert: the home screen opens
        QTest::addColumn<QString>("message");
        const QHash<QString, std::pair<QString, QString>> login{
            {"delay:300", {}},
            {"hang", {kNoConnection, kNoConnectionMsg}},
            {"close", {kNoConnection, kNoConnectionMsg}},
            // "r=101~Ayşe Yı": no registration number, so no session.
            {"truncate", {kLoginFailed, kLoginFailedMsg}},
            {"http500", {kNoConnection, kNoConnectionMsg}},
            {"plain", {kLoginFailed, kLoginFailedMsg}},
            {"empty", {kLoginFailed, kLoginFailedMsg}},
        };
        const QHash<QString, std::pair<QString, QString>> check{
            {"delay:300", {}},
            {"hang", {kNoConnection, kNoConnectionMsg}},
            {"close", {kNoConnection, kNoConnectionMsg}},
            // Half of the flag string still reads as one; nothing in it tells it is short.
            {"truncate", {}},
            {"http500", {kNoConnection, kNoConnectionMsg}},
            // Letters where the digits were: an answer with other rights, not a broken one.
            {"plain", {}},
            {"empty", {kNoConnection, kNoConnectionMsg}},
        };
        faultRows({"login", {"check after login", "get-ip"}},
                  [&](QTestData &row, const QString &action, const QString &fault) {
                      const auto &alert = (action == "login" ? login : check).value(fault);
                      row << alert.first << alert.second;
                  },
                  RowOrder::ByFault);
        // No answer of the service at all: a portal's page with status 200, bytes that are no text,
        // an answer that trickles past the time-out.
        for (const auto &[label, action] : {std::pair{"login", "login"}, std::pair{"check after login", "get-ip"}}) {
            QTest::addRow("%s, web page with status 200", label) << action << "html200" << kNoConnection << kNoConnectionMsg;
            QTest::addRow("%s, a cut inside a letter", label) << action << "badutf8" << kNoConnection << kNoConnectionMsg;
            QTest::addRow("%s, a byte every 100 ms", label) << action << "trickle:100" << kNoConnection << kNoConnectionMsg;
        }
    }
    void signIn()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, message);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        app = std::make_unique<AppHarness>();
        location->supported = false;
        app->boot();
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        if (fault.startsWith("trickle"))
            fx->setTimeoutMs(800);
        // Until cleared: the network layer sends a GET once more on its own when the connection
        // drops before an answer, and that second try must meet the fault too.
        fx->setFault(action, fault);

        typeAndSignIn(demo.username, demo.password);
        if (fault.startsWith("delay:")) {
            // The wait shows the busy overlay, and the answer still leads home.
            QVERIFY(fx->waitForRequests(action));
            if (action == "login")
                QVERIFY(app->screen("Loader")->isVisible());
        }
        if (title.isEmpty()) {
            QVERIFY2(homeShown(), qPrintable(app->shownScreens().join(',')));
            QCOMPARE(busyLeft(), QString());
            QVERIFY(!alertDialog()->isOpen());
            return;
        }

        QVERIFY2(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }), qPrintable(app->shownScreens().join(',')));
        QCOMPARE(Alert::title, title);
        QCOMPARE(Alert::msg, message);
        QCOMPARE(app->shownScreens(), (QStringList{"Login", "AlertDialog"}));
        QCOMPARE(busyLeft(), QString());
        QVERIFY2(!login()->userField()->isVisible(), "the native field would lie over the alert");

        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"Login"});
        QVERIFY(login()->userField()->isVisible() && login()->passwordField()->isVisible());
        QCOMPARE(login()->userField()->text(), demo.username);
        QCOMPARE(login()->passwordField()->text(), demo.password);

        // Once the service is back, the same button signs in.
        fx->clearFaults();
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY2(homeShown(), qPrintable(app->shownScreens().join(',')));
        QCOMPARE(busyLeft(), QString());
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), demo.id);
    }

    // The loads every welcome starts, the month's visits and the chamber's events: a failure
    // changes nothing the home screen shows, and the next welcome loads them again.
    void welcomeLoads_data() { faultTable({"get-visit-list", "eventlist"}); }
    void welcomeLoads()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        fx->setFault(action, fault);
        STEP(startHome(demo));
        STEP(playedOut(fault, action));
        STEP(homeUntouched());

        STEP(sendAgain(action, [&] { signInAgain(demo); }));
        QCOMPARE(busyLeft(), QString());
    }

    // The visit store's requests: none shows anything, a failure keeps what the store had (here
    // nothing), the geocoding queue goes on to its end, and the next attempt fills the store.
    void visitStore_data()
    {
        faultColumns();
        QTest::addColumn<int>("count"); // what the store holds after the faulty answer
        const auto half = [](const QString &text) { return text.left(text.size() / 2); };
        // An unscrambled answer read as a scrambled one keeps its separators: as many rows, garbled.
        // The visits' typed fields tell it, and their list's closing "|" a cut one: no data.
        const QHash<QString, QHash<QString, int>> counts{
            {"get-visit-list", {{"delay:300", 2}, {"truncate", 0}, {"plain", 0}}},
            {"eventlist", {{"delay:300", 3}, {"truncate", int(Takvim_db::parseEvents(half(kEvents)).size())}, {"plain", 3}}},
            {"get-resp-list", {{"delay:300", 3}, {"truncate", int(Randevu_db::parseUsers(half(kPeople)).size())}, {"plain", 3}}},
            // Half a JSON object is none; the plain fault leaves an unscrambled route as it is.
            {"geocode", {{"delay:300", 2}, {"plain", 2}}},
            // Half of "r=s", or "r=s" unscrambled, is an answer and no refusal.
            {"set-geo-location", {{"delay:300", 2}, {"truncate", 2}, {"plain", 2}}},
        };
        faultRows({"get-visit-list", "eventlist", "get-resp-list", "geocode", "set-geo-location"},
                  [&](QTestData &row, const QString &action, const QString &fault) {
                      row << counts.value(action).value(fault, 0);
                  });
    }
    void visitStore()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(int, count);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        answer("get-visit-list", kVisits);
        answer("eventlist", kEvents);
        answer("get-resp-list", kPeople);
        // Only a hung answer needs the short time-out; on a busy machine it would cut others short.
        if (fault != "hang")
            fx->setTimeoutMs(5000);
        fx->setFault(action, fault);
        STEP(startHome(demo));
        if (action == "get-resp-list")
            Randevu_db::randevuyaGidilecekKisiListesi();
        STEP(playedOut(fault, action));
        // Every entry of the queue has had its turn.
        QVERIFY(AppHarness::waitFor([] { return Takvim_db::latLng_ar.isEmpty() && !Takvim_db::latService; }));
        QCOMPARE(held(action), count);
        STEP(homeUntouched());

        // The next sign-in loads all again, and the search's next opening the people.
        fx->clearFaults();
        fx->setTimeoutMs(5000);
        STEP(signInAgain(demo));
        QVERIFY(AppHarness::waitFor([] { return Takvim_db::event_ar.size() == 3 && visitsWithCoordinates() == 2; }));
        QCOMPARE(Takvim_db::list_ar.first().name, "Ahmet Kara");
        QCOMPARE(Takvim_db::event_ar.first().name, "Panel");
        Randevu_db::randevuyaGidilecekKisiListesi();
        QVERIFY(AppHarness::waitFor([] { return Randevu_db::user_ar.size() == 3; }));
        QCOMPARE(Randevu_db::user_ar.first(), (Randevu_db::User{"101", "Ayse Yilmaz"}));
        QCOMPARE(busyLeft(), QString());
    }

    // The home screen's own requests: the badge at every show and the location reports. Their
    // failures are the screen's to swallow: no alert, the badge as it was.
    void home_data()
    {
        faultColumns();
        QTest::addColumn<int>("count"); // the attendance badge after the faulty answer
        // Three warnings before; the truncated "1~a~b|2~c" is one row, the empty answer none.
        const QHash<QString, int> badge{{"delay:300", 3}, {"hang", 3},    {"close", 3}, {"truncate", 1},
                                        {"http500", 3},   {"plain", 3}, {"empty", 0}};
        faultRows({{"badge", "pdks-getexcuse"}, {"location report", "update-info"}},
                  [&](QTestData &row, const QString &action, const QString &fault) {
                      row << (action == "pdks-getexcuse" ? badge.value(fault) : 3);
                  },
                  RowOrder::ByFault);
    }
    void home()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(int, count);
        answer("pdks-getexcuse", "1~a~b|2~c~d|3~e~f|");
        STEP(startHome(ServiceFixture::demo(), true));
        QVERIFY(AppHarness::waitFor([&] { return pdksTile()->badgeText() == "3"; }));
        QVERIFY(AppHarness::waitFor([&] { return location->interval() == 500; }));

        fx->setFault(action, fault);
        if (action == "pdks-getexcuse") {
            app->raise("MenuTakvimStart");
            app->raise("TakvimClose");
        } else {
            now += 500;
            QCOMPARE(location->tick(), 1);
        }
        STEP(playedOut(fault, action, action == "pdks-getexcuse" ? 2 : 1));
        STEP(homeUntouched());
        QCOMPARE(Menu_db::tile(Menu_db::PDKS_TILE)->count, count);

        // Once the service is back, the next show and the next report go through as usual.
        fx->clearFaults();
        app->raise("MenuTakvimStart");
        app->raise("TakvimClose");
        QVERIFY(AppHarness::waitFor([&] { return pdksTile()->badgeText() == "3"; }));
        const int reports = int(fx->requests("update-info").size());
        now += 120000;
        QCOMPARE(location->tick(), 1);
        QVERIFY(fx->waitForRequests("update-info", reports + 1));
        QCOMPARE(fx->lastRequest("update-info").value("id"), "101");
    }

    // The leave screen's four requests: the two tab loads and the two forms' sends. A load that
    // fails shows the connection alert and keeps the rows it had; a form keeps what was typed.
    void leave_data()
    {
        faultColumns();
        QTest::addColumn<QString>("title"); // "" = no alert; "toast" = the revision's notice
        // A list cut short or garbled is no data, as a lost answer.
        const QHash<QString, QString> load{{"hang", kNoConnection},    {"close", kNoConnection}, {"http500", kNoConnection},
                                           {"truncate", kNoConnection}, {"plain", kNoConnection}};
        // Any answer but a refusal is the service's words to show. The service stored the request
        // whatever became of its answer: a lost or empty one is read back and found.
        const QHash<QString, QString> request{{"delay:300", "Bilgi"}, {"hang", "Bilgi"},    {"close", "Bilgi"},
                                              {"truncate", "Bilgi"},  {"http500", "Bilgi"}, {"plain", "Bilgi"},
                                              {"empty", "Bilgi"}};
        // Only "ok" is an acceptance; anything else but a refusal is read back, and the revision found.
        const QHash<QString, QString> revision{{"delay:300", "toast"}, {"hang", "toast"},    {"close", "toast"},
                                               {"truncate", "toast"},  {"http500", "toast"}, {"plain", "toast"},
                                               {"empty", "toast"}};
        faultRows({"get-leaves", "get-leaves-reqs", "leaves-request", "revision-request"},
                  [&](QTestData &row, const QString &action, const QString &fault) {
                      row << (action == "leaves-request"     ? request.value(fault)
                              : action == "revision-request" ? revision.value(fault)
                                                             : load.value(fault));
                  },
                  RowOrder::ByFault);
        // No answer at all: on a load the connection alert; the request was stored all the same,
        // so it is read back and found.
        for (const char *action : {"get-leaves", "leaves-request"}) {
            const QString title = QLatin1String(action) == "leaves-request" ? QStringLiteral("Bilgi") : kNoConnection;
            QTest::addRow("%s, web page with status 200", action) << action << "html200" << title;
            QTest::addRow("%s, a cut inside a letter", action) << action << "badutf8" << title;
            QTest::addRow("%s, a byte every 100 ms", action) << action << "trickle:100" << title;
        }
    }
    void leave()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        timeOutFor(fault);
        STEP(startHome());
        auto *screen = qobject_cast<Vacation *>(app->screen("Vacation"));
        const bool form = action == "leaves-request" || action == "revision-request";
        auto typeReason = [&](const QString &reason) {
            STEP(typeIn("neden_btn", reason));
        };
        auto send = [&] {
            (action == "leaves-request" ? screen->newList() : screen->revizyonList())->scrollListEndPosition();
            QVERIFY(app->stage().tapNamed("kaydet_btn"));
        };

        if (action == "get-leaves")
            fx->setFault(action, fault);
        app->raise("MenuIzinStart");
        QVERIFY(fx->waitForRequests("get-leaves"));
        QVERIFY(shieldDown());
        if (action == "get-leaves-reqs")
            fx->setFault(action, fault);
        if (action != "get-leaves") {
            QVERIFY(app->stage().tapNamed("talep_btn"));
            QVERIFY(fx->waitForRequests("get-leaves-reqs"));
            QVERIFY(shieldDown());
        }
        if (action == "leaves-request") {
            QVERIFY(app->stage().tapNamed("izin_btn"));
            typeReason("Aile ziyareti");
        } else if (action == "revision-request") {
            // The demo's first request returns after today.
            QVERIFY(app->stage().tapNamed("0_btn"));
            QVERIFY(screen->revizyonList()->isVisible());
            typeReason("Tarih değişikliği");
        }
        if (form) {
            fx->setFault(action, fault);
            send();
            QVERIFY(fx->waitForRequests(action));
        }
        QVERIFY2(shieldDown(), qPrintable(busyLeft()));
        if (fault == "hang" && title != "toast")
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        if (title == "toast")
            QVERIFY(AppHarness::waitFor([&] { return !screen->revizyonList()->isVisible() && busyLeft().isEmpty(); }));
        if (title.isEmpty() || title == "toast") {
            QVERIFY(!alertDialog()->isOpen());
        } else {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, title);
        }
        if (title == "toast")
            QCOMPARE(Alert::toast_message, "Revizyon talebiniz başarıyla oluşturuldu.");
        // A form the service did not take stays with what was typed.
        const bool kept = form && title != "Bilgi" && title != "toast";
        if (form) {
            QCOMPARE((action == "leaves-request" ? screen->newList() : screen->revizyonList())->isVisible(), kept);
            if (kept) {
                auto *reason = qobject_cast<platform::Label *>(app->stage().findVisible("neden_txt"));
                QVERIFY(reason);
                QCOMPARE(reason->text(), action == "leaves-request" ? "Aile ziyareti" : "Tarih değişikliği");
            }
        }
        // A closed form reloads its tab; let that land before the next try.
        QVERIFY(shieldDown());
        QVERIFY(dismissed());
        QCOMPARE(busyLeft(), QString());

        // Once the service is back, the next try goes through.
        fx->clearFaults();
        fx->clearRequests();
        if (kept) {
            send();
            QVERIFY(fx->waitForRequests(action));
            QVERIFY(shieldDown());
            QVERIFY(!screen->newList()->isVisible() && !screen->revizyonList()->isVisible());
        } else if (!form) {
            QVERIFY(app->stage().tapNamed(action == "get-leaves" ? "izinler_btn" : "talep_btn"));
            QVERIFY(fx->waitForRequests(action));
            QVERIFY(shieldDown());
            QVERIFY(!alertDialog()->isOpen());
            QVERIFY((action == "get-leaves" ? screen->balanceList() : screen->requestList())->isVisible());
            QCOMPARE(action == "get-leaves" ? User_db::izin_ar.size() : User_db::talep_ar.size(),
                     action == "get-leaves" ? 3 : 6);
        }
        QCOMPARE(busyLeft(), QString());
    }

    // The election contact screen's requests. Each row brings the screen to the request, meets
    // the fault there, and then sends the same request once more with the service back.
    void election_data()
    {
        faultColumns();
        QTest::addColumn<QString>("title"); // "" = no alert
        QTest::addColumn<QString>("message");
        const std::pair<QString, QString> none;
        const std::pair<QString, QString> lost{kNoConnection, kNoConnectionMsg};
        // Half of the two events ends before the first row's "|": cut short. The scrambler keeps
        // "|" and "~", but an answer read unscrambled has no field of its kind: both no data.
        const QHash<QString, QHash<QString, std::pair<QString, QString>>> expected{
            {"eventlistdata",
             {{"delay:300", {"Uyarı", "Lütfen etkileşim yapmak istediğiniz etkinliği seçiniz."}},
              {"hang", lost}, {"close", lost}, {"truncate", lost}, {"http500", lost}, {"plain", lost},
              {"empty", {"Bilgi", "Kayıt bulunamadı."}}}},
            // A list answer cut short or garbled is no data; an empty one is no rows.
            {"get-ref-persons",
             {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", lost}, {"http500", lost},
              {"plain", lost}, {"empty", none}}},
            {"get-reflist",
             {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", lost}, {"http500", lost},
              {"plain", lost}, {"empty", none}}},
            // Any name but an empty one is the added member's. The service added the member whatever
            // became of its answer: a lost or empty one is read back from the own list and found.
            {"add-to-reg-reference",
             {{"delay:300", none}, {"hang", none}, {"close", none}, {"truncate", none}, {"http500", none},
              {"plain", none}, {"empty", none}}},
            // Only "ok" removes; anything else but a refusal is read back, and the member found gone.
            {"remove-user-reference-list",
             {{"delay:300", none}, {"hang", none}, {"close", none}, {"truncate", none},
              {"http500", none}, {"plain", none}, {"empty", none}}},
            // A card cut short or garbled is none to edit.
            {"get-election-info",
             {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", lost}, {"http500", lost},
              {"plain", lost}, {"empty", lost}}},
            // The status was saved whatever became of the answer: the card read back holds it.
            {"set-election-status",
             {{"delay:300", none}, {"hang", none}, {"close", none}, {"truncate", none}, {"http500", none},
              {"plain", none}, {"empty", none}}},
        };
        faultRows({"eventlistdata", "get-ref-persons", "get-reflist", "add-to-reg-reference", "remove-user-reference-list",
                   "get-election-info", "set-election-status"},
                  [&](QTestData &row, const QString &action, const QString &fault) {
                      const auto alert = expected.value(action).value(fault);
                      row << alert.first << alert.second;
                  });
    }
    void election()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, message);
        STEP(startHome(action == "get-ref-persons" ? ServiceFixture::supervisor() : ServiceFixture::demo()));
        auto *secim = qobject_cast<Secim *>(app->screen("Secim"));
        DialogInputText *dialog = inputDialog();
        const auto pickerShown = [&] { return app->screen("PickerList")->isVisible(); };
        const auto listShown = [&] {
            return AppHarness::waitFor([&] { return secim->contactList()->isVisible() || secim->userList()->isVisible(); });
        };
        const auto firstRow = [&]() -> QString {
            platform::Node *list = secim->contactList();
            for (int i = 0; i < 5; ++i) {
                if (platform::Node *row = app->stage().findVisible("menu" + QString::number(i)); row && list->isAncestorOf(row))
                    return row->name();
            }
            return {};
        };
        const auto editorBuilt = [&] {
            return AppHarness::waitFor([&] { return secim->editor() && secim->editor()->built(); });
        };
        // Up to the faulty request, which the last step sends.
        const auto openList = [&] {
            app->raise("MenuReferanslarStart");
            QVERIFY(AppHarness::waitFor(pickerShown));
            QVERIFY(dismissed());
            QVERIFY(app->stage().tapNamed("tamam_btn"));
        };
        QString typedNotes;
        const auto send = [&](bool first) {
            if (action == "eventlistdata") {
                app->raise("MenuReferanslarStart");
            } else if (action == "get-ref-persons" || action == "get-reflist") {
                openList();
            } else if (action == "add-to-reg-reference") {
                if (first) {
                    openList();
                    QVERIFY(listShown());
                    QVERIFY(app->stage().tapNamed("filter_btn"));
                    QVERIFY(app->stage().tapNamed("tamam_btn"));
                    QTest::keyClicks(dialog->field()->widget(), "200041");
                }
                QVERIFY(dialog->isVisible());
                QCOMPARE(dialog->field()->text(), "200041");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else if (action == "get-election-info") {
                if (first) {
                    openList();
                    QVERIFY(listShown());
                } else {
                    QVERIFY(app->stage().tapNamed("back_btn"));
                }
                QVERIFY(app->stage().tapNamed(firstRow()));
            } else {
                if (first) {
                    openList();
                    QVERIFY(listShown());
                    QVERIFY(app->stage().tapNamed(firstRow()));
                    QVERIFY(editorBuilt());
                    secim->durumList()->scrollListEndPosition();
                }
                if (action == "remove-user-reference-list") {
                    QVERIFY(app->stage().tapNamed("delete_btn"));
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                } else {
                    typedNotes = secim->editor()->fields().notes;
                    QVERIFY(app->stage().tapNamed("kaydet_btn"));
                }
            }
        };

        STEP(firstTry(action, fault, [&] { send(true); }, title, message));
        // What was typed or chosen is still there.
        if (!title.isEmpty() && action == "set-election-status") {
            QVERIFY(secim->durumList()->isVisible());
            QCOMPARE(secim->editor()->fields().notes, typedNotes);
        }
        // The alert over the event picker is the choice going on, not a failure.
        if (!title.isEmpty() && title != "Uyarı") {
            // The same request goes through once the service is back.
            STEP(sendAgain(action, [&] {
                if (action == "eventlistdata" || action == "get-ref-persons" || action == "get-reflist") {
                    QVERIFY(app->stage().tapNamed("back_btn"));
                    QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
                }
                send(false);
            }));
            if (action == "eventlistdata")
                QVERIFY(AppHarness::waitFor(pickerShown));
            else if (action == "get-ref-persons" || action == "get-reflist")
                QVERIFY(listShown());
            else if (action == "add-to-reg-reference")
                QVERIFY(AppHarness::waitFor([] { return Alert::toast_message.endsWith(", referanslarınıza başarıyla eklendi."); }));
            else if (action == "get-election-info")
                QVERIFY(editorBuilt());
            else
                QVERIFY(AppHarness::waitFor([&] { return !secim->durumList()->isVisible(); }));
            // A success may load the list again; its busy dialog comes down with that answer.
            QVERIFY2(shieldDown(), qPrintable(busyLeft()));
        }
    }

    // The expense screen's six requests. Loads show the connection alert on a transport
    // failure; the units load quietly. A delete, a form or a save whose answer is lost or is not
    // "ok" is read back, and the service carried each out: the delete and the save end as done,
    // the form with its "Bilgi". What was typed stays, and the next try goes through.
    void expenses_data()
    {
        faultColumns();
        QTest::addColumn<QString>("title"); // "" = no alert
        const QHash<QString, QString> transport{{"hang", kNoConnection}, {"close", kNoConnection}, {"http500", kNoConnection}};
        // A list cut short or garbled is no data, as a lost answer.
        const QHash<QString, QString> garbled{{"truncate", kNoConnection}, {"plain", kNoConnection}};
        const QStringList actions{"get-units", "get-expense-list", "expense-forms", "remove-from-expense-list",
                                  "create-expense-form", "add-to-expense-list"};
        faultRows({actions.cbegin(), actions.cend()}, [&](QTestData &row, const QString &action, const QString &fault) {
            QString title;
            if (action == "create-expense-form")
                title = QStringLiteral("Bilgi");
            else if (action != "get-units" && action != "remove-from-expense-list" && action != "add-to-expense-list")
                title = transport.value(fault, garbled.value(fault));
            row << title;
        });
    }
    void expenses()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        STEP(startHome());
        auto *screen = qobject_cast<Harcamalar *>(app->screen("Harcamalar"));
        const auto landed = [&](const QString &a, int count) { return fx->waitForRequests(a, count) && shieldDown(); };
        const auto items = [&] { return screen->viewOf<HarcamalarListClip>(screen->itemsHolder()); };
        const auto tapAtEnd = [&](ListLoader *holder, const QString &name) {
            holder->scrollListEndPosition();
            return app->stage().tapNamed(name);
        };
        // The two loads of the opening meet the fault at once; the others once the screen is up.
        const bool atOpening = action == "get-units" || action == "get-expense-list";
        if (atOpening)
            fx->setFault(action, fault);
        app->raise("MenuHarcamalarStart");
        QVERIFY(landed("get-expense-list", 1));
        QVERIFY(fx->waitForRequests("get-units"));
        if (action != "get-units")
            QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
        if (!atOpening)
            fx->setFault(action, fault);

        QString deleted; // the item the last delete asked for
        // Starts the request once; returns how many of it the service should then have seen.
        const auto attempt = [&]() -> int {
            const int seen = int(fx->requests(action).size());
            if (action == "get-units") {
                app->raise("HarcamalarClose");
                app->raise("MenuHarcamalarStart");
            } else if (action == "get-expense-list") {
                app->stage().tapNamed("harcama_btn");
            } else if (action == "expense-forms") {
                app->stage().tapNamed("formlist_btn");
            } else if (action == "remove-from-expense-list") {
                deleted = User_db::harcama_ar.value(0).id;
                app->stage().tapNamed("delete_bg_" + deleted);
                app->stage().tapNamed("yes_btn");
            } else if (action == "create-expense-form") {
                if (!screen->builderHolder()->isVisible()) {
                    tapAtEnd(screen->itemsHolder(), "form_btn");
                    app->stage().tapNamed("birim_btn");
                    app->stage().tapNamed("PickerListClip0");
                    app->stage().tapNamed("tamam_btn");
                }
                tapAtEnd(screen->builderHolder(), "form_btn");
                app->stage().tapNamed("yes_btn");
            } else {
                tapAtEnd(screen->newHolder(), "kaydet_btn");
            }
            return seen + 1;
        };
        if (action == "add-to-expense-list") {
            QVERIFY(app->stage().tapNamed("new_btn"));
            auto *form = screen->viewOf<HarcamalarNewClip>(screen->newHolder());
            const auto dialog = [&](const QString &field, const QString &text) {
                QVERIFY(tapAtEnd(screen->newHolder(), field + "_btn"));
                DialogInputText *input = inputDialog();
                if (field == "tutar") {
                    for (const char *k : {"4", "2", "nokta", "5"})
                        QVERIFY(app->stage().tapNamed(QString::fromLatin1(k) + "_btn"));
                } else {
                    input->field()->setText(text);
                }
                QVERIFY(app->stage().tapNamed("yes_btn"));
            };
            dialog("tutar", QString());
            dialog("belge", "B-9");
            screen->newHolder()->scrollListStartPosition();
            QVERIFY(app->stage().tapNamed("birim_btn"));
            QVERIFY(app->stage().tapNamed("tamam_btn"));
            QVERIFY(app->stage().tapNamed("hkalem_btn"));
            QVERIFY(app->stage().tapNamed("tamam_btn"));
            dialog("firma", "Merkez Otopark");
            QCOMPARE(form->value("tutar")->text(), "42,5");
        }
        const int expected = atOpening ? 1 : attempt();
        QVERIFY(landed(action, expected));
        if (title.isEmpty()) {
            QTest::qWait(fault == "hang" ? 1100 : fault.startsWith("delay") ? 400 : 100);
            QVERIFY2(shieldDown(), qPrintable(busyLeft()));
            QVERIFY(!alertDialog()->isOpen());
        } else {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }, fault == "hang" ? 3000 : 5000));
            QCOMPARE(Alert::title, title);
            if (title == kNoConnection)
                QCOMPARE(Alert::msg, kNoConnectionMsg);
            QVERIFY(app->stage().tapNamed("yes_btn"));
        }
        QCOMPARE(busyLeft(), QString());
        if (action == "add-to-expense-list" && !title.isEmpty()) {
            auto *form = screen->viewOf<HarcamalarNewClip>(screen->newHolder());
            QVERIFY(screen->newHolder()->isVisible());
            QCOMPARE(form->value("tutar")->text(), "42,5");
            QCOMPARE(form->value("firma")->text(), "Merkez Otopark");
            QCOMPARE(form->value("belge")->text(), "B-9");
        }
        if (action == "get-expense-list" && lost(fault))
            QCOMPARE(items()->infoText()->text(), "Liste yükleniyor.\n\nLütfen bekleyiniz.");

        // A save or a form that went through needs no second try.
        if (action == "add-to-expense-list" && title.isEmpty()) {
            QCOMPARE(Alert::toast_message, "Harcama kaydınız başarıyla oluşturuldu.");
            QVERIFY(!screen->newHolder()->isVisible());
            return;
        }
        if (title == "Bilgi")
            return;

        // Once the service is back, the same step goes through. The service did the first
        // delete or form even when its answer was lost, so the second takes the next item or unit.
        fx->clearFaults();
        // The retry waits as long as any answer takes on a loaded machine; only the fault was short.
        fx->setTimeoutMs(5000);
        // The list read back, or reloaded after the answer, no longer holds the deleted item.
        if (action == "remove-from-expense-list")
            QVERIFY(AppHarness::waitFor([&] { return User_db::harcama_ar.value(0).id != deleted; }));
        if (action == "create-expense-form") {
            screen->builderHolder()->scrollListStartPosition();
            QVERIFY(app->stage().tapNamed("birim_btn"));
            QVERIFY(app->stage().tapNamed("PickerListClip1"));
            QVERIFY(app->stage().tapNamed("tamam_btn"));
        }
        Alert::toast_message.clear();
        const bool unitsLoaded = !User_db::harcama_birim.isEmpty();
        if (action == "get-units" && unitsLoaded)
            return; // a slow, cut or garbled list of units still loads: nothing to ask again
        const int next = attempt();
        QVERIFY(landed(action, next));
        if (action == "get-units") {
            QVERIFY(AppHarness::waitFor([] { return User_db::harcama_birim_ar.size() == 4; }));
        } else if (action == "get-expense-list") {
            QVERIFY(AppHarness::waitFor([&] { return items() && User_db::harcama_ar.size() == 4; }));
        } else if (action == "expense-forms") {
            QVERIFY(AppHarness::waitFor([&] {
                auto *forms = screen->viewOf<HarcamalarFormListClip>(screen->formsHolder());
                return forms && forms->forms().size() == 3;
            }));
        } else if (action == "remove-from-expense-list") {
            QVERIFY(landed("get-expense-list", 2));
        } else if (action == "create-expense-form") {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, "Bilgi");
        } else {
            QVERIFY(AppHarness::waitFor([&] { return !Alert::toast_message.isEmpty(); }));
            QCOMPARE(fx->lastRequest(action).value("amount"), "42.5");
        }
        QVERIFY(!alertDialog()->isOpen() || Alert::title == "Bilgi");
        QCOMPARE(busyLeft(), QString());
    }

    // The attendance and inventory screens' requests, and the take-over page in the inventory
    // screen's web view. A failed list load or excuse shows the connection alert, the typed
    // excuse is offered again, the card's history and the page fail quietly; the busy dialog
    // is down afterwards and the next try goes through.
    void selfService_data()
    {
        faultColumns();
        QTest::addColumn<bool>("alert");
        faultRows({"pdks-log", "pdks-getexcuse", "pdks-setexcuse", "inventory-list", "inventory-logs", "qrreader"},
                  [](QTestData &row, const QString &action, const QString &fault) {
                      // The excuse's answer is the list still open; an empty one is the empty list. An
                      // excuse whose answer was lost is read back from the open list, and found stored.
                      // A load cut short or whose fields do not read is a failure; what cannot be told:
                      // the entries' first half ends on a row's "|", and gibberish of the warnings (a
                      // number and two texts) reads as a warning.
                      static const QHash<QString, QStringList> garbled{
                          {"truncate", {"pdks-getexcuse", "inventory-list"}}, {"plain", {"pdks-log", "inventory-list"}}};
                      const bool alert = lost(fault) || garbled.value(fault).contains(action);
                      row << (alert && action != "inventory-logs" && action != "qrreader" && action != "pdks-setexcuse");
                  });
    }
    void selfService()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(bool, alert);
        // The short time-out only for the faulty request: a loaded machine may be slower.
        fx->setTimeoutMs(5000);
        QStringList webLog;
        platform::RecordingWebView::install(&webLog);
        STEP(startHome());
        QVERIFY(AppHarness::waitFor([] { return Menu_db::tile(Menu_db::PDKS_TILE)->count == 2; }));
        const bool attendance = action.startsWith("pdks");
        const int before = int(fx->requests(action).size());

        if (attendance) {
            Menu_db::tile(Menu_db::PDKS_TILE)->count = action == "pdks-setexcuse" ? 2 : 0;
            app->raise("MenuGirisStart");
            QVERIFY(shieldDown());
            if (action == "pdks-setexcuse") {
                QVERIFY(AppHarness::waitFor([&] { return app->stage().findVisible("btn_1_mc"); }));
                faultNow(action, fault);
                QVERIFY(app->stage().tapNamed("btn_1_mc"));
                QTest::keyClicks(inputDialog()->field()->widget(), "Yolda kaldim");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else {
                faultNow(action, fault);
                QVERIFY(app->stage().tapNamed(action == "pdks-log" ? "giris_btn" : "mazaret_btn"));
            }
        } else {
            if (action == "inventory-list") {
                faultNow(action, fault);
            }
            app->raise("MenuEnvanterStart");
            QVERIFY(fx->waitForRequests("inventory-list"));
            QVERIFY(shieldDown());
            if (action == "inventory-logs") {
                faultNow(action, fault);
                QVERIFY(AppHarness::waitFor([&] { return app->stage().findVisible("btn_0"); }));
                QVERIFY(app->stage().tapNamed("btn_0"));
            } else if (action == "qrreader") {
                faultNow(action, fault);
                User_db::envanter_send_data = Envanter::itemPageAddress("3", "Projeksiyon Cihazı") + "~reg-id=10101";
                app->raise("KareKodClose");
                QVERIFY(app->stage().tapNamed("yes_btn"));
                QCOMPARE(platform::RecordingWebView::live().size(), 1);
                STEP(pageMeets(fault));
            }
        }
        // The page has been asked for above.
        STEP(playedOut(fault, action == "qrreader" ? QString() : action, before + 1));
        QCOMPARE(alertDialog()->isOpen(), alert);
        QCOMPARE(busyLeft(), QString());
        if (alert) {
            QCOMPARE(Alert::title, kNoConnection);
            QVERIFY(app->stage().tapNamed("yes_btn"));
        }
        fx->clearFaults();
        fx->setTimeoutMs(5000);

        // The next try goes through.
        if (action == "pdks-setexcuse") {
            if (alert) {
                QVERIFY(app->stage().tapNamed("btn_1_mc"));
                QCOMPARE(inputDialog()->field()->text(), "Yolda kaldim");
                QVERIFY(app->stage().tapNamed("no_btn"));
            }
            // The service may have kept the excuse though its answer was lost: the list as it
            // stands now, and an excuse for its first warning.
            QVERIFY(app->stage().tapNamed("uyari_btn"));
            QVERIFY(AppHarness::waitFor([&] { return busyLeft().isEmpty() && app->stage().findVisible("button_txt"); }));
            STEP(sendAgain(action, [&] {
                QVERIFY(app->stage().tapNamed(app->stage().findVisible("btn_2_mc") ? "btn_2_mc" : "btn_1_mc"));
                QVERIFY(app->stage().tapNamed("yes_btn"));
            }));
            QVERIFY(shieldDown());
        } else if (attendance) {
            QVERIFY(app->stage().tapNamed(action == "pdks-log" ? "giris_btn" : "mazaret_btn"));
            QVERIFY(fx->waitForRequests(action, before + 2));
            QVERIFY(shieldDown());
            QVERIFY(app->stage().findVisible("rows_mc")->numChildren() > 0);
        } else if (action == "inventory-list") {
            QVERIFY(app->stage().tapNamed("devral_btn"));
            QVERIFY(fx->waitForRequests(action, before + 2));
            QVERIFY(shieldDown());
            QVERIFY(app->stage().findVisible("btn_0"));
        } else if (action == "inventory-logs") {
            QVERIFY(app->stage().tapNamed("back_btn"));
            QVERIFY(app->stage().tapNamed("btn_0"));
            QVERIFY(fx->waitForRequests(action, before + 2));
            QVERIFY(AppHarness::waitFor([&] { return app->stage().findVisible("not_mc"); }));
        } else {
            // The page's work was done though its answer was lost: the item is held now.
            QVERIFY(app->stage().tapNamed("back_btn"));
            QVERIFY(platform::RecordingWebView::live().isEmpty());
            QVERIFY(fx->waitForRequests("inventory-list", 2));
            QVERIFY(shieldDown());
            QVERIFY(app->stage().findVisible("btn_2"));
        }
        QCOMPARE(busyLeft(), QString());
        QVERIFY(!alertDialog()->isOpen());
        platform::WebView::setFactory({});
    }

    // The task module's start-up loads at its first opening. Only the dashboard speaks of a
    // failure; a failed load is sent twice more and then left, and a sign-in later the whole
    // chain goes through.
    void taskModule_data()
    {
        faultColumns();
        QTest::addColumn<QString>("alert"); // the title of the alert afterwards, "" for none
        faultRows({"get-persons", "get-dashboard", "get-group", "get-target", "get-project"},
                  [](QTestData &row, const QString &action, const QString &fault) {
                      // Half an answer, or one read unscrambled, still has rows to count; an empty
                      // one is a refusal. A start-up load lost on every try ends in the connection
                      // alert over the dashboard.
                      row << (action == "get-dashboard" ? (lost(fault) || fault == "empty" ? "Bilgi" : "")
                              : lost(fault)             ? "Bağlantı Sağlanamadı!"
                                                        : "");
                  });
    }
    void taskModule()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, alert);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        timeOutFor(fault);
        STEP(startHome(demo));
        TaskManager *module = this->module();
        fx->setFault(action, fault);
        app->raise("MenuGorevStart");
        STEP(answered(action, 1));
        if (!alert.isEmpty())
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QTest::qWait(200);
        QVERIFY(settled());
        QCOMPARE(alertDialog()->isOpen(), !alert.isEmpty());
        if (!alert.isEmpty()) {
            QCOMPARE(Alert::title, alert);
            if (action == "get-dashboard" || action == "get-persons")
                QCOMPARE(module->dashboard()->summaryText(1), "0 / 0");
            QVERIFY(app->stage().tapNamed("yes_btn"));
        }
        // Never a blank page: the dashboard shows whatever arrived.
        QVERIFY(module->dashboard()->isVisible());
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
        // Sent again at once after a quick failure; a hang uses up the time-out (near enough) on
        // its own.
        if (lost(fault) && action != "get-dashboard") {
            const int sent = int(fx->requests(action).size());
            if (fault == "hang")
                QVERIFY2(sent >= 1 && sent <= 2, qPrintable(QString::number(sent)));
            else
                QCOMPARE(sent, 3);
        }

        fx->clearFaults();
        app->raise("GorevClose");
        STEP(signInAgain(demo));
        app->raise("MenuGorevStart");
        QVERIFY(AppHarness::waitFor([&] {
            return module->dashboard()->summaryText(1) == "2 / 7" && Task_db::project_full_list.size() == 4 &&
                   Task_db::target_list.size() == 3 && Task_db::project_ar.size() == 2;
        }));
        QVERIFY(settled());
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(Task_db::personObjName("10106"), "Burak Aydın");
    }

    // The task lists and the creation of a task. A failed list offers a retry and keeps its
    // rows; any other answer is read as rows. A failed creation brings the form back with what
    // was typed; a creation either opens the new task or says it failed, never both.
    void taskLists_data() { faultTable({"new-my-task-list", "assignee-task-list", "info-task-list", "create-task"}); }
    void taskLists()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(openModule(fault));
        TaskManager *module = this->module();
        MyTask *list = module->myTask();
        const QString type = action == "assignee-task-list" ? "1" : action == "info-task-list" ? "2" : "0";
        const int full = type == "0" ? 7 : type == "1" ? 5 : 1;
        const bool failed = lost(fault);
        if (action == "create-task") {
            list->initialize("0");
            QVERIFY(settled());
            QVERIFY(app->stage().tapNamed("newAdd_btn"));
            Task_db::new_task.taskName = "Yeni görev";
            Task_db::new_task.taskDate = "2030-1-5";
            Task_db::new_task.taskAssigned = "10106~Burak Aydın";
            fx->setFault(action, fault);
            list->form()->send("NewTaskDataSuccess");
            STEP(answered(action, 1));
            const bool opened = module->taskDetails()->isVisible();
            QCOMPARE(alertDialog()->isOpen(), !opened);
            QCOMPARE(list->form()->isVisible(), !opened);
            if (failed || fault == "empty")
                QVERIFY(!opened);
            if (!opened) {
                QCOMPARE(Alert::msg, "Görev oluşturulurken hata oluştu. Daha sonra tekrar deneyin.");
                QCOMPARE(Task_db::new_task.taskName, "Yeni görev");
                QCOMPARE(Task_db::new_task.taskAssigned, "10106~Burak Aydın");
                // The next attempt from the same form goes through.
                QVERIFY(app->stage().tapNamed("yes_btn"));
                fx->clearFaults();
                list->form()->send("NewTaskDataSuccess");
                QVERIFY(AppHarness::waitFor([&] { return module->taskDetails()->isVisible(); }));
                QVERIFY(settled());
            }
            QVERIFY(!Task_db::task_id.isEmpty());
            QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
            return;
        }
        list->initialize(type);
        QVERIFY(settled());
        QCOMPARE(int(list->rows().size()), full);
        fx->setFault(action, fault);
        list->taskStatusUpdate();
        STEP(answered(action, 2));
        QCOMPARE(alertDialog()->isOpen(), failed);
        if (failed) {
            QCOMPARE(Alert::msg, "Görev listesi çekilemedi. Tekrar denemek ister misin?");
            QCOMPARE(int(list->rows().size()), full);
            fx->clearFaults();
            QVERIFY(app->stage().tapNamed("yes_btn"));
            STEP(answered(action, 3));
            QVERIFY(!alertDialog()->isOpen());
        } else if (fault == "empty") {
            QVERIFY(list->rows().isEmpty());
            QVERIFY(!list->emptyTextShown().isEmpty());
        } else {
            QVERIFY(list->rows().size() <= full);
            QCOMPARE(list->rows().isEmpty(), !list->emptyTextShown().isEmpty());
        }
        fx->clearFaults();
        list->taskStatusUpdate();
        QVERIFY(settled());
        QCOMPARE(int(list->rows().size()), full);
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
    }

    // The task calendar's one load, sent again behind an open day list: a failure offers a retry
    // and keeps the tasks, the day list and the hidden "+"; any other answer is read as it is.
    void taskCalendar_data()
    {
        QTest::addColumn<QString>("fault");
        for (const auto &[name, mode] : kModes)
            QTest::newRow(qPrintable(name)) << mode;
    }
    void taskCalendar()
    {
        QFETCH(QString, fault);
        const QString action = QStringLiteral("calander-task-list");
        STEP(openModule(fault));
        QVERIFY(app->stage().tapNamed("takvim_btn"));
        STEP(answered(action, 1));
        TaskCalendar *calendar = module()->taskCalendar();
        const int full = 12;
        QCOMPARE(int(Task_db::calander_ar.size()), full);
        QVERIFY(app->stage().tapNamed("10_date_mc"));
        QVERIFY(calendar->dayListShown());
        const QString title = calendar->title();

        fx->setFault(action, fault);
        calendar->initialize();
        STEP(answered(action, 2));
        const bool failed = lost(fault);
        QCOMPARE(alertDialog()->isOpen(), failed);
        QVERIFY(calendar->dayListShown());
        QCOMPARE(calendar->title(), title);
        if (failed) {
            QCOMPARE(Alert::msg, "Görev listesi çekilemedi. Tekrar denemek ister misin?");
            QCOMPARE(int(Task_db::calander_ar.size()), full);
            QVERIFY(!calendar->plusShown());
            fx->clearFaults();
            QVERIFY(app->stage().tapNamed("yes_btn"));
            STEP(answered(action, 3));
            QVERIFY(!alertDialog()->isOpen());
        } else if (fault == "empty") {
            QVERIFY(Task_db::calander_ar.isEmpty());
            QCOMPARE(calendar->dayRows().size(), 1);
            QCOMPARE(calendar->dayRows().first().id, "-1");
        } else {
            QVERIFY(Task_db::calander_ar.size() <= full);
            QVERIFY(!calendar->dayRows().isEmpty());
        }
        QVERIFY(calendar->plusShown());
        fx->clearFaults();
        calendar->initialize();
        QVERIFY(settled());
        QCOMPARE(int(Task_db::calander_ar.size()), full);
        QVERIFY(calendar->plusShown());
        QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
    }

    // The task details' requests: the alert each owes, what was typed kept, and the next try.
    void taskDetails_data()
    {
        faultTable({"details-task", "change-task-status", "direct-task-to", "update-task-duedate",
                    "all-show-task-comment", "add-task-comment", "update-task-comment", "delete-task-comment"});
    }
    void taskDetails()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(openModule(fault));
        TaskManager *module = this->module();
        TaskDetails *details = module->taskDetails();
        const QString task = action == "direct-task-to" ? "8" : "1";
        const auto open = [&] {
            Task_db::task_id = task;
            module->myTask()->send("showDetails");
            QVERIFY(settled());
        };
        const auto tapCard = [&](const QString &name) {
            QVERIFY(details->card());
            platform::Node *hit = details->card()->getChildByName(name);
            QVERIFY2(hit, qPrintable(name));
            QPointF at = hit->mapToScene(hit->boundingRect().center());
            if (at.y() > App::height - App::bottom_height - 2) {
                details->cardList()->scrollListEndPosition();
                at = hit->mapToScene(hit->boundingRect().center());
            }
            app->stage().tap(at);
        };
        const auto choose = [&](int entry) {
            QVERIFY(app->stage().tapNamed("PickerListClip" + QString::number(entry - 1)));
            QVERIFY(app->stage().tapNamed("tamam_btn"));
        };
        DialogInputText *input = inputDialog();
        // The demo account's own comment on the card of task 1.
        const QString own = "2";
        const auto trigger = [&] {
            if (action == "details-task") {
                open();
            } else if (action == "change-task-status") {
                QVERIFY(app->stage().tapNamed("taskStatus_btn"));
                choose(2);
            } else if (action == "direct-task-to") {
                QVERIFY(app->stage().tapNamed("taskRedirect_btn"));
                Scn::ADD_USER->pick("10108", "Emre Arslan");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else if (action == "update-task-duedate") {
                tapCard("taskCalendar_btn");
                QVERIFY(AppHarness::picker().chooseDate(QDate(2030, 3, 7)));
            } else if (action == "all-show-task-comment") {
                tapCard("taskTotalComment_btn");
            } else if (action == "add-task-comment") {
                QTest::keyClicks(details->commentBar()->field()->widget(), "Yeni yorum");
                QVERIFY(app->stage().tapNamed("send_btn"));
            } else {
                tapCard("comment_" + own + "_btn");
                choose(action == "update-task-comment" ? 1 : 2);
                if (action == "update-task-comment") {
                    input->field()->setText("Düzeltildi");
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                }
            }
        };
        const QHash<QString, QString> failText{
            {"details-task", TaskDetails::LOAD_FAILED},
            {"change-task-status", TaskDetails::STATUS_FAILED},
            {"direct-task-to", TaskDetails::REDIRECT_FAILED},
            {"update-task-duedate", TaskDetailsList::DATE_FAILED},
            {"all-show-task-comment", TaskComment::LIST_FAILED},
            {"add-task-comment", TaskDetails::COMMENT_FAILED},
            {"update-task-comment", OwnComment::EDIT_FAILED},
            {"delete-task-comment", OwnComment::DELETE_FAILED},
        };
        if (action != "details-task")
            open();
        const int before = int(fx->requests(action).size());
        bool failedShown = false;
        // An empty comment list is a list; every other empty answer is a failure.
        STEP(meetFault(action, fault, before + 1, trigger, failText.value(action),
                       action == "all-show-task-comment" ? EmptyAnswer::Answers : EmptyAnswer::Fails, failedShown));
        if (failedShown) {
            if (action == "details-task") {
                QVERIFY(Task_db::details_ar.isEmpty());
                QVERIFY(!details->card());
                // Nothing of the task was shown: the screen closed behind the alert.
                QVERIFY(!details->isVisible());
            }
            if (action == "add-task-comment")
                QCOMPARE(details->commentBar()->field()->text(), "Yeni yorum");
            if (action == "all-show-task-comment")
                QVERIFY(!details->comments()->isVisible());
            if (action != "details-task" && action != "all-show-task-comment")
                QVERIFY(details->card() && details->card()->isVisible());
            STEP(serviceBack());
            // The stand-in did the work before the answer was lost, as a real service may: the
            // task opened again shows it done, and there is nothing left to try.
            if (action == "direct-task-to" || action == "delete-task-comment") {
                QVERIFY(app->stage().tapNamed("taskDetailsClose_btn"));
                open();
                if (action == "direct-task-to")
                    QVERIFY(!details->redirectShown());
                else
                    QVERIFY(!details->card()->getChildByName("comment_" + own + "_btn"));
                QCOMPARE(app->shownScreens(), QStringList{"TaskManager"});
                return;
            }
            // The next try goes through; a failed edit is back in its dialog with what was typed.
            if (action == "add-task-comment") {
                details->commentBar()->field()->setText(QString());
            }
            if (action == "update-task-comment") {
                QVERIFY(input->isVisible());
                QCOMPARE(input->field()->text(), "Düzeltildi");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else {
                trigger();
            }
            STEP(answered(action, before + 2));
            QVERIFY(!alertDialog()->isOpen() || Alert::msg != failText.value(action));
        }
        if (action == "all-show-task-comment" && details->comments()->isVisible())
            QVERIFY(app->stage().tapNamed("taskCommentBack_btn"));
        STEP(endInModule(Leftover::CloseAlert));
        QVERIFY(details->isVisible());
        QVERIFY(details->card() && details->card()->isVisible());
    }

    // The groups screen and its forms. A failed load of the groups keeps them and shows the
    // connection alert; a failed task load says so and goes back to the groups; every change
    // stands only on "r=s", else its alert shows and the form keeps what it had.
    void groups_data()
    {
        faultTable({"get-group", "group-task-list", "new-group", "update-group-name", "update-group-member",
                    "delete-group-member"});
    }
    void groups()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(openModule(fault));
        TaskManager *module = this->module();
        QVERIFY(app->stage().tapNamed("dashboard_group_btn"));
        QVERIFY(fx->waitForRequests("get-group", 2));
        QVERIFY(settled());
        Group *screen = module->group();
        QCOMPARE(screen->groups().size(), 2);
        const bool failed = lost(fault);
        // The first group's row, tapped across the middle.
        const auto tapFirstGroup = [&] {
            return tapRow<GroupList>([](GroupList *row) { return row->index() == 0; }, [](GroupList *row) {
                return QPointF(App::width / 2, row->mapToScene(QPointF(0, px(GroupList::HEIGHT) / 2)).y());
            });
        };

        if (action == "get-group") {
            fx->setFault(action, fault);
            screen->initialize();
            STEP(answered(action, 3));
            QCOMPARE(alertDialog()->isOpen(), failed);
            if (failed) {
                QCOMPARE(Alert::title, kNoConnection);
                QCOMPARE(screen->groups().size(), 2);
                QCOMPARE(Task_db::project_ar.size(), 2);
                QCOMPARE(screen->noticeShown(), "");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else {
                QVERIFY(screen->groups().size() <= 2);
                QCOMPARE(screen->groups().isEmpty(), !screen->noticeShown().isEmpty());
            }
            fx->clearFaults();
            screen->initialize();
            STEP(answered(action, 4));
            QCOMPARE(screen->groups().size(), 2);
        } else if (action == "group-task-list") {
            fx->setFault(action, fault);
            Task_db::project_id = "3";
            Task_db::project_name = "Üye İlişkileri Ekibi";
            Task_db::project_user_data = Task_db::project_ar.first().members;
            screen->groupList()->initialize(); // rebuilt rows, then the first tapped
            QVERIFY(tapFirstGroup());
            STEP(answered(action, 1));
            QCOMPARE(alertDialog()->isOpen(), failed);
            if (failed) {
                QCOMPARE(Alert::msg, Group::TASKS_FAILED);
                QVERIFY(!screen->groupOpen());
                QCOMPARE(screen->groups().size(), 2);
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else {
                QVERIFY(screen->groupOpen());
                QVERIFY(screen->rows().size() <= 1);
                QCOMPARE(screen->rows().isEmpty(), !screen->noticeShown().isEmpty());
                QVERIFY(app->stage().tapNamed("groupTaskBack_btn"));
            }
            fx->clearFaults();
            Task_db::project_id = "3";
            screen->groupList()->initialize();
            tapFirstGroup();
            STEP(answered(action, 2));
            QCOMPARE(screen->rows().size(), 1);
        } else if (action == "new-group") {
            QVERIFY(app->stage().tapNamed("groupAddButton_btn"));
            GroupNew *form = module->groupNew();
            Task_db::project_new_name = "Yayın Kurulu";
            Task_db::project_user_data = "10101~Ayşe Yılmaz|10106~Burak Aydın";
            fx->setFault(action, fault);
            QVERIFY(app->stage().tapNamed("btnNew_btn"));
            STEP(answered(action, 1));
            QVERIFY(alertDialog()->isOpen());
            const bool created = Alert::title == "Tebrikler";
            if (failed || fault == "empty" || fault == "truncate")
                QVERIFY(!created);
            QCOMPARE(form->isVisible(), !created);
            if (!created) {
                QCOMPARE(Alert::msg, "Yeni grup oluşturulurken hata oluştu. Daha sonra tekrar dene");
                QCOMPARE(Task_db::project_new_name, "Yayın Kurulu");
                QCOMPARE(Task_db::project_user_data, "10101~Ayşe Yılmaz|10106~Burak Aydın");
                QVERIFY(app->stage().tapNamed("yes_btn"));
                fx->clearFaults();
                QVERIFY(app->stage().tapNamed("btnNew_btn"));
                STEP(answered(action, 2));
                QCOMPARE(Alert::title, "Tebrikler");
            }
            // A lost answer may have come after the group was made: the new one is last all the same.
            QVERIFY(AppHarness::waitFor([&] { return screen->groups().size() >= 3; }));
            QCOMPARE(screen->groups().last().name, "Yayın Kurulu");
            QVERIFY(!form->isVisible());
            QVERIFY(app->stage().tapNamed("yes_btn"));
        } else {
            // The editor over group 3, whose members are the demo, 10106 and 10107.
            QVERIFY(!Task_db::project_ar.isEmpty());
            const TaskGroupRecord g = Task_db::project_ar.first();
            Task_db::project_edit_id = g.id;
            Task_db::project_new_name = g.name;
            Task_db::project_user_data = g.members;
            module->groupNewEdit()->initialize();
            GroupNewEdit *editor = module->groupNewEdit();
            GroupUser *users = editor->members();
            const QString members = g.members;
            Change change;
            if (action == "update-group-name") {
                change.failText = "Grup adı değiştirilemedi. Daha sonra tekrar dene";
                change.attempt = [&] {
                    STEP(typeIn("editName_btn", "Üye Ekibi"));
                };
                change.done = [] { return Task_db::project_new_name == "Üye Ekibi"; };
            } else if (action == "update-group-member") {
                change.failText = "Kişi eklerken hata oluştu. Daha sonra tekrar dene.";
                QVERIFY(app->stage().tapNamed("editAssigned_btn"));
                change.attempt = [&] {
                    QVERIFY(users->isVisible());
                    // The add row opens the picker; the pick is the service's business then.
                    tapRow<NewUserList>([](NewUserList *row) { return row->isAddRow(); }, [](NewUserList *row) {
                        return QPointF(App::width / 2, row->mapToScene(QPointF(0, px(45))).y());
                    });
                    QVERIFY(Scn::ADD_USER->isVisible());
                    Scn::ADD_USER->pick("10108", "Emre Arslan");
                };
                change.done = [] { return Task_db::project_user_data.endsWith("|10108~Emre Arslan"); };
            } else {
                // Leaving the group.
                change.failText = "Gruptan ayrılırken hata oluştu. Daha sonra tekrar dene";
                change.attempt = confirmed("btnNew_btn");
                change.done = [&] { return !editor->isVisible(); };
            }
            bool changed = false;
            STEP(tryChange(action, fault, change, true, changed));
            if (!changed) {
                QVERIFY(editor->isVisible());
                QCOMPARE(Task_db::project_user_data, members);
                QCOMPARE(Task_db::project_new_name, g.name);
                STEP(serviceBack(false));
                // A lost answer may have come after the member had gone: the demo is back in.
                fx->service().database().exec("DELETE FROM task_group_members WHERE group_id = 3 AND sicil_no = ?",
                                              {QStringLiteral("10101")});
                fx->service().database().exec("INSERT INTO task_group_members (group_id, sicil_no, pos) VALUES (3, ?, 0)",
                                              {QStringLiteral("10101")});
                change.attempt();
                STEP(answered(action, 2));
                QVERIFY(change.done());
            }
            QVERIFY(dismissed());
        }
        STEP(endInModule(Leftover::Nothing));
    }

    // The changes of an open task: the edit form, the list editors and the quick sub-task
    // editor. A failure shows the change's own alert, keeps what was typed and the record as it
    // was; the next try goes through.
    void taskEdit_data()
    {
        faultTable({"update-task-name", "update-task-dsc", "delete-task", "assign-task-to", "delete-assign-task-to",
                    "add-task-project-to", "delete-task-project-to", "new-task"});
    }
    void taskEdit()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(openModule(fault));
        TaskManager *module = this->module();
        TaskDetails *details = module->taskDetails();
        DialogInputText *input = inputDialog();
        // Task 1 has people, copied people and a project; 3 has no project, 4 no sub-task.
        const QString task = action == "delete-task" || action == "new-task" ? "4"
                             : action == "add-task-project-to"                ? "3"
                                                                              : "1";
        Task_db::task_id = task;
        module->myTask()->send("showDetails");
        QVERIFY(settled());
        QVERIFY(details->card());
        const auto toCard = [&](const QString &message) {
            platform::DataEvent event(ListRow::DATA, message);
            details->cardList()->dispatchEvent(event);
        };
        // The screen the change is made on, opened.
        Screen *on = nullptr;
        if (action == "update-task-name" || action == "update-task-dsc" || action == "delete-task") {
            QVERIFY(app->stage().tapNamed("taskEdit_btn"));
            on = details->editForm();
        } else if (action == "assign-task-to" || action == "delete-assign-task-to") {
            toCard("InfoUserListShow");
            on = details->infoEditor();
        } else if (action == "new-task") {
            toCard("subTaskEditListShow");
            on = details->subTaskEditor();
        } else {
            toCard("projectEditShow");
            on = details->projectEditor();
        }
        QVERIFY(on->isVisible());
        const auto tapRowMark = [&] {
            QVERIFY(tapRow<ListRow>([&](ListRow *row) { return row->index() == 0 && on->isAncestorOf(row); },
                                    [](ListRow *row) {
                                        const QRectF r = row->mapToScene(row->boundingRect()).boundingRect();
                                        return QPointF(App::width - px(30), r.top() + px(40));
                                    }));
        };
        const QString typed = "Yeni metin";
        const auto trigger = [&](bool retry) {
            if (action == "update-task-name" || action == "update-task-dsc") {
                if (!retry)
                    QVERIFY(app->stage().tapNamed(action == "update-task-name" ? "editName_btn" : "editDsc_btn"));
                QVERIFY(input->isVisible());
                if (!retry)
                    input->field()->setText(typed);
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else if (action == "delete-task" || action == "delete-assign-task-to" ||
                       action == "delete-task-project-to") {
                if (action == "delete-task")
                    QVERIFY(app->stage().tapNamed("taskEditDelete_btn"));
                else
                    tapRowMark();
                QVERIFY(alertDialog()->isOpen());
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else if (action == "assign-task-to") {
                QVERIFY(app->stage().tapNamed("taskInfoAdd_btn"));
                Scn::ADD_USER->pick("10107", "Selin Koç");
            } else if (action == "add-task-project-to") {
                if (!Scn::ADD_PROJECT->isVisible())
                    QVERIFY(app->stage().tapNamed("taskProjectAdd_btn"));
                Scn::ADD_PROJECT->pick("4", "Arşiv düzenleme");
            } else {
                QVERIFY(input->isVisible());
                if (!retry)
                    input->field()->setText(typed);
                QVERIFY(app->stage().tapNamed("yes_btn"));
            }
        };
        const QHash<QString, QString> failText{
            {"update-task-name", TaskEdit::NAME_FAILED},
            {"update-task-dsc", TaskEdit::DSC_FAILED},
            {"delete-task", TaskEdit::DELETE_FAILED},
            {"assign-task-to", "Kişi eklenirken bir hata oluştu. Lütfen tekrar deneyin."},
            {"delete-assign-task-to", "Kişi silinirken bir hata oluştu. Lütfen tekrar deneyin."},
            {"add-task-project-to", "Proje göreve bağlanırken hata oluştu. Daha sonra tekrar deneyin"},
            {"delete-task-project-to", "Proje kaldırılırken bir hata oluştu. Daha sonra tekrar deneyin"},
            {"new-task", SubTaskEdit::CREATE_FAILED},
        };
        const TaskDetailRecord before = *Task_db::detailsObject();
        const auto sameRecord = [&] {
            const TaskDetailRecord *now = Task_db::detailsObject();
            return now && now->taskAssigned == before.taskAssigned && now->taskInfo == before.taskInfo &&
                   now->fields == before.fields;
        };

        bool failedShown = false;
        STEP(meetFault(action, fault, 1, [&] { trigger(false); }, failText.value(action), EmptyAnswer::Fails, failedShown));
        if (failedShown) {
            QVERIFY(sameRecord());
            QVERIFY(on->isVisible());
            STEP(serviceBack());
            // What was typed is in the dialog again.
            if (action == "update-task-name" || action == "update-task-dsc" || action == "new-task")
                QCOMPARE(input->field()->text(), typed);
            trigger(true);
            STEP(answered(action, 2));
            // A task the service removed before its answer was lost is gone on the retry.
            if (action == "delete-task")
                QVERIFY2(Alert::msg == "Görev başarıyla silindi." || Alert::msg == TaskEdit::DELETE_REFUSED,
                         qPrintable(Alert::msg));
            else
                QVERIFY2(!alertDialog()->isOpen(), qPrintable(Alert::msg));
        }
        STEP(endInModule(Leftover::CloseAlert));
    }

    // The project forms' changes: a failure shows the form's or editor's own text and keeps the
    // record, what was typed and the screen; the next attempt goes through.
    void projectForms_data()
    {
        faultTable({"assign-project-to", "delete-assign-project-to", "assign-project-to-target",
                    "delete-project-to-target", "create-project-new"});
    }
    void projectForms()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(openModule(fault));
        TaskManager *module = this->module();
        // Held where the projects screen will hold them.
        const auto hold = [&](Screen *screen) {
            module->addChildAt(screen, int(module->children().indexOf(module->projectEdit())) + 1);
            screen->disposeTemporarily();
        };
        // Project 1 is the demo account's, with target 1.
        NewProjectRecord record;
        record.projectId = "1";
        record.projectUser = "10101~Ayşe Yılmaz|10106~Burak Aydın";
        record.projectTarget = action == "delete-project-to-target" ? "1~Üye memnuniyeti yüzde 90" : "";
        Screen *on = nullptr;
        ProjectNew *form = nullptr;
        if (action == "create-project-new") {
            form = new ProjectNew;
            hold(form);
            QPointer<ProjectNew> guard(form);
            form->addEventListener(ListRow::DATA, [guard](platform::Event &e) {
                if (static_cast<platform::DataEvent &>(e).data == QLatin1String("NewProjectDataSuccess"))
                    ProjectCreate::send(
                        guard,
                        [guard] {
                            Alert::show("Bilgi", ProjectCreate::CREATED, "Kapat");
                            guard->disposeTemporarily();
                        },
                        [] { Alert::show("Uyarı", ProjectCreate::FAILED, "Kapat"); });
            });
            form->initialize();
            on = form;
        } else if (action.contains("target")) {
            auto *editor = new ProjectTarget;
            hold(editor);
            editor->initialize(record);
            on = editor;
        } else {
            auto *editor = new ProjectUser;
            hold(editor);
            editor->initialize(record);
            on = editor;
        }
        QVERIFY(on->isVisible());
        const auto tapAt = [&](int index, double x) { QVERIFY(tapListRow(on, index, x)); };
        const QString typed = "Saha Denetimi";
        const auto trigger = [&](bool retry) {
            if (action == "create-project-new") {
                if (!retry) {
                    STEP(typeIn("editName_btn", typed));
                }
                QVERIFY(app->stage().tapNamed("projectNew_btn"));
            } else if (action == "assign-project-to") {
                QVERIFY(app->stage().tapNamed("projectUserAdd_btn"));
                Scn::ADD_USER->pick("10107", "Selin Koç");
            } else if (action == "assign-project-to-target") {
                if (!Scn::ADD_TARGET->isVisible())
                    tapAt(0, px(200));
                Scn::ADD_TARGET->pick("3", "Eğitim takvimi");
            } else {
                tapAt(action == "delete-assign-project-to" ? 1 : 0, App::width - px(40));
                QVERIFY(alertDialog()->isOpen());
                QVERIFY(app->stage().tapNamed("yes_btn"));
            }
        };
        const QHash<QString, QString> failText{
            {"assign-project-to", "Kişi eklenirken bir hata oluştu. Lütfen tekrar deneyin."},
            {"delete-assign-project-to", "Kişi silinirken bir hata oluştu. Lütfen tekrar deneyin."},
            {"assign-project-to-target", "Hedef eklenirken hata oluştu. Daha sonra tekrar deneyin"},
            {"delete-project-to-target", "Hedef silinirken hata oluştu. Daha sonra tekrar deneyin"},
            {"create-project-new", ProjectCreate::FAILED},
        };
        const NewProjectRecord before = record;

        bool failedShown = false;
        STEP(meetFault(action, fault, 1, [&] { trigger(false); }, failText.value(action), EmptyAnswer::Fails, failedShown));
        if (failedShown) {
            QVERIFY(on->isVisible());
            if (form) {
                QCOMPARE(Task_db::new_project.projectName, typed);
            } else {
                QCOMPARE(record.projectUser, before.projectUser);
                QCOMPARE(record.projectTarget, before.projectTarget);
            }
            STEP(serviceBack());
            trigger(true);
            STEP(answered(action, 2));
            if (form)
                QVERIFY2(Alert::msg == "Yeni proje başarıyla oluşturuldu." && !form->isVisible(), qPrintable(Alert::msg));
            else
                QVERIFY2(!alertDialog()->isOpen(), qPrintable(Alert::msg));
        }
        STEP(endInModule(Leftover::CloseAlert));
    }

    // The targets screen of a plan and its target forms: each failed load or change shows its
    // alert and keeps what was on view and what was typed; the next attempt goes through.
    void targets_data()
    {
        faultTable({"details-workingarea", "get-target-project", "create-target-new", "update-target-name",
                    "update-target-dsc", "update-target-date", "delete-target"});
    }
    void targets()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(openModule(fault));
        TaskManager *module = this->module();
        DialogInputText *input = inputDialog();
        // Plan 1 of the seed is the demo account's, with targets 1 and 2; held where the plan
        // details will hold the screen.
        Task_db::workarea_dict.insert("1", {"1", "10101", "Yıllık Çalışma Planı", "", ""});
        Task_db::workarea_list_id = "1";
        Task_db::workarea_target_list = {{"1", "10101", "1", "Üye memnuniyeti yüzde 90", "", "-", "2030-01-01"},
                                         {"2", "10101", "1", "Yeni üye kaydı", "", "-", "0000-00-00"}};
        auto *screen = new WorkingAreaTarget;
        module->addChildAt(screen, int(module->children().indexOf(module->workingArea())) + 1);
        screen->disposeTemporarily();
        // The owner's part: the bottom bar steps aside for the forms.
        screen->addEventListener(ListRow::DATA, [module](platform::Event &e) {
            const QString message = static_cast<platform::DataEvent &>(e).data;
            if (message == QLatin1String("HideBottomMenu"))
                module->bottomBar()->disposeTemporarily();
            else if (message == QLatin1String("ShowBottomMenu"))
                module->bottomBar()->initialize();
        });
        screen->initialize();
        const auto tapAt = [&](int index, double x) { QVERIFY(tapListRow(screen->targetList(), index, x)); };
        const QString typed = "Saha Denetimi";
        const bool edit = action.startsWith("update") || action == "delete-target" || action == "details-workingarea";
        if (edit) {
            tapAt(0, App::width - px(45));
            QVERIFY(screen->editForm()->isVisible());
        } else if (action == "create-target-new") {
            QVERIFY(app->stage().tapNamed("newAdd_btn"));
            STEP(typeIn("editName_btn", typed));
        }
        const auto trigger = [&](bool retry) {
            if (action == "details-workingarea") {
                if (!screen->editForm()->isVisible())
                    tapAt(0, App::width - px(45));
                QVERIFY(app->stage().tapNamed("targetNewBack_btn"));
            } else if (action == "get-target-project") {
                tapAt(0, px(200));
            } else if (action == "create-target-new") {
                QVERIFY(app->stage().tapNamed("targetNew_btn"));
            } else if (action == "update-target-name" || action == "update-target-dsc") {
                // The retry takes the dialog the failure brought back, with what was typed.
                if (!retry) {
                    QVERIFY(app->stage().tapNamed(action == "update-target-name" ? "editName_btn" : "editDsc_btn"));
                    input->field()->setText(typed);
                }
                sendDialog(typed);
            } else if (action == "update-target-date") {
                QVERIFY(app->stage().tapNamed("editDate_btn"));
                QVERIFY(AppHarness::picker().chooseDate(QDate(2030, 3, 5)));
            } else {
                confirmed("targetEditDelete_btn")();
            }
        };
        const QHash<QString, QString> failText{
            {"details-workingarea", WorkingAreaTarget::TARGETS_FAILED},
            {"get-target-project", WorkingAreaTarget::PROJECTS_FAILED},
            {"create-target-new", WorkingAreaTarget::TARGET_FAILED},
            {"update-target-name", WorkingAreaTargetEdit::NAME_FAILED},
            {"update-target-dsc", WorkingAreaTargetEdit::DSC_FAILED},
            {"update-target-date", WorkingAreaTargetEdit::DATE_FAILED},
            {"delete-target", WorkingAreaTargetEdit::DELETE_FAILED},
        };
        // An empty list of targets or projects is an answer, not a failure.
        const bool listLoad = action == "details-workingarea" || action == "get-target-project";
        bool failedShown = false;
        STEP(meetFault(action, fault, 1, [&] { trigger(false); }, failText.value(action),
                       listLoad ? EmptyAnswer::Either : EmptyAnswer::Fails, failedShown));
        if (failedShown) {
            if (action == "create-target-new") {
                QVERIFY(screen->newForm()->isVisible());
                QCOMPARE(Task_db::new_target.targetName, typed);
            } else if (action == "details-workingarea") {
                QCOMPARE(Task_db::workarea_target_list.size(), 2);
                QVERIFY(screen->targetList()->isVisible());
            } else if (action == "get-target-project") {
                QCOMPARE(screen->level(), WorkingAreaTarget::LEVEL_TARGETS);
            } else {
                QVERIFY(screen->editForm()->isVisible());
                QCOMPARE(Task_db::target_dict.value("1").name, "Üye memnuniyeti yüzde 90");
            }
            STEP(serviceBack());
            // A deletion may have gone through before its answer was lost: the target comes back.
            if (action == "delete-target")
                QVERIFY(fx->service().database().exec(
                    QStringLiteral("INSERT OR IGNORE INTO task_targets (id, w_id, created_by, name) VALUES (1, 1, '10101', ?)"),
                    {QStringLiteral("Üye memnuniyeti yüzde 90")}));
            trigger(true);
            STEP(answered(action, 2));
            QVERIFY2(!alertDialog()->isOpen() || Alert::msg != failText.value(action), qPrintable(Alert::msg));
            if (action == "get-target-project")
                QCOMPARE(screen->level(), WorkingAreaTarget::LEVEL_PROJECTS);
            else if (action == "update-target-name")
                QCOMPARE(Task_db::targetName("1"), typed);
            else if (action == "create-target-new")
                QVERIFY(!screen->newForm()->isVisible());
        }
        STEP(endInModule(Leftover::CloseAlert));
    }

    // The working plans: the plans' load, a plan's details and projects, creating, renaming,
    // describing and deleting a plan. A load that fails says so and keeps what was shown; a
    // change that fails shows its alert, keeps what was typed and the plan as it was; the next
    // try goes through.
    void workingPlans_data()
    {
        faultTable({"get-workingarea", "details-workingarea", "get-workingarea-project", "create-workingarea",
                    "update-workingarea-name", "update-workingarea-dsc", "working-area-delete"});
    }
    void workingPlans()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(openModule(fault));
        TaskManager *module = this->module();
        QVERIFY(app->stage().tapNamed("dashboard_working_btn"));
        QVERIFY(fx->waitForRequests("get-workingarea"));
        QVERIFY(settled());
        WorkingArea *screen = module->workingArea();
        WorkingAreaDetails *details = screen->details();
        DialogInputText *input = inputDialog();
        QCOMPARE(screen->plans().size(), 2);
        const auto openPlan = [&] {
            QVERIFY2(tapRow<WorkingAreaList>([](WorkingAreaList *row) { return row->record().id == "1"; },
                                             [](WorkingAreaList *row) {
                                                 return row->mapToScene(QPointF(App::width / 2, px(WorkingAreaList::HEIGHT) / 2));
                                             }),
                     "no row of plan 1");
        };
        const auto closeAlert = [&] {
            QVERIFY(app->stage().tapNamed("yes_btn"));
            QVERIFY(!alertDialog()->isOpen());
        };
        const bool mustFail = lost(fault);
        const bool garbled = fault == "truncate" || fault == "plain";
        const auto sent = [&](int count) { answered(action, count); };

        if (action == "get-workingarea") {
            fx->setFault(action, fault);
            screen->initialize();
            sent(2);
            if (mustFail)
                QVERIFY(alertDialog()->isOpen());
            if (alertDialog()->isOpen()) {
                // Lost on the network, or an answer that does not read: the latter is no connection failure.
                QCOMPARE(Alert::title, mustFail ? kNoConnection : QStringLiteral("Uyarı"));
                QCOMPARE(screen->plans().size(), 2);
                QCOMPARE(screen->noticeShown(), "");
                closeAlert();
            } else if (fault == "empty") {
                QCOMPARE(screen->noticeShown(), WorkingArea::NO_PLAN);
            } else {
                QVERIFY(garbled || screen->plans().size() == 2);
            }
            fx->clearFaults();
            screen->initialize();
            sent(3);
            QCOMPARE(screen->plans().size(), 2);
        } else if (action == "details-workingarea") {
            fx->setFault(action, fault);
            openPlan();
            sent(1);
            if (mustFail)
                QVERIFY(alertDialog()->isOpen());
            if (alertDialog()->isOpen()) {
                QCOMPARE(Alert::msg, WorkingAreaDetails::LOAD_FAILED);
                QVERIFY(!details->isVisible());
                STEP(serviceBack());
                openPlan();
                sent(2);
            }
            QVERIFY(details->isVisible());
            if (fault != "empty")
                QCOMPARE(Task_db::workarea_target_list.size(), 2);
        } else if (action == "get-workingarea-project") {
            fx->setFault(action, fault);
            Task_db::workarea_list_id = "1";
            screen->showProjects();
            sent(1);
            if (mustFail)
                QVERIFY(alertDialog()->isOpen());
            if (alertDialog()->isOpen()) {
                QCOMPARE(Alert::msg, WorkingArea::PROJECTS_FAILED);
                QCOMPARE(screen->level(), WorkingArea::Level::Plans);
                STEP(serviceBack());
                screen->showProjects();
                sent(2);
            } else if (fault == "empty") {
                QCOMPARE(screen->noticeShown(), WorkingArea::NO_PROJECT);
                fx->clearFaults();
                screen->showProjects();
                sent(2);
            }
            QCOMPARE(screen->level(), WorkingArea::Level::Projects);
            QCOMPARE(screen->projectIds().size(), 2);
            screen->backClick();
        } else if (action == "create-workingarea") {
            QVERIFY(app->stage().tapNamed("newAdd_btn"));
            STEP(typeIn("editName_btn", "Denetim Planı"));
            fx->setFault(action, fault);
            QVERIFY(app->stage().tapNamed("workingAreaNew_btn"));
            sent(1);
            QVERIFY(alertDialog()->isOpen());
            const bool created = Alert::msg == WorkingArea::CREATED;
            if (mustFail || fault == "empty")
                QVERIFY(!created);
            if (!created) {
                QCOMPARE(Alert::msg, WorkingArea::CREATE_FAILED);
                QVERIFY(screen->form()->isVisible());
                QVERIFY(!module->bottomBar()->isVisible());
                QCOMPARE(Task_db::new_workingarea.name, "Denetim Planı");
                STEP(serviceBack());
                QVERIFY(app->stage().tapNamed("workingAreaNew_btn"));
                sent(2);
                QCOMPARE(Alert::msg, WorkingArea::CREATED);
            }
            QVERIFY(AppHarness::waitFor([&] { return screen->plans().size() >= 3; }));
            QVERIFY(!screen->form()->isVisible());
            QVERIFY(module->bottomBar()->isVisible());
            closeAlert();
        } else {
            openPlan();
            QVERIFY(fx->waitForRequests("details-workingarea"));
            QVERIFY(settled());
            QVERIFY(app->stage().tapNamed("workingAreaEdit_btn"));
            WorkingAreaEdit *editor = details->editor();
            QVERIFY(editor->isVisible());
            const QString typed = "Şube Planı";
            Change change;
            if (action == "update-workingarea-name" || action == "update-workingarea-dsc") {
                const bool name = action == "update-workingarea-name";
                change.failText = name ? WorkingAreaEdit::NAME_FAILED : WorkingAreaEdit::DSC_FAILED;
                change.attempt = [&, name] {
                    STEP(typeIn(name ? "editName_btn" : "editDsc_btn", typed));
                };
                change.done = [&, name] { return (name ? Task_db::workingName("1") : Task_db::workingDsc("1")) == typed; };
            } else {
                change.failText = WorkingAreaEdit::DELETE_FAILED;
                change.attempt = confirmed("workEditDelete_btn");
                change.done = [&] { return !details->isVisible(); };
            }
            bool changed = false;
            STEP(tryChange(action, fault, change, false, changed));
            if (!changed) {
                QVERIFY(editor->isVisible());
                QCOMPARE(Task_db::workingName("1"), "Yıllık Çalışma Planı");
                QCOMPARE(Task_db::workingDsc("1"), "Şubenin bu yılki hedefleri");
                STEP(serviceBack());
                // A lost answer may have come after the plan had gone: it is back for the next try.
                fx->service().database().exec("INSERT OR IGNORE INTO task_workareas (id, zone, created_by, name, dsc,"
                                              " date_offset) VALUES (1, '34', '10101', ?, ?, -60)",
                                              {QStringLiteral("Yıllık Çalışma Planı"),
                                               QStringLiteral("Şubenin bu yılki hedefleri")});
                // What was typed is back in the dialog.
                if (input->isVisible())
                    STEP(sendDialog(typed));
                else
                    change.attempt();
                STEP(answered(action, 2));
                QVERIFY(change.done());
            }
            if (alertDialog()->isOpen())
                closeAlert();
        }
        STEP(endInModule(Leftover::Nothing));
    }

    // The projects screen and the project settings form. A failed load of the projects shows
    // the connection alert and claims none; a failed load of a project's tasks says so and stays
    // on the projects; a failed details load keeps the form closed; every change stands only on
    // "r=s", else its alert shows and what was typed comes back; the next try goes through.
    void projects_data()
    {
        faultTable({"get-project", "project-task-list", "details-project", "update-project-name", "update-project-dsc",
                    "update-project-duedate", "delete-project"});
    }
    void projects()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(openModule(fault));
        TaskManager *module = this->module();
        QVERIFY(AppHarness::waitFor([] { return !Task_db::project_ar.isEmpty(); }));
        QVERIFY(settled());
        Project *screen = module->project();
        ProjectEdit *form = module->projectEdit();
        const bool failed = lost(fault);
        // Half an answer is no JSON: no rows either.
        const bool unread = failed || fault == "truncate";
        const auto sent = [&](int count) { answered(action, count); };
        // A status row on view, tapped across its middle.
        const auto rowMiddle = [](StatusRow *row) {
            return QPointF(App::width / 2, row->mapToScene(QPointF(0, px(StatusRow::HEIGHT) / 2)).y());
        };
        const auto openTasks = [&](const QString &id) {
            QVERIFY(tapRow<ProjectList>(
                [&](ProjectList *row) { return row->isVisibleTo(nullptr) && row->projectId() == id; }, rowMiddle));
            QVERIFY(settled());
        };
        const auto openForm = [&](const QString &id) {
            openTasks(id);
            QVERIFY(screen->taskEnabled());
            tapRow<ProjectTaskList>([](ProjectTaskList *row) { return row->isVisibleTo(nullptr) && row->index() == 0; },
                                    rowMiddle);
            QVERIFY(settled());
        };

        if (action == "get-project") {
            fx->setFault(action, fault);
            QVERIFY(app->stage().tapNamed("dashboard_project_btn"));
            sent(2);
            QCOMPARE(alertDialog()->isOpen(), unread);
            if (unread) {
                // Lost on the network, or an answer that does not read: the latter is no connection failure.
                QCOMPARE(Alert::title, lost(fault) ? kNoConnection : QStringLiteral("Uyarı"));
                QCOMPARE(screen->noticeShown(), "");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else {
                QCOMPARE(screen->projects().isEmpty(), fault == "empty");
                QCOMPARE(screen->noticeShown(), fault == "empty" ? Project::NO_PROJECT : QString());
            }
            fx->clearFaults();
            screen->initialize();
            sent(3);
            QCOMPARE(screen->projects().size(), 4);
            QCOMPARE(screen->noticeShown(), "");
        } else if (action == "project-task-list") {
            QVERIFY(app->stage().tapNamed("dashboard_project_btn"));
            QVERIFY(settled());
            fx->setFault(action, fault);
            openTasks("4");
            sent(1);
            QCOMPARE(screen->taskEnabled(), !unread);
            if (unread) {
                QVERIFY(alertDialog()->isOpen());
                QCOMPARE(Alert::msg, Project::TASKS_FAILED);
                QVERIFY(screen->projectList()->isVisible());
                QCOMPARE(screen->projects().size(), 4);
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else {
                QVERIFY(!alertDialog()->isOpen());
                QCOMPARE(screen->rows().first().id, "4");
                QCOMPARE(screen->noticeShown(), fault == "empty" ? Project::NO_TASK : QString());
                QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));
            }
            fx->clearFaults();
            openTasks("4");
            sent(2);
            QVERIFY(screen->taskEnabled());
            QCOMPARE(screen->rows().size(), 3);
        } else if (action == "details-project") {
            QVERIFY(app->stage().tapNamed("dashboard_project_btn"));
            QVERIFY(settled());
            fx->setFault(action, fault);
            openForm("1");
            sent(1);
            // Any answer but a refusal opens the form, also half of one.
            QCOMPARE(form->isVisible(), !failed);
            QCOMPARE(Task_db::details_ar.size(), failed ? 0 : 1);
            if (failed) {
                QVERIFY(alertDialog()->isOpen());
                QCOMPARE(Alert::msg, ProjectEdit::DETAILS_FAILED);
                QVERIFY(app->stage().tapNamed("yes_btn"));
            } else {
                QVERIFY(!alertDialog()->isOpen());
                if (fault == "empty")
                    QVERIFY(form->record().projectUser.isEmpty());
                QVERIFY(app->stage().tapNamed("projectEditBack_btn"));
                QVERIFY(Task_db::details_ar.isEmpty());
            }
            fx->clearFaults();
            QVERIFY(app->stage().tapNamed("projectTaskBack_btn"));
            openForm("1");
            sent(2);
            QVERIFY(form->isVisible());
            QCOMPARE(form->record().projectUser, "10101~Ayşe Yılmaz|10106~Burak Aydın|10107~Selin Koç");
        } else {
            QVERIFY(app->stage().tapNamed("dashboard_project_btn"));
            QVERIFY(settled());
            openForm("4");
            QVERIFY(form->isVisible());
            const NewProjectRecord before = form->record();
            const QDate day(2024, 6, 3);
            Change change;
            if (action == "update-project-name" || action == "update-project-dsc") {
                const bool name = action == "update-project-name";
                change.failText = name ? ProjectEdit::NAME_FAILED : ProjectEdit::DSC_FAILED;
                change.attempt = [&, name] {
                    STEP(typeIn(name ? "editName_btn" : "editDsc_btn", "Yeni metin"));
                };
                change.done = [&, name] {
                    return (name ? form->record().projectName : form->record().dsc) == "Yeni metin" &&
                           (name ? Task_db::projectName("4") : Task_db::projectDsc("4")) == "Yeni metin";
                };
            } else if (action == "update-project-duedate") {
                change.failText = ProjectEdit::DATE_FAILED;
                change.attempt = [&] {
                    QVERIFY(app->stage().tapNamed("editDate_btn"));
                    QVERIFY(AppHarness::picker().chooseDate(day));
                };
                change.done = [&] { return form->record().date == "2024-06-3" && Task_db::projectDate("4") == "2024-06-3"; };
            } else {
                change.failText = ProjectEdit::DELETE_FAILED;
                change.attempt = confirmed("projectEditDelete_btn");
                change.done = [&] { return !form->isVisible(); };
            }
            bool changed = false;
            STEP(tryChange(action, fault, change, true, changed));
            if (!changed) {
                QVERIFY(form->isVisible());
                QVERIFY(!form->changed());
                QCOMPARE(form->record().projectName, before.projectName);
                QCOMPARE(form->record().dsc, before.dsc);
                QCOMPARE(form->record().date, before.date);
                QCOMPARE(Task_db::projectName("4"), before.projectName);
                QCOMPARE(Task_db::details_ar.size(), 1);
                STEP(serviceBack(false));
                if (action == "delete-project") {
                    // A lost answer may have come after the project had gone: it is back.
                    fx->service().database().exec("INSERT OR IGNORE INTO task_projects (id, created_by, name, dsc,"
                                                  " status, due_offset, target_id) VALUES (4, ?, ?, '', '0', NULL, 2)",
                                                  {QStringLiteral("10101"), QStringLiteral("Arşiv düzenleme")});
                }
                // What was typed comes back in the dialog.
                if (action.startsWith("update-project-name") || action == "update-project-dsc")
                    STEP(sendDialog("Yeni metin"));
                else
                    change.attempt();
                STEP(answered(action, 2));
                QVERIFY(change.done());
            }
            if (action == "delete-project") {
                QVERIFY(!screen->taskEnabled());
                QVERIFY(AppHarness::waitFor([&] { return !screen->projects().contains("4"); }));
            } else {
                QVERIFY(form->changed());
            }
            QVERIFY(dismissed());
        }
        STEP(endInModule(Leftover::Nothing));
    }

    // The visit screens' loads: the reports, a period's list and the calendar's month. A load
    // that fails shows the connection alert and keeps what was on view, and so does an answer
    // cut short or one whose fields do not read (not scrambled, it unscrambles to gibberish).
    void visitScreens_data()
    {
        faultColumns("load");
        QTest::addColumn<int>("rows"); // -1: the connection alert
        const QHash<QString, QHash<QString, int>> rows{
            {"reports", {{"delay:300", 7}, {"truncate", -1}, {"plain", -1}}},
            {"period", {{"delay:300", 2}, {"truncate", -1}, {"plain", -1}}},
            {"month", {{"delay:300", 2}, {"truncate", -1}, {"plain", -1}}},
        };
        faultRows({"reports", "period", "month"}, [&](QTestData &row, const QString &load, const QString &fault) {
            row << (lost(fault) ? -1 : rows.value(load).value(fault, 0));
        });
    }
    void visitScreens()
    {
        QFETCH(QString, load);
        QFETCH(QString, fault);
        QFETCH(int, rows);
        timeOutFor(fault);
        answer("get-report", kReport);
        answer("get-visit-list", kVisits);
        STEP(startHome());
        QVERIFY(fx->waitForRequests("get-visit-list"));
        auto *rapor = qobject_cast<Rapor *>(app->screen("Rapor"));
        auto *bugun = qobject_cast<Bugun *>(app->screen("Bugun"));
        auto *takvim = qobject_cast<Takvim *>(app->screen("Takvim"));
        const QString action = load == "reports" ? "get-report" : "get-visit-list";
        int before = 0;
        // A first load that goes through, so that there is something on view to keep.
        auto goFor = [&](const QString &sent, const std::function<void()> &step) {
            before = int(fx->requests(sent).size());
            step();
            QVERIFY(fx->waitForRequests(sent, before + 1));
            QVERIFY(shieldDown());
        };
        auto go = [&](const std::function<void()> &step) { goFor(action, step); };
        if (load == "month") {
            app->raise("MenuTakvimStart");
            QVERIFY(fx->waitForRequests("get-visit-list", 2));
            QVERIFY(shieldDown());
            go([&] { QVERIFY(app->stage().tapNamed("listMenu_btn")); });
        } else {
            goFor("get-report", [&] { app->raise("MenuRaporStart"); });
        }
        QTest::qWait(30);
        fx->setFault(action, fault);
        if (load == "reports") {
            go([&] {
                app->raise("RaporClose");
                app->raise("MenuRaporStart");
            });
        } else if (load == "period") {
            go([&] { QVERIFY(app->stage().tapNamed("2_rapor_mc")); });
        } else {
            go([&] { QVERIFY(app->stage().tapNamed("next_btn")); });
        }
        QVERIFY2(shieldDown(), qPrintable(busyLeft()));
        if (rows < 0) {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, kNoConnection);
            QCOMPARE(Alert::msg, kNoConnectionMsg);
        } else {
            QTest::qWait(50);
            QVERIFY(!alertDialog()->isOpen());
        }
        if (load == "reports") {
            // Failed: the rows of the first load stay on view.
            QCOMPARE(int(Rapor_db::list_ar.size()), rows < 0 ? 7 : rows);
            QCOMPARE(rapor->list()->isVisible(), rows != 0);
            QCOMPARE(rapor->emptyText()->isVisible(), rows == 0);
        } else if (load == "period") {
            QCOMPARE(bugun->panel()->isVisible(), rows > 0);
            QCOMPARE(bugun->emptyText()->isVisible(), rows == 0);
            if (rows >= 0)
                QCOMPARE(int(Bugun_db::list_ar.size()), rows);
        } else {
            // The header has moved on, whatever the answer.
            auto *month = qobject_cast<platform::Label *>(app->stage().findVisible("month_txt"));
            QVERIFY(month);
            QCOMPARE(month->text(), "Haziran 2024");
            QVERIFY(AppHarness::waitFor([&] { return int(Takvim_db::list_ar.size()) == (rows < 0 ? 2 : rows); }));
        }
        QVERIFY(dismissed());
        QCOMPARE(busyLeft(), QString());

        // Once the service is back, the next try goes through.
        fx->clearFaults();
        if (load == "reports") {
            go([&] {
                app->raise("RaporClose");
                app->raise("MenuRaporStart");
            });
            QCOMPARE(Rapor_db::list_ar.size(), 7);
        } else if (load == "period") {
            app->back();
            go([&] { QVERIFY(app->stage().tapNamed("2_rapor_mc")); });
            QVERIFY(bugun->panel()->isVisible());
            QCOMPARE(Bugun_db::list_ar.size(), 2);
        } else {
            go([&] { QVERIFY(app->stage().tapNamed("prev_btn")); });
            QCOMPARE(takvim->mode(), Takvim::Mode::Calendar);
            // Paging raises no busy dialog: wait for the answer itself.
            QVERIFY(AppHarness::waitFor([] { return Takvim_db::list_ar.size() == 2; }));
        }
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(busyLeft(), QString());
    }

    // The assignment and key-member lists, the reference list and the ballot-box lookup.
    void electionLists_data()
    {
        faultColumns();
        QTest::addColumn<QString>("title"); // "" = no alert
        QTest::addColumn<QString>("message");
        const std::pair<QString, QString> none;
        const std::pair<QString, QString> lost{kNoConnection, kNoConnectionMsg};
        // A list answer cut short or garbled is no data; an empty one is no rows.
        const QHash<QString, std::pair<QString, QString>> listFaults{
            {"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", lost}, {"http500", lost},
            {"plain", lost}, {"empty", none}};
        QHash<QString, QHash<QString, std::pair<QString, QString>>> expected;
        for (const char *action : {"get-zimmet-persons", "get-zimmet", "get-anahtar-persons", "get-anahtar",
                                   "reference-list"})
            expected.insert(QString::fromLatin1(action), listFaults);
        // Only "ok" removes; a lost or garbled answer is read back, and the service removed the entry.
        expected.insert("remove-from-reference-list", {{"delay:300", none}, {"hang", none}, {"close", none},
                                                       {"truncate", none}, {"http500", none}, {"plain", none},
                                                       {"empty", none}});
        // Half a number is still digits; one read unscrambled is no number, as is an empty answer.
        const std::pair<QString, QString> noNumber{QStringLiteral("Bilgi!"),
                                                   QStringLiteral("Bu kişiye ait telefon numarası bulunamadı.")};
        expected.insert("get-phone", {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none},
                                      {"http500", lost}, {"plain", noNumber}, {"empty", noNumber}});
        // No matches is the red box, not an alert; an empty word on the box is no answer.
        expected.insert("search-box", listFaults);
        expected.insert("show-box", {{"delay:300", none}, {"hang", lost}, {"close", lost}, {"truncate", none},
                                     {"http500", lost}, {"plain", none}, {"empty", lost}});
        faultRows({expected.keyBegin(), expected.keyEnd()}, [&](QTestData &row, const QString &action, const QString &fault) {
            const auto alert = expected.value(action).value(fault);
            row << alert.first << alert.second;
        });
    }
    void electionLists()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QUrl dialled;
        platform::AppLifecycle::setOpenUrlHandler([&](const QUrl &url) { dialled = url; });
        const auto done = qScopeGuard([] { platform::AppLifecycle::setOpenUrlHandler({}); });
        const bool callers = action.endsWith("-persons");
        const bool referenceList = action == "reference-list" || action == "remove-from-reference-list" ||
                                   action == "get-phone";
        STEP(startHome(callers         ? ServiceFixture::zimmetSupervisor()
                       : referenceList ? ServiceFixture::noElection()
                                       : ServiceFixture::demo()));
        const bool keyMembers = action.contains("anahtar");
        auto *screen = qobject_cast<Secim *>(app->screen(keyMembers ? "AnahtarUye" : "Zimmet"));
        auto *references = qobject_cast<Referanslar *>(app->screen("Referanslar"));
        SandikListClip *ballot = qobject_cast<Sandik *>(app->screen("Sandik"))->form();
        const bool ballotBox = action == "search-box" || action == "show-box";
        const auto listShown = [&] {
            return AppHarness::waitFor([&] { return screen->contactList()->isVisible() || screen->userList()->isVisible(); });
        };
        const auto referencesShown = [&] { return AppHarness::waitFor([&] { return references->list()->isVisible(); }); };
        const auto firstReference = [&] { return "delete_bg_" + User_db::referans_ar.value(0).id; };
        // Up to the faulty request, which the last step sends.
        const auto send = [&](bool first) {
            if (ballotBox) {
                if (first) {
                    app->raise("MenuSandikStart");
                    QTest::keyClicks(ballot->field()->widget(), "Ahmet Kaya");
                }
                if (action == "show-box") {
                    if (!first)
                        QVERIFY(app->stage().tapNamed("giris_btn"));
                    if (!ballot->list()->isVisible()) {
                        if (first)
                            QVERIFY(app->stage().tapNamed("giris_btn"));
                        QVERIFY(AppHarness::waitFor([&] { return ballot->list()->isVisible(); }));
                    }
                    QVERIFY(app->stage().tapNamed("menu0"));
                } else {
                    QVERIFY(app->stage().tapNamed("giris_btn"));
                }
            } else if (action == "reference-list") {
                app->raise("MenuReferanslarStart");
            } else if (referenceList) {
                if (first) {
                    app->raise("MenuReferanslarStart");
                    QVERIFY(referencesShown());
                }
                if (action == "get-phone") {
                    QVERIFY(app->stage().tapNamed("menu0"));
                } else {
                    QVERIFY(app->stage().tapNamed(firstReference()));
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                }
            } else {
                app->raise(keyMembers ? "MenuAnahtarUyeStart" : "MenuZimmetStart");
                QVERIFY(AppHarness::waitFor([&] { return app->screen("PickerList")->isVisible(); }));
                QVERIFY(dismissed());
                QVERIFY(app->stage().tapNamed("tamam_btn"));
            }
        };
        const auto recovered = [&] {
            if (action == "search-box")
                return AppHarness::waitFor([&] { return ballot->list()->isVisible(); });
            if (action == "show-box")
                return AppHarness::waitFor([&] { return ballot->resultBox()->isVisible(); });
            if (action == "reference-list")
                return referencesShown();
            if (action == "remove-from-reference-list")
                return fx->waitForRequests("reference-list", 2);
            if (action == "get-phone")
                return AppHarness::waitFor([&] { return dialled.scheme() == "tel"; });
            return listShown();
        };
        const auto leave = [&] {
            if (action == "remove-from-reference-list" || action == "get-phone" || ballotBox)
                return;
            QVERIFY(app->stage().tapNamed("back_btn"));
            QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        };

        STEP(firstTry(action, fault, [&] { send(true); }, title, message));
        if (title.isEmpty()) {
            if (action == "get-phone")
                QCOMPARE(dialled.scheme(), "tel");
            // The list reloads without the removed entry, whatever became of the answer.
            if (action == "remove-from-reference-list")
                QVERIFY(recovered());
            return;
        }
        // What was typed is still there.
        if (ballotBox) {
            QVERIFY(ballot->field()->isVisible());
            QCOMPARE(ballot->field()->text(), "Ahmet Kaya");
        }
        // The same request goes through once the service is back.
        STEP(sendAgain(action, [&] {
            leave();
            send(false);
        }));
        QVERIFY(recovered());
        QTest::qWait(50);
        QCOMPARE(busyLeft(), QString());
    }
    // The member profile's call and page. A failed or empty get-gsm dials the listed phone and
    // shows nothing; the page fails inside the web view; no alert, nothing left busy, and the
    // next call goes through.
    void memberProfile_data()
    {
        faultColumns();
        QTest::addColumn<QString>("dialled"); // "any": whatever number the damaged answer reads as
        faultRows({"get-gsm", {"member page", "memberpage"}}, [](QTestData &row, const QString &action, const QString &fault) {
            QString dialled = "tel:05331234599";
            if (action == "memberpage")
                dialled.clear();
            else if (fault == "delay:300")
                dialled = "tel:05321234567";
            else if (fault == "truncate" || fault == "plain")
                dialled = "any";
            row << dialled;
        });
    }
    void memberProfile()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, dialled);
        QStringList webLog;
        platform::RecordingWebView::install(&webLog);
        QList<QUrl> opened;
        platform::AppLifecycle::setOpenUrlHandler([&](const QUrl &url) { opened.append(url); });
        // The app goes first: its web view writes to the log and its dialler to the list.
        auto restore = qScopeGuard([this] {
            app.reset();
            platform::AppLifecycle::setOpenUrlHandler({});
            platform::WebView::setFactory({});
        });
        fx->setTimeoutMs(5000);
        STEP(startHome());
        // Visit 1 is the demo account's, with member 52001, whose mobile is on file.
        const Person member("1", "52001", "Ahmet Kara", "05331234599", "Moda Cad. No:12", "Kadıköy", "Kara", "41.0", "29.0");
        Kisiler_db::add(member);
        Profile_db::pickPerson(member);
        app->raise("ProfileStart");
        // The page's view is made after the frame that shows the profile.
        QVERIFY(AppHarness::waitFor([] { return !platform::RecordingWebView::live().isEmpty(); }));
        QCOMPARE(platform::RecordingWebView::live().size(), 1);
        faultNow(action, fault, 1);
        if (action == "get-gsm") {
            QVERIFY(app->stage().tapNamed("phone_btn"));
            QVERIFY(AppHarness::waitFor([&] { return !opened.isEmpty(); }, 3000) || dialled == "any");
            QVERIFY(opened.size() <= 1);
            if (dialled != "any")
                QCOMPARE(opened.constFirst().toString(), dialled);
            else if (!opened.isEmpty())
                QVERIFY(PhoneDial::address(opened.constFirst().path(), PhoneDial::Rule::Plain) == opened.constFirst().toString());
        } else {
            STEP(pageMeets(fault));
        }
        QVERIFY(!alertDialog()->isOpen());
        QCOMPARE(busyLeft(), QString());
        QCOMPARE(app->shownScreens(), (QStringList{"AnaSayfa", "Profile"}));
        // The next attempt goes through.
        fx->setTimeoutMs(5000);
        if (action == "get-gsm") {
            opened.clear();
            QVERIFY(app->stage().tapNamed("phone_btn"));
            QVERIFY(AppHarness::waitFor([&] { return !opened.isEmpty(); }));
            QCOMPARE(opened, QList<QUrl>{QUrl("tel:05321234567")});
        } else {
            QNetworkAccessManager nam;
            std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(platform::RecordingWebView::live().constLast()->page())));
            QVERIFY(AppHarness::waitFor([&] { return reply->isFinished(); }));
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        }
    }

    // The appointment search and the save: each fault leaves the busy dialog down, the typed
    // search or the filled form in place, and the next attempt goes through.
    void appointmentFaults_data()
    {
        faultColumns();
        QTest::addColumn<QString>("outcome"); // "done", "any" or the alert's message
        const QString notFound = QStringLiteral("Aradığınız isme uygun kişi bulunamadı.");
        const QHash<QString, QString> search{{"delay:300", "done"}, {"hang", kNoConnectionMsg}, {"close", kNoConnectionMsg},
                                             {"truncate", "any"},  {"http500", kNoConnectionMsg}, {"plain", "any"},
                                             {"empty", notFound}};
        // The service stored the visit whatever became of its answer: the visit list read back holds it.
        const QHash<QString, QString> save{{"delay:300", "done"}, {"hang", "done"},    {"close", "done"},
                                           {"truncate", "done"},  {"http500", "done"}, {"plain", "done"},
                                           {"empty", "done"}};
        faultRows({"get-persons", "add-appointment"},
                  [&](QTestData &row, const QString &action, const QString &fault) {
                      row << (action == "get-persons" ? search : save).value(fault);
                  },
                  RowOrder::ByFault);
    }
    void appointmentFaults()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, outcome);
        fx->setTimeoutMs(5000);
        // A lost answer is read back from the visit list, which the stand-in files by month around
        // its own today: the app's day must be the same.
        now = QDateTime::currentMSecsSinceEpoch();
        STEP(startHome());
        auto *randevu = qobject_cast<Randevu *>(app->screen("Randevu"));
        auto *detay = qobject_cast<RandevuDetay *>(app->screen("RandevuDetay"));
        app->raise("MenuTakvimStart");
        app->raise("RandevuStart");
        QVERIFY(AppHarness::waitFor([] { return !Randevu_db::user_ar.isEmpty(); }));
        QVERIFY(shieldDown());
        randevu->field()->setText("Kara");
        const auto searchOnce = [&] {
            const int before = int(fx->requests("get-persons").size());
            QVERIFY(app->stage().tapNamed("search_btn"));
            QVERIFY(fx->waitForRequests("get-persons", before + 1));
        };
        const auto firstRow = [&]() -> RandevuListClip * {
            std::function<RandevuListClip *(platform::Node *)> walk = [&](platform::Node *n) -> RandevuListClip * {
                if (!n || !n->isVisible())
                    return nullptr;
                if (auto *row = qobject_cast<RandevuListClip *>(n))
                    return row->index() == 0 ? row : nullptr;
                for (platform::Node *child : n->children()) {
                    if (RandevuListClip *row = walk(child))
                        return row;
                }
                return nullptr;
            };
            return walk(randevu->list());
        };
        const auto filledForm = [&] {
            QVERIFY(detay->isVisible());
            randevu::Form *form = detay->form();
            QVERIFY(form);
            for (const QString &field : {QStringLiteral("sicil"), QStringLiteral("durum")}) {
                QVERIFY(app->stage().tapNamed(field + "_btn"));
                QVERIFY(app->stage().tapNamed("PickerListClip0"));
                QVERIFY(app->stage().tapNamed("tamam_btn"));
            }
        };
        if (action == "add-appointment") {
            searchOnce();
            QVERIFY(AppHarness::waitFor([&] { return firstRow() != nullptr && busyLeft().isEmpty(); }));
            RandevuListClip *row = firstRow();
            app->stage().tap(row->mapToScene(row->boundingRect().center()));
            filledForm();
        }
        faultNow(action, fault, 1);
        if (action == "get-persons")
            searchOnce();
        else
            QVERIFY(app->stage().tapNamed("kaydet_btn"));
        QVERIFY(fx->waitForRequests(action));
        QVERIFY(AppHarness::waitFor([&] { return busyLeft().isEmpty(); }, 3000));
        fx->setTimeoutMs(5000);
        if (outcome != "done" && outcome != "any") {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }, 3000));
            QCOMPARE(Alert::msg, outcome);
            QVERIFY(app->stage().tapNamed("yes_btn"));
        } else if (alertDialog()->isOpen()) {
            QVERIFY(outcome == "any");
            QVERIFY(app->stage().tapNamed("yes_btn"));
        }
        QCOMPARE(busyLeft(), QString());
        if (action == "get-persons") {
            // What was typed is still there, on view.
            QCOMPARE(randevu->field()->text(), "Kara");
            QVERIFY(randevu->field()->isVisible());
        } else if (outcome != "done" && outcome != "any") {
            QVERIFY(detay->isVisible());
            QCOMPARE(detay->form()->fieldText("durum"), "Arandı Ulaşılamadı.");
        }
        // The next attempt goes through.
        if (action == "get-persons" || !detay->isVisible()) {
            if (detay->isVisible())
                QVERIFY(app->stage().tapNamed("back_btn"));
            searchOnce();
            QVERIFY(AppHarness::waitFor([&] { return firstRow() != nullptr && busyLeft().isEmpty(); }));
            QCOMPARE(firstRow()->nameLabel()->text(), "Ahmet Kara");
        } else {
            const int before = int(fx->requests("add-appointment").size());
            QVERIFY(app->stage().tapNamed("kaydet_btn"));
            QVERIFY(fx->waitForRequests("add-appointment", before + 1));
            QVERIFY(AppHarness::waitFor([&] { return !detay->isVisible() && busyLeft().isEmpty(); }));
            QCOMPARE(Alert::toast_message, "Randevu başarıyla kaydedildi");
        }
    }

    // An answer without a length far past its cap: the start-up check after a sign-in (cap
    // 64 MiB) and the own photo (cap 20 MB). The reply's read buffer is bounded and the count
    // aborts it past the cap, so the app's peak resident stays within the cap and 32 MiB above
    // the app at rest; the check's failure shows the login with the connection alert.
    void boundedAnswers_data()
    {
        faultColumns();
        QTest::addColumn<qint64>("cap");
        QTest::newRow("start-up check, 1 GB in chunks") << "get-ip" << "chunked:1000000000" << PhpData::maxAnswerBytes;
        QTest::newRow("own photo, 1 GB in chunks") << "picture" << "chunked:1000000000"
                                                   << qint64(platform::PictureDecoder::maxBytes);
        QTest::newRow("own photo, 1 GB closed by the peer") << "picture" << "huge:1000000000"
                                                            << qint64(platform::PictureDecoder::maxBytes);
    }
    void boundedAnswers()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(qint64, cap);
        const ServiceFixture::Account demo = ServiceFixture::demo();
        // The cap must end it, not the deadline, however slow the machine.
        fx->setTimeoutMs(120000);
        location->supported = false;
        app = std::make_unique<AppHarness>();
        if (action == "picture")
            AppHarness::storeSignIn(demo);
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{action == "picture" ? "AnaSayfa" : "Login"}; }));
        QVERIFY(settled());
        // The account's own photo, fetched once the home screen is up, is in before the fault.
        if (action == "picture")
            QVERIFY(AppHarness::waitFor([&] { return ownPhotoShown(); }));
        const bool peakReset = resetPeakResident();
        const qint64 resting = residentKiB("VmRSS");
        const qint64 peakBefore = residentKiB("VmHWM");
        fx->setFault(action, fault);
        if (action == "get-ip") {
            STEP(typeAndSignIn(demo.username, demo.password));
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }, 60000));
            QCOMPARE(Alert::title, kNoConnection);
            QCOMPARE(app->shownScreens(), (QStringList{"Login", "AlertDialog"}));
        } else {
            // Fetched as at every start of the home screen.
            bool ended = false;
            QImage got;
            ImageLoader::fetchPicture(Domain::rerudazeImagePath(demo.id), [&](const QImage &image) {
                ended = true;
                got = image;
            });
            QVERIFY(AppHarness::waitFor([&] { return ended; }, 60000));
            QVERIFY(got.isNull());
            QCOMPARE(fx->requests("picture").size(), 2);
        }
        QVERIFY2(shieldDown(), qPrintable(busyLeft()));
        const qint64 peak = residentKiB("VmHWM");
        qInfo("at rest %lld KiB, peak %lld KiB (%s)", resting, peak, peakReset ? "reset" : "since start");
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizers keep freed memory in quarantine: resident sizes say nothing here");
#endif
        const qint64 bound = (cap + 32 * 1024 * 1024) / 1024;
        const qint64 above = peak - (peakReset ? resting : std::max(resting, peakBefore));
        QVERIFY2(above <= bound, qPrintable(QStringLiteral("%1 KiB above rest, bound %2 KiB").arg(above).arg(bound)));
    }
};

QTEST_MAIN(TestNetFaults)
#include "tst_netfaults.moc"
