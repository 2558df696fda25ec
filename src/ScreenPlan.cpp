#include "ScreenPlan.h"

#include "component/Screen.h"
#include "platform/Stage.h"

#include <QEvent>

ScreenPlan::ScreenPlan(platform::Node *shell) : m_shell(shell) {}

void ScreenPlan::makeSlot(void *slot)
{
    for (std::size_t i = 0; i < m_plan.size(); ++i) {
        if (m_plan[i].slot == slot) {
            make(i);
            return;
        }
    }
}

void ScreenPlan::make(std::size_t index)
{
    Planned &p = m_plan[index];
    if (p.made)
        return;
    Screen *screen = p.create();
    // Hidden before it is added: a screen shown for the moment of its adding costs the stage a
    // repaint of the frame it already shows.
    if (!p.shown)
        screen->setVisible(false);
    m_shell->addChild(screen);
    // Beneath the nearest screen above it that is made already.
    for (std::size_t i = index + 1; i < m_plan.size(); ++i) {
        if (m_plan[i].made) {
            screen->stackBefore(m_plan[i].made);
            break;
        }
    }
    p.made = screen;
    ++m_made;
    m_screens.clear();
    for (const Planned &q : m_plan) {
        if (q.made)
            m_screens.append(q.made);
    }
    if (p.shown)
        screen->initialize();
    else
        screen->disposeTemporarily();
    if (p.after)
        p.after();
    if (ready())
        m_makeTimer.stop();
}

void ScreenPlan::finish()
{
    for (std::size_t i = 0; i < m_plan.size(); ++i)
        make(i);
}

Screen *ScreenPlan::screen(const QString &name) const
{
    for (Screen *s : m_screens) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

void ScreenPlan::makeNext()
{
    for (const Planned &p : m_plan) {
        if (p.slot == m_first && !p.made) {
            makeSlot(m_first);
            return;
        }
    }
    // One screen a turn, so an answer or a tap that comes meanwhile is not kept waiting.
    for (std::size_t i = 0; i < m_plan.size(); ++i) {
        if (!m_plan[i].made) {
            make(i);
            return;
        }
    }
}

void ScreenPlan::makeRestAfterFirstFrame()
{
    m_makeTimer.setInterval(0);
    connect(&m_makeTimer, &QTimer::timeout, this, &ScreenPlan::makeNext);
    platform::Stage *stage = platform::Stage::instance();
    if (!stage) {
        m_makeTimer.start();
        return;
    }
    stage->viewport()->installEventFilter(this);
    // A stage that is never painted (hidden) still gets every screen.
    QTimer::singleShot(250, this, [this] {
        if (!m_firstFrameSeen && !ready())
            m_makeTimer.start();
    });
}

bool ScreenPlan::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_firstFrameSeen) {
        m_firstFrameSeen = true;
        watched->removeEventFilter(this);
        if (!ready())
            m_makeTimer.start();
    }
    return QObject::eventFilter(watched, event);
}
