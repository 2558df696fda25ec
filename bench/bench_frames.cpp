// Full frames of the home, account, leave, expense, attendance and inventory screens, the task
// dashboard, the own task list with its new-task form, a task's details with its edit form and
// people editor, and the task calendar,
// the visit calendar in both modes, the reports and a period's list, the agenda with its day
// pane, and the ballot-box lookup at 1080 x 1920 offscreen, with the whole app booted against
// the stand-in service (in-process, on loopback) and a stored sign-in. A screen whose module is not built yet is reported as pending.
// The tap that opens the account screen is timed with its first frame. The frames of a
// 5,000-row list being dragged and thrown are in bench_lists.

#include "support/AppHarness.h"
#include "support/BenchTable.h"
#include "support/ServiceFixture.h"
#include "support/StageFrames.h"
#include "component/Screen.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/Dashboard.h"
#include "modules/task_manager/screen/Group.h"
#include "modules/task_manager/screen/Project.h"
#include "modules/task_manager/screen/MyTask.h"
#include "modules/task_manager/screen/TaskDetails.h"
#include "modules/task_manager/screen/TaskEdit.h"
#include "modules/task_manager/screen/TaskNew.h"
#include "modules/task_manager/screen/TaskManager.h"
#include "modules/task_manager/screen/WorkingArea.h"
#include "platform/BusyDialog.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <tuple>

namespace {

constexpr QSize SCREEN(1080, 1920);
constexpr int FRAMES = 120;

const QString TARGET = QStringLiteral("<= 4");

void report(BenchTable &table, AppHarness &app, const QString &what)
{
    const std::vector<double> frames = StageFrames(app.stage()).time(FRAMES, 0);
    const QString target = TARGET;
    const QString ms = QStringLiteral("ms");
    table.add(QStringLiteral("%1 frame (median)").arg(what), BenchTable::median(frames), ms, target);
    table.add(QStringLiteral("%1 frame (p95)").arg(what), BenchTable::percentile(frames, 0.95), ms,
              target);
    table.add(QStringLiteral("%1 frame (max)").arg(what), BenchTable::percentile(frames, 1.0), ms,
              target);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qapp(argc, argv);

    ServiceFixture service;
    if (!service.start())
        return 1;
    AppHarness::storeSignIn(ServiceFixture::demo());
    AppHarness app(SCREEN);
    app.boot();
    auto shown = [&](const QString &name) { return app.shownScreens().contains(name); };
    if (!AppHarness::waitFor([&] { return shown(QStringLiteral("AnaSayfa")); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the home screen did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    StageFrames::settle(500);

    BenchTable table;
    report(table, app, QStringLiteral("home screen"));

    // The tap on the photo and the first frame of the account screen, as one frame.
    platform::Node *profile = app.stage().findVisible(QStringLiteral("profil_btn"));
    if (!profile) {
        std::fprintf(stderr, "bench_frames: no profile button on the home screen\n");
        return 1;
    }
    const QPointF at = profile->mapRectToScene(profile->contentRect()).center();
    StageFrames frames(app.stage());
    QElapsedTimer t;
    t.start();
    app.stage().tap(at);
    frames.render();
    const double change = double(t.nsecsElapsed()) / 1e6;
    table.add(QStringLiteral("tap on the photo + account screen's first frame"),
              shown(QStringLiteral("Hesabim")) ? change : BenchTable::PENDING, QStringLiteral("ms"), TARGET);
    if (!AppHarness::waitFor([&] { return shown(QStringLiteral("Hesabim")); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the account screen did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("account screen"));

    // The self-service screens, each opened from the home screen with its first tab loaded.
    for (const auto &[id, close, screen, what] :
         {std::tuple{"MenuIzinStart", "IzinClose", "Vacation", "leave screen"},
          std::tuple{"MenuHarcamalarStart", "HarcamalarClose", "Harcamalar", "expense screen"},
          std::tuple{"MenuGirisStart", "GirisClose", "GirisCikis", "attendance screen"},
          std::tuple{"MenuEnvanterStart", "EnvanterClose", "Envanter", "inventory screen"}}) {
        app.raise(QStringLiteral("AccountClose"));
        app.raise(QString::fromLatin1(id));
        if (!AppHarness::waitFor([&] { return shown(QString::fromLatin1(screen)); }, 10000)) {
            std::fprintf(stderr, "bench_frames: the %s did not come\n", what);
            return 1;
        }
        StageFrames::settle(500);
        report(table, app, QString::fromLatin1(what));
        app.raise(QString::fromLatin1(close));
    }

    // The task module's dashboard, once its start-up loads have landed.
    app.raise(QStringLiteral("MenuGorevStart"));
    auto *module = qobject_cast<TaskManager *>(app.screen(QStringLiteral("TaskManager")));
    if (!module || !AppHarness::waitFor([&] { return module->dashboard() && module->dashboard()->summaryText(1) != QLatin1String("0 / 0"); },
                                        10000)) {
        std::fprintf(stderr, "bench_frames: the task dashboard did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("task dashboard"));

    // The own task list, once its rows have landed.
    if (!app.stage().tapNamed(QStringLiteral("gorev_btn")) ||
        !AppHarness::waitFor([&] { return module->myTask() && !module->myTask()->rows().isEmpty(); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the task list did not come\n");
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("task list"));
    // The new-task form over it, opened by the list's "+".
    if (!app.stage().tapNamed(QStringLiteral("newAdd_btn")) || !module->myTask()->form()->isVisible()) {
        std::fprintf(stderr, "bench_frames: the new-task form did not come\n");
        return 1;
    }
    StageFrames::settle(200);
    report(table, app, QStringLiteral("new-task form"));
    app.stage().tapNamed(QStringLiteral("taskNewBack_btn"));

    // A task's details with its full card, opened from the own list.
    Task_db::task_id = QStringLiteral("1");
    module->myTask()->send(QStringLiteral("showDetails"));
    if (!AppHarness::waitFor([&] { return module->taskDetails()->card() != nullptr; }, 10000)) {
        std::fprintf(stderr, "bench_frames: the task details did not come\n");
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("task details"));
    // The edit form over it, and its people editor.
    if (!app.stage().tapNamed(QStringLiteral("taskEdit_btn")) || !module->taskDetails()->editForm()->isVisible()) {
        std::fprintf(stderr, "bench_frames: the edit-task form did not come\n");
        return 1;
    }
    StageFrames::settle(200);
    report(table, app, QStringLiteral("edit-task form"));
    app.stage().tapNamed(QStringLiteral("editAssigned_btn"));
    StageFrames::settle(200);
    report(table, app, QStringLiteral("task people editor"));
    app.stage().tapNamed(QStringLiteral("taskAssignedBack_btn"));
    app.stage().tapNamed(QStringLiteral("taskEditBack_btn"));
    app.stage().tapNamed(QStringLiteral("taskDetailsClose_btn"));

    // The task calendar's month, once its tasks have landed.
    if (!app.stage().tapNamed(QStringLiteral("takvim_btn")) ||
        !AppHarness::waitFor([&] { return !Task_db::calander_ar.isEmpty(); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the task calendar did not come\n");
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("task calendar"));
    app.stage().tapNamed(QStringLiteral("home_btn"));
    StageFrames::settle(200);

    // The groups screen from the dashboard's tile, once its groups have landed.
    if (!app.stage().tapNamed(QStringLiteral("dashboard_group_btn")) ||
        !AppHarness::waitFor([&] { return module->group() && !module->group()->groups().isEmpty(); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the groups screen did not come\n");
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("groups screen"));
    app.stage().tapNamed(QStringLiteral("home_btn"));
    StageFrames::settle(200);

    // The working plans from the dashboard's icon, once its plans have landed.
    if (!app.stage().tapNamed(QStringLiteral("dashboard_working_btn")) ||
        !AppHarness::waitFor([&] { return module->workingArea() && !module->workingArea()->plans().isEmpty(); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the working plans screen did not come\n");
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("working plans screen"));
    app.stage().tapNamed(QStringLiteral("home_btn"));
    StageFrames::settle(200);

    // The projects screen from the dashboard's tile, once its projects have landed.
    if (!app.stage().tapNamed(QStringLiteral("dashboard_project_btn")) ||
        !AppHarness::waitFor([&] { return module->project() && !module->project()->projects().isEmpty(); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the projects screen did not come\n");
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("projects screen"));
    app.stage().tapNamed(QStringLiteral("home_btn"));
    StageFrames::settle(200);

    // The visit screens: each step raised or tapped, then its answer awaited.
    auto step = [&](const QString &id, const QString &screen, const QString &tap = QString()) {
        if (!id.isEmpty())
            app.raise(id);
        if (!tap.isEmpty() && !app.stage().tapNamed(tap))
            return false;
        const bool ok = AppHarness::waitFor([&] { return shown(screen); }, 10000) &&
                        AppHarness::waitFor([] { return !platform::BusyDialog::instance()->isShowing(); }, 10000);
        if (!ok)
            std::fprintf(stderr, "bench_frames: %s did not come (%s)\n", qPrintable(screen), qPrintable(app.shownScreens().join(u',')));
        StageFrames::settle(500);
        return ok;
    };
    app.raise(QStringLiteral("GorevClose"));
    if (!step(QStringLiteral("MenuTakvimStart"), QStringLiteral("Takvim")))
        return 1;
    report(table, app, QStringLiteral("visit calendar, list"));
    if (!step(QString(), QStringLiteral("Takvim"), QStringLiteral("listMenu_btn")))
        return 1;
    report(table, app, QStringLiteral("visit calendar, grid"));
    app.raise(QStringLiteral("TakvimClose"));
    if (!step(QStringLiteral("MenuRaporStart"), QStringLiteral("Rapor")))
        return 1;
    report(table, app, QStringLiteral("reports"));
    if (!step(QString(), QStringLiteral("Bugun"), QStringLiteral("1_rapor_mc")))
        return 1;
    report(table, app, QStringLiteral("period list"));
    app.raise(QStringLiteral("BugunClose"));
    app.raise(QStringLiteral("RaporClose"));
    if (!step(QStringLiteral("MenuAjandaStart"), QStringLiteral("Ajanda")))
        return 1;
    report(table, app, QStringLiteral("agenda"));
    if (!step(QString(), QStringLiteral("Ajanda"), QStringLiteral("20_date_mc")))
        return 1;
    report(table, app, QStringLiteral("agenda day pane"));

    app.raise(QStringLiteral("AjandaClose"));
    app.raise(QStringLiteral("MenuSandikStart"));
    if (!AppHarness::waitFor([&] { return shown(QStringLiteral("Sandik")); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the ballot-box lookup did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("ballot-box lookup"));

    table.note(QStringLiteral("frames: %1 full frames of the stage drawn into an image, none left out, pictures and "
                              "answers loaded; the screen change is the tap (press, release, its handling) and the "
                              "frame drawn right after it").arg(FRAMES));
    table.print();
    return 0;
}
