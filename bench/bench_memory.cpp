// Peak resident memory of the app at 1080 x 1920 offscreen, read from the kernel (VmHWM) at
// three points of one run: after start-up (the login screen drawn), after signing in and
// opening every module of the home screen once, and after a 20,000-row list was shown, dragged
// and thrown. The app runs in this process as a launch boots it; the stand-in service runs as
// a process of its own, so that none of its memory is counted; the web view's page processes
// are given apart.

#include "support/AppHarness.h"
#include "support/BenchTable.h"
#include "support/ContactRow.h"
#include "support/ServiceFixture.h"
#include "support/ServiceProcess.h"
#include "support/StageFrames.h"
#include "StartProject.h"
#include "component/ListLoader.h"
#include "data/Menu_db.h"
#include "data/Uyari_db.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/Paths.h"
#include "platform/Stage.h"
#include "settings/App.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <cstdio>

namespace {

constexpr QSize SCREEN(1080, 1920);

// A line of /proc/self/status in MB ("VmHWM", "VmRSS").
double statusMb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(key)), QRegularExpression::MultilineOption);
    const auto m = line.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : 0;
}

// This process's proportional share of its resident pages.
double ownPssMb()
{
    QFile f(QStringLiteral("/proc/self/smaps_rollup"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("^Pss:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const auto m = line.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : 0;
}

// Memory of the processes this one started (the web view's engine runs its pages in processes
// of its own), but for the stand-in service: their proportional share, so that the libraries
// they share are counted once.
double childProcessesMb(qint64 except)
{
    QHash<qint64, qint64> parentOf;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1)
            parentOf.insert(pid.toLongLong(), after[1].toLongLong());
    }
    double mb = 0;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        qint64 p = it.key();
        while (p > 1 && p != except && p != QCoreApplication::applicationPid())
            p = parentOf.value(p, 0);
        if (p != QCoreApplication::applicationPid() || it.key() == QCoreApplication::applicationPid())
            continue;
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(it.key()));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        static const QRegularExpression pss(QStringLiteral("^Pss:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
        const auto m = pss.match(QString::fromLatin1(rollup.readAll()));
        if (m.hasMatch())
            mb += m.captured(1).toDouble() / 1024.0;
    }
    return mb;
}

// Every module the home screen opens, with the id that closes it again.
const std::pair<const char *, const char *> MODULES[] = {
    {"MenuTakvimStart", "TakvimClose"},       {"MenuAjandaStart", "AjandaClose"},
    {"MenuRaporStart", "RaporClose"},         {"MenuGorevStart", "GorevClose"},
    {"MenuEtkilesimStart", "EtkilesimClose"}, {"MenuUyariStart", "UyariClose"},
    {"MenuGirisStart", "GirisClose"},         {"MenuIzinStart", "IzinClose"},
    {"MenuEnvanterStart", "EnvanterClose"},   {"MenuHarcamalarStart", "HarcamalarClose"},
    {"MenuReferanslarStart", nullptr},        {"MenuZimmetStart", "ZimmetClose"},
    {"MenuAnahtarUyeStart", "AnahtarUyeClose"}, {"MenuSandikStart", "SandikClose"},
    {"MenuBildirimStart", "BildirimClose"},   {"MenuBugunStart", "BugunClose"},
    {"AccountStart", "AccountClose"},
};

// Starts the high-water mark (VmHWM) afresh from the resident set now.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qapp(argc, argv);

    ServiceProcess service;
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "bench_memory: %s\n", qPrintable(error));
        return 1;
    }
    SettingsFile::setCurrent(service.settings());
    platform::Paths::setDataDir(service.dataDir());

    BenchTable table;
    const QString mb = QStringLiteral("MB");

    // Start-up: the login screen's first frame.
    AppHarness app(SCREEN);
    app.boot();
    if (!AppHarness::waitFor([&] { return app.shownScreens().contains(QStringLiteral("Login")); })) {
        std::fprintf(stderr, "bench_memory: no login screen\n");
        return 1;
    }
    // Frames go to the window's own buffer, as on a device: an image of the bench's would add a
    // screen's worth of pixels that the app does not hold.
    struct {
        platform::Stage &stage;
        void render() { stage.viewport()->repaint(); }
    } frames{app.stage()};
    frames.render();
    StageFrames::settle(300);
    table.add(QStringLiteral("peak memory after start-up"), statusMb("VmHWM"), mb);

    // Sign-in: the stored session is read and checked as at a launch, then every module once.
    AppHarness::storeSignIn(ServiceFixture::demo());
    app.shell()->loadSharedObject();
    if (!AppHarness::waitFor([&] { return app.shownScreens().contains(QStringLiteral("AnaSayfa")); }, 10000)) {
        std::fprintf(stderr, "bench_memory: the home screen did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    StageFrames::settle(300);
    frames.render();
    table.add(QStringLiteral("resident at the home screen after a stored sign-in"), statusMb("VmRSS"), mb,
              QStringLiteral("<= 100"));
    for (const auto &[open, close] : MODULES) {
        app.raise(QString::fromLatin1(open));
        StageFrames::settle(400);
        frames.render();
        if (close)
            app.raise(QString::fromLatin1(close));
        else
            app.raise(Menu_db::secim_menu ? QStringLiteral("SecimClose") : QStringLiteral("ReferanslarClose"));
        StageFrames::settle(100);
    }
    frames.render();
    table.add(QStringLiteral("peak memory after sign-in and every module once"), statusMb("VmHWM"), mb);
    const double pages = childProcessesMb(service.processId());
    table.add(QStringLiteral("  web view's own processes then (PSS)"), pages, mb);
    table.add(QStringLiteral("  the app's PSS with the web view's processes"), ownPssMb() + pages, mb);

    // A 20,000-row list over the home screen, shown, then dragged and thrown three times.
    qint64 now = platform::Clock::nowMs();
    platform::Clock::setSource([&now] { return now; });
    platform::FrameTicker::instance().setManual(true);
    auto *list = new ListLoader(100 * App::scale, 0, rowClass<ContactRow>(), 20000);
    app.stage().root()->addChild(list);
    list->initialize();
    frames.render();
    for (int gesture = 0; gesture < 3; ++gesture) {
        double y = 1700;
        app.stage().press({540, y});
        for (int i = 0; i < 60; ++i) {
            now += 8;
            y -= 24;
            app.stage().move({540, y});
            frames.render();
        }
        app.stage().release({540, y});
        while (platform::FrameTicker::instance().listenerCount() > 0) {
            now += 8;
            platform::FrameTicker::instance().advance();
            frames.render();
        }
    }
    table.add(QStringLiteral("peak memory after a 20000-row list"), statusMb("VmHWM"), mb);
    table.add(QStringLiteral("  resident now"), statusMb("VmRSS"), mb);

    // A 10 MB list answer without a length: the notifications inbox asks for its rows, the
    // stand-in sends 10 MB of them, the app reads, unscrambles and parses them and shows the
    // list. The peak is taken from a reset high-water mark, above what the process held before.
    platform::Clock::setSource({});
    platform::FrameTicker::instance().setManual(false);
    constexpr qint64 ANSWER = 10'000'000;
    if (!service.setFault(QStringLiteral("notification"), QStringLiteral("huge:%1").arg(ANSWER), &error)) {
        std::fprintf(stderr, "bench_memory: %s\n", qPrintable(error));
        return 1;
    }
    list->disposeTemporarily();
    StageFrames::settle(200);
    frames.render();
    const double resting = statusMb("VmRSS");
    resetPeak();
    Uyari_db::list_ar.clear();
    app.raise(QStringLiteral("MenuUyariStart"));
    if (!AppHarness::waitFor([] { return Uyari_db::list_ar.size() > 1000; }, 30000)) {
        std::fprintf(stderr, "bench_memory: the 10 MB list did not arrive\n");
        return 1;
    }
    frames.render();
    StageFrames::settle(200);
    const double above = statusMb("VmHWM") - resting;
    const double answerMb = double(ANSWER) / (1024.0 * 1024.0);
    table.add(QStringLiteral("peak above resting, a 10 MB list answer of %1 rows").arg(Uyari_db::list_ar.size()), above,
              mb, QStringLiteral("<= %1").arg(6 * answerMb, 0, 'f', 1));
    table.add(QStringLiteral("  as a multiple of the answer's size"), above / answerMb, QStringLiteral("x"),
              QStringLiteral("<= 6"));

    table.note(QStringLiteral("memory: peak (VmHWM) or current (VmRSS) resident set of the process running the app, "
                              "the stand-in service in another, frames drawn into the window's own buffer; modules "
                              "open for 400 ms each; the web view's page processes counted apart as their PSS, then "
                              "added to the app's own PSS; the 10 MB answer: high-water mark reset before it, less the "
                              "resident set then, in MB of 2^20 bytes"));
    table.print();
    return 0;
}
