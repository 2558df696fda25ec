/*
 * Collects callbacks in one shared waiter and runs them together in a later turn of the event
 * loop. add() watches the stage's viewport, and its next paint event queues the run; a 100 ms
 * timer does so when no paint comes, and a missing or hidden stage queues it at once. Since run()
 * is posted in each case, a callback does not run inside afterNextFrame() itself.
 */
#include "AfterFrame.h"

#include "Stage.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace platform {

namespace {

class FrameWaiter : public QObject {
public:
    void add(QObject *context, std::function<void()> fn)
    {
        m_waiting.push_back({QPointer<QObject>(context), std::move(fn)});
        Stage *stage = Stage::instance();
        if (stage && stage->isVisible()) {
            if (m_watched != stage->viewport()) {
                if (m_watched)
                    m_watched->removeEventFilter(this);
                m_watched = stage->viewport();
                m_watched->installEventFilter(this);
            }
            // A frame that paints nothing new never comes: not more than a few frames' wait.
            if (!m_fallback.isActive())
                m_fallback.start(100);
        } else {
            queueRun();
        }
    }

    FrameWaiter()
    {
        // Started by the first waiter and not restarted by later ones: a callback added 80 ms
        // after it waits at most 20 ms more for the timer.
        m_fallback.setSingleShot(true);
        connect(&m_fallback, &QTimer::timeout, this, [this] { queueRun(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_waiting.empty())
            queueRun();
        return QObject::eventFilter(watched, event);
    }

private:
    void queueRun()
    {
        if (m_queued)
            return;
        m_queued = true;
        // The paint being delivered ends, and its flush, before this runs.
        QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
    }

    void run()
    {
        m_queued = false;
        m_fallback.stop();
        // Taken out first, so a callback that calls afterNextFrame() again adds to an empty list
        // for the next frame instead of changing the one being walked.
        std::vector<Waiting> now;
        now.swap(m_waiting);
        for (Waiting &w : now) {
            if (w.context)
                w.fn();
        }
    }

    struct Waiting {
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    std::vector<Waiting> m_waiting;
    QPointer<QObject> m_watched;
    QTimer m_fallback;
    bool m_queued = false;
};

FrameWaiter &waiter()
{
    static FrameWaiter *w = new FrameWaiter;
    return *w;
}

} // namespace

void afterNextFrame(QObject *context, std::function<void()> fn)
{
    waiter().add(context, std::move(fn));
}

} // namespace platform
