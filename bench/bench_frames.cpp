// Full frames of the home screen and of the account screen at 1080 x 1920 offscreen, with the
// whole app booted against the stand-in service (in-process, on loopback) and a stored sign-in.
// A screen whose module is not built yet is reported as pending. The tap that opens the account
// screen is timed with its first frame. The frames of a 5,000-row list being dragged and thrown
// are in bench_lists.

#include "support/AppHarness.h"
#include "support/BenchTable.h"
#include "support/ServiceFixture.h"
#include "support/StageFrames.h"
#include "component/PlaceholderScreen.h"
#include "component/Screen.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr QSize SCREEN(1080, 1920);
constexpr int FRAMES = 120;

const QString TARGET = QStringLiteral("<= 4");

void report(BenchTable &table, AppHarness &app, const QString &screen, const QString &what)
{
    const bool built = !qobject_cast<PlaceholderScreen *>(app.screen(screen));
    const std::vector<double> frames = built ? StageFrames(app.stage()).time(FRAMES, 0) : std::vector<double>{};
    const QString target = TARGET;
    const QString ms = QStringLiteral("ms");
    table.add(QStringLiteral("%1 frame (median)").arg(what), built ? BenchTable::median(frames) : BenchTable::PENDING, ms, target);
    table.add(QStringLiteral("%1 frame (p95)").arg(what), built ? BenchTable::percentile(frames, 0.95) : BenchTable::PENDING, ms,
              target);
    table.add(QStringLiteral("%1 frame (max)").arg(what), built ? BenchTable::percentile(frames, 1.0) : BenchTable::PENDING, ms,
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
    report(table, app, QStringLiteral("AnaSayfa"), QStringLiteral("home screen"));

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
    report(table, app, QStringLiteral("Hesabim"), QStringLiteral("account screen"));

    table.note(QStringLiteral("frames: %1 full frames of the stage drawn into an image, none left out, pictures and "
                              "answers loaded; the screen change is the tap (press, release, its handling) and the "
                              "frame drawn right after it").arg(FRAMES));
    table.print();
    return 0;
}
