// Full frames of the home screen, the account screen, the leave screen and the ballot-box lookup at 1080 x 1920 offscreen, with the
// whole app booted against the stand-in service (in-process, on loopback) and a stored sign-in.
// A screen whose module is not built yet is reported as pending. The frames of a 5,000-row list
// being dragged and thrown are in bench_lists.

#include "support/AppHarness.h"
#include "support/BenchTable.h"
#include "support/ServiceFixture.h"
#include "support/StageFrames.h"
#include "component/PlaceholderScreen.h"
#include "component/Screen.h"
#include "platform/Stage.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr QSize SCREEN(1080, 1920);
constexpr int FRAMES = 120;

void report(BenchTable &table, AppHarness &app, const QString &screen, const QString &what)
{
    const bool built = !qobject_cast<PlaceholderScreen *>(app.screen(screen));
    const std::vector<double> frames = built ? StageFrames(app.stage()).time(FRAMES) : std::vector<double>{};
    const QString target = QStringLiteral("<= 8");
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

    app.raise(QStringLiteral("AccountStart"));
    if (!AppHarness::waitFor([&] { return shown(QStringLiteral("Hesabim")); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the account screen did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("Hesabim"), QStringLiteral("account screen"));

    app.raise(QStringLiteral("HesabimClose"));
    app.raise(QStringLiteral("MenuIzinStart"));
    if (!AppHarness::waitFor([&] { return shown(QStringLiteral("Vacation")); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the leave screen did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("Vacation"), QStringLiteral("leave screen"));

    app.raise(QStringLiteral("IzinClose"));
    app.raise(QStringLiteral("MenuSandikStart"));
    if (!AppHarness::waitFor([&] { return shown(QStringLiteral("Sandik")); }, 10000)) {
        std::fprintf(stderr, "bench_frames: the ballot-box lookup did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    StageFrames::settle(500);
    report(table, app, QStringLiteral("Sandik"), QStringLiteral("ballot-box lookup"));

    table.note(QStringLiteral("frames: %1 full frames of the stage drawn into an image after 10 unmeasured, "
                              "pictures and answers loaded").arg(FRAMES));
    table.print();
    return 0;
}
