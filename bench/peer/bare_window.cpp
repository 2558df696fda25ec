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
        if (!m_reported && event->type() == QEvent::Paint) {
            m_reported = true;
            // As in the app: the frame is handed over once this paint event returns.
            QMetaObject::invokeMethod(this, &FirstFrame::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        const auto now = SteadyClock::now();
        const double sinceLoad = std::chrono::duration<double, std::milli>(now - s_loaded).count();
        const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
        std::printf("first-frame Window %.3f ms since load, steady clock %lld ns\n", sinceLoad, ns);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
    bool m_reported = false;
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
