// Cold start of the app as a process of its own at 1080 x 1920 offscreen: from just before the
// process is started to the first frame drawn with the login screen shown (the shell makes the
// rest of its screens after that frame), and with a stored sign-in to the first frame of the home screen
// after the start-up check against the stand-in service on loopback. The app reports the frame
// through STAFFAPP_FIRST_FRAME and ends. The peer is a bare Qt Widgets window (one label) started
// the same way in the same run, its launches taken in turn with the app's.

#include "support/AppHarness.h"
#include "support/BenchTable.h"
#include "support/ServiceFixture.h"
#include "support/ServiceProcess.h"
#include "platform/Paths.h"
#include "utils/AppSharedObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int RUNS = 15;

struct Launch {
    double coldMs = 0;     // process start to the frame
    double inProcessMs = 0; // the app's own count, from its loading to the frame
};

// One launch; false with the reason when the app did not report the frame. An empty config
// launches the peer window instead.
bool launch(const QString &screen, const QString &config, const QString &dataDir, Launch *out, QString *error)
{
    const bool peer = config.isEmpty();
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("STAFFAPP_FIRST_FRAME"), screen);
    if (::geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    app.setProcessEnvironment(env);
    app.setProgram(peer ? QStringLiteral(BARE_WINDOW_EXE) : QStringLiteral(STAFFAPP_EXE));
    if (!peer)
        app.setArguments({QStringLiteral("--size"), QStringLiteral("1080x1920"), QStringLiteral("--config"), config,
                          QStringLiteral("--data-dir"), dataDir});
    app.setStandardErrorFile(QProcess::nullDevice());
    const auto started = std::chrono::steady_clock::now();
    app.start();
    if (!app.waitForFinished(30000)) {
        *error = QStringLiteral("the app did not end: ") + app.errorString();
        app.kill();
        app.waitForFinished();
        return false;
    }
    const QString said = QString::fromUtf8(app.readAllStandardOutput());
    static const QRegularExpression line(QStringLiteral("first-frame (\\S+) ([\\d.]+) ms since load, steady clock (\\d+) ns"));
    const auto m = line.match(said);
    if (!m.hasMatch() || m.captured(1) != screen) {
        *error = QStringLiteral("no first frame of %1 (exit %2): %3").arg(screen).arg(app.exitCode()).arg(said.trimmed());
        return false;
    }
    const auto frame = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(m.captured(3).toLongLong()));
    out->coldMs = std::chrono::duration<double, std::milli>(frame - started).count();
    out->inProcessMs = m.captured(2).toDouble();
    return true;
}

// Launches RUNS times after one unmeasured launch (which brings the libraries into the cache),
// each followed by a launch of the peer window, so that both see the same load of the machine.
bool series(const QString &screen, const QString &config, const std::function<QString()> &freshDataDir,
            std::vector<double> *cold, std::vector<double> *inProcess, std::vector<double> *peer, QString *error)
{
    for (int i = 0; i <= RUNS; ++i) {
        Launch l;
        Launch p;
        if (!launch(screen, config, freshDataDir(), &l, error) ||
            !launch(QStringLiteral("Window"), QString(), QString(), &p, error))
            return false;
        if (i == 0)
            continue;
        cold->push_back(l.coldMs);
        inProcess->push_back(l.inProcessMs);
        peer->push_back(p.coldMs);
    }
    return true;
}

void report(BenchTable &table, const QString &what, const QString &target, const std::vector<double> &cold,
            const std::vector<double> &inProcess, const std::vector<double> &peer)
{
    table.add(QStringLiteral("cold start to %1 (median of %2)").arg(what).arg(cold.size()), BenchTable::median(cold),
              QStringLiteral("ms"), target, BenchTable::ratio(BenchTable::median(cold), BenchTable::median(peer)));
    table.add(QStringLiteral("  fastest"), BenchTable::minimum(cold), QStringLiteral("ms"));
    table.add(QStringLiteral("  slowest"), BenchTable::percentile(cold, 1.0), QStringLiteral("ms"));
    table.add(QStringLiteral("  of it in the app after loading (median)"), BenchTable::median(inProcess), QStringLiteral("ms"));
    table.add(QStringLiteral("  bare Qt Widgets window, same launches (median)"), BenchTable::median(peer),
              QStringLiteral("ms"), QStringLiteral("-"), QStringLiteral("1.00"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ServiceProcess service;
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir stores;
    int made = 0;
    auto emptyStore = [&] {
        const QString dir = QDir(stores.path()).filePath(QString::number(++made));
        QDir().mkpath(dir);
        return dir;
    };
    auto signedInStore = [&] {
        const QString dir = emptyStore();
        platform::Paths::setDataDir(dir);
        AppHarness::storeSignIn(ServiceFixture::demo());
        AppSharedObject::reset();
        return dir;
    };

    BenchTable table;
    std::vector<double> cold, inProcess, peer;
    if (!series(QStringLiteral("Login"), service.configPath(), emptyStore, &cold, &inProcess, &peer, &error)) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(error));
        return 1;
    }
    report(table, QStringLiteral("login frame"), QStringLiteral("<= 1.5x"), cold, inProcess, peer);

    cold.clear();
    inProcess.clear();
    peer.clear();
    if (!series(QStringLiteral("AnaSayfa"), service.configPath(), signedInStore, &cold, &inProcess, &peer, &error)) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(error));
        return 1;
    }
    report(table, QStringLiteral("home frame, stored sign-in"), QStringLiteral("<= 2.5x"), cold, inProcess, peer);

    table.note(QStringLiteral("cold start: a new process each run, from just before it is started to its first frame "
                              "(libraries in the file cache: one unmeasured launch first); ratio = ours / the bare "
                              "Qt Widgets window launched after each of ours"));
    table.print();
    return 0;
}
