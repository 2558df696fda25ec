// A drive through the app at 1080 x 1920 offscreen, as a staff member goes: the app started as a
// launch starts it (screens made after the first frame) with a stored sign-in, against the
// stand-in service in a process of its own. Every change is a real press and release (or key)
// through Qt's event dispatch on the window; timed are the handling with the paint and flush of
// the first frame after it, then every later frame (answers landing, pictures made, animations)
// until the screen settles, and every return to home. Each change is made several times in one
// run: the first time in a process that has not shown the screen yet, the rest warm.
//
// A frame's time is the main thread's busy time that led to it: the events handled since the
// frame before (not counting waits between them longer than a frame) and the paint and flush
// itself. The frames of a list being dragged and thrown are in bench_lists.

#include "support/AppHarness.h"
#include "support/BenchTable.h"
#include "support/ServiceProcess.h"
#include "component/Screen.h"
#include "platform/BusyDialog.h"
#include "platform/Module.h"
#include "platform/Paths.h"
#include "platform/Stage.h"
#include "settings/App.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr QSize SCREEN(1080, 1920);
constexpr int REPEATS = 5;
// Waits between events longer than this are idle, not part of the next frame.
constexpr qint64 IDLE_GAP_NS = 16'000'000;
// A screen has settled when no frame came for this long and nothing is loading.
constexpr int QUIET_MS = 400;
constexpr int SETTLE_CAP_MS = 6000;

const QString TARGET = QStringLiteral("<= 4");

// Times every event the app handles at the top of the event loop, and marks those in which the
// stage painted: those end a frame.
class TimingApp : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth == 0)
            m_start = m_clock.nsecsElapsed();
        if (m_viewport && receiver == m_viewport && event->type() == QEvent::Paint)
            m_painted = true;
        ++m_depth;
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        if (m_depth == 0) {
            const qint64 end = m_clock.nsecsElapsed();
            if (m_start - m_lastEnd > IDLE_GAP_NS)
                m_busy = 0;
            m_busy += end - m_start;
            m_lastEnd = end;
            if (m_painted) {
                m_painted = false;
                m_frames.push_back(double(m_busy) / 1e6);
                m_busy = 0;
            }
        }
        return done;
    }

    void watch(QObject *viewport)
    {
        m_viewport = viewport;
        m_clock.start();
    }
    // Starts a change: what came before it belongs to no frame of it.
    void beginChange()
    {
        m_busy = 0;
        m_lastEnd = m_clock.nsecsElapsed();
        m_frames.clear();
    }
    [[nodiscard]] const std::vector<double> &frames() const { return m_frames; }
    [[nodiscard]] qint64 nowNs() const { return m_clock.nsecsElapsed(); }

private:
    QObject *m_viewport = nullptr;
    QElapsedTimer m_clock;
    int m_depth = 0;
    qint64 m_start = 0;
    qint64 m_lastEnd = 0;
    qint64 m_busy = 0;
    bool m_painted = false;
    std::vector<double> m_frames;
};

TimingApp *timing()
{
    return static_cast<TimingApp *>(qApp);
}

struct Figures {
    std::vector<double> fresh;  // the first time in the run
    std::vector<double> warm;
    std::vector<double> later;  // every frame after the first, all times
    int missing = 0;            // times the change showed no frame
};

class Drive {
public:
    explicit Drive(AppHarness &app) : m_app(app) {}

    [[nodiscard]] platform::Stage &stage() const { return m_app.stage(); }
    [[nodiscard]] QWindow *window() const { return stage().windowHandle(); }
    [[nodiscard]] bool shown(const QString &name) const { return m_app.shownScreens().contains(name); }
    [[nodiscard]] bool onlyHome() const { return m_app.shownScreens() == QStringList{QStringLiteral("AnaSayfa")}; }

    // The node's middle in window coordinates, or nothing when it is not shown.
    [[nodiscard]] std::optional<QPoint> spot(platform::Node *node) const
    {
        if (!node)
            return std::nullopt;
        QRectF r = node->contentRect();
        if (r.isNull())
            r = node->boundingRect();
        return node->mapRectToScene(r).center().toPoint();
    }

    // Runs the event loop until the stage has painted nothing for a while and no request is
    // shown as loading; the frames stay in the timing app.
    static void settle()
    {
        QElapsedTimer t;
        t.start();
        size_t seen = 0;
        qint64 quietFrom = t.elapsed();
        while (t.elapsed() < SETTLE_CAP_MS) {
            QTest::qWait(5);
            if (timing()->frames().size() != seen) {
                seen = timing()->frames().size();
                quietFrom = t.elapsed();
            }
            const bool busy = platform::BusyDialog::instance() && platform::BusyDialog::instance()->isShowing();
            if (!busy && t.elapsed() - quietFrom >= QUIET_MS)
                return;
        }
    }

    // One change: the action (a press and release, a key), its first frame, and the frames
    // until it settles, added to the change's figures and to the screen's.
    void change(const QString &what, const std::function<void()> &act)
    {
        // A tap right after the last one would make a double click.
        QTest::qWait(10);
        timing()->beginChange();
        act();
        // The frame the change causes: the loop runs until the stage paints once.
        QElapsedTimer t;
        t.start();
        while (timing()->frames().empty() && t.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        settle();
        Figures &f = m_figures[what];
        if (m_order.end() == std::find(m_order.begin(), m_order.end(), what))
            m_order.push_back(what);
        const std::vector<double> &frames = timing()->frames();
        if (frames.empty()) {
            ++f.missing;
            return;
        }
        (f.fresh.empty() ? f.fresh : f.warm).push_back(frames.front());
        f.later.insert(f.later.end(), frames.begin() + 1, frames.end());
    }

    void tapAt(QPoint at)
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
    }

    // Taps the first shown node of the name; false when none is shown.
    bool tap(const QString &what, const QString &name)
    {
        const auto at = spot(stage().findVisible(name));
        if (!at)
            return false;
        change(what, [this, p = *at] { tapAt(p); });
        return true;
    }

    void key(const QString &what, int qtKey)
    {
        change(what, [this, qtKey] { QTest::keyClick(window(), Qt::Key(qtKey)); });
    }

    // Back to the home screen: an open alert or picker closed by the back key, then the
    // screen's back button where it shows one, else the back key.
    bool home()
    {
        for (int i = 0; i < 6 && !onlyHome(); ++i) {
            const QStringList up = m_app.shownScreens();
            const bool overlay = up.contains(QStringLiteral("AlertDialog")) || up.contains(QStringLiteral("PickerList"));
            const QString what = overlay ? QStringLiteral("closing an overlay by the back key") : QStringLiteral("return to home");
            if (overlay || !tap(what, QStringLiteral("back_btn")))
                key(what, Qt::Key_Back);
        }
        return onlyHome();
    }

    void report(BenchTable &table) const
    {
        const QString ms = QStringLiteral("ms");
        for (const QString &what : m_order) {
            const Figures &f = m_figures.at(what);
            if (f.fresh.empty()) {
                table.add(QStringLiteral("first frame after %1: no frame").arg(what), BenchTable::PENDING, ms, TARGET);
                continue;
            }
            table.add(QStringLiteral("first frame after %1 (fresh)").arg(what), f.fresh.front(), ms, TARGET);
            if (!f.warm.empty())
                table.add(QStringLiteral("first frame after %1 (warm, max of %2)").arg(what).arg(f.warm.size()),
                          BenchTable::percentile(f.warm, 1.0), ms, TARGET);
            const int times = int(f.fresh.size() + f.warm.size());
            table.add(QStringLiteral("worst frame while %1 settles (%2 times, %3 frames)")
                          .arg(what)
                          .arg(times)
                          .arg(f.later.size()),
                      f.later.empty() ? 0.0 : BenchTable::percentile(f.later, 1.0), ms, TARGET);
        }
    }

private:
    AppHarness &m_app;
    std::map<QString, Figures> m_figures;
    std::vector<QString> m_order;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TimingApp qapp(argc, argv);

    ServiceProcess service;
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "bench_frames: the stand-in service did not start: %s\n", qPrintable(error));
        return 1;
    }
    platform::Paths::setDataDir(service.dataDir());
    SettingsFile::setCurrent(service.settings());
    App::configure(service.settings());
    AppHarness::resetStores();
    AppHarness::storeSignIn(ServiceFixture::demo());
    // As the app does: the modules' libraries load on a worker once home has stood still.
    platform::Module::setPreloadAllowed(true);

    AppHarness app(SCREEN);
    // As a launch: the rest of the screens are made after the first frame.
    app.bootFirstFrame();
    app.stage().activateWindow();
    app.stage().setFocus();
    timing()->watch(app.stage().viewport());
    Drive drive(app);
    if (!AppHarness::waitFor([&] { return drive.shown(QStringLiteral("AnaSayfa")); }, 15000)) {
        std::fprintf(stderr, "bench_frames: the home screen did not come (%s)\n", qPrintable(app.shownScreens().join(u',')));
        return 1;
    }
    Drive::settle();
    // Long enough for the home screen's idle loading of the modules' libraries.
    QTest::qWait(4000);

    // The home tiles, each opened and left again, then the other ways out of the home screen.
    QStringList tiles;
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("menu") + QString::number(i);
        if (app.stage().findVisible(name))
            tiles.append(name);
    }
    QStringList missed;
    for (int round = 0; round < REPEATS; ++round) {
        for (const QString &tile : tiles) {
            drive.tap(QStringLiteral("the tile %1").arg(tile), tile);
            const QString screen = app.shownScreens().join(u'+');
            if (round == 0 && !screen.isEmpty())
                std::fprintf(stderr, "bench_frames: %s opens %s\n", qPrintable(tile), qPrintable(screen));
            if (!drive.home()) {
                missed.append(tile);
                app.raise(QStringLiteral("AccountClose"));
                AppHarness::waitFor([&] { return drive.onlyHome(); }, 3000);
            }
        }
        drive.tap(QStringLiteral("the photo (account)"), QStringLiteral("profil_btn"));
        drive.home();
        drive.tap(QStringLiteral("the agenda tab"), QStringLiteral("ajanda_btn"));
        drive.home();
        drive.tap(QStringLiteral("the notifications tab"), QStringLiteral("bildirim_btn"));
        drive.home();

        // The exit question over home, asked by the back key and closed by it.
        drive.key(QStringLiteral("the exit question (back key on home)"), Qt::Key_Back);
        drive.key(QStringLiteral("closing the exit question"), Qt::Key_Back);

        // The visit calendar: list to grid and back.
        app.raise(QStringLiteral("MenuTakvimStart"));
        Drive::settle();
        if (drive.shown(QStringLiteral("Takvim"))) {
            drive.tap(QStringLiteral("visit calendar, list to grid"), QStringLiteral("listMenu_btn"));
            drive.tap(QStringLiteral("visit calendar, grid to list"), QStringLiteral("listMenu_btn"));
        }
        drive.home();

        // The reports and a period's list.
        app.raise(QStringLiteral("MenuRaporStart"));
        Drive::settle();
        if (drive.shown(QStringLiteral("Rapor")))
            drive.tap(QStringLiteral("a period of the reports"), QStringLiteral("1_rapor_mc"));
        drive.home();
    }
    if (!missed.isEmpty())
        std::fprintf(stderr, "bench_frames: no way home from %s\n", qPrintable(missed.join(u',')));

    BenchTable table;
    drive.report(table);
    table.note(QStringLiteral("frames: a drive of real presses and releases (and the back key) through Qt's event "
                              "dispatch on the offscreen window, %1 times over in one process, the stand-in in a "
                              "process of its own; a frame is the main thread's busy time since the frame before (waits "
                              "over 16 ms left out) with the paint and flush; a screen settles when nothing is painted "
                              "for %2 ms and nothing loads")
                   .arg(REPEATS)
                   .arg(QUIET_MS));
    table.print();
    return 0;
}
