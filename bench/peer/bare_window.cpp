// The peer of the cold-start benchmark: a minimal Qt Widgets program (one window, one label),
// reporting its first frame as the app does under STAFFAPP_FIRST_FRAME, then ending.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point s_loaded = SteadyClock::now();

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_painting || m_reported || event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        m_reported = true;
        // As in the app: the frame is timed as its paint ends.
        m_painting = true;
        QCoreApplication::sendEvent(watched, event);
        m_painting = false;
        m_drawn = SteadyClock::now();
        QMetaObject::invokeMethod(this, &FirstFrame::report, Qt::QueuedConnection);
        return true;
    }

private:
    void report()
    {
        const double sinceLoad = std::chrono::duration<double, std::milli>(m_drawn - s_loaded).count();
        const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(m_drawn.time_since_epoch()).count();
        std::printf("first-frame Window %.3f ms since load, steady clock %lld ns\n", sinceLoad, ns);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
    bool m_reported = false;
    bool m_painting = false;
    SteadyClock::time_point m_drawn;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Merhaba"));
    window.resize(1080, 1920);
    FirstFrame probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
