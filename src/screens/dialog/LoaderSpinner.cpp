/*
 * Derives the spinner's position from the clock instead of counting frames, so a slow display
 * skips steps but does not slow the turn. While it runs, a frame callback updates m_step and asks
 * for a repaint only when the step changes; paint then works out each spoke's brightness from
 * m_step.
 */
#include "LoaderSpinner.h"

#include "platform/Clock.h"
#include "platform/FrameTicker.h"

#include <QPainter>
#include <QPointer>

namespace {
constexpr int kSpokes = 12;
constexpr int kStepMs = 80;
} // namespace

LoaderSpinner::LoaderSpinner(const QString &name) : platform::Node(name)
{
    ownGeometryChanged();
}

LoaderSpinner::~LoaderSpinner()
{
    stop();
}

void LoaderSpinner::start()
{
    // A second start must not register again: m_tick holds one id, so the first callback could no
    // longer be removed.
    if (m_tick)
        return;
    QPointer<LoaderSpinner> self(this);
    m_tick = platform::FrameTicker::instance().add([self] {
        if (!self)
            return;
        // At 1000 ms this gives 1000 / 80 = 12, and 12 % 12 = step 0; a full turn takes 960 ms.
        const int step = int((platform::Clock::nowMs() / kStepMs) % kSpokes);
        if (step != self->m_step) {
            self->m_step = step;
            self->drawingChanged();
        }
    });
}

void LoaderSpinner::stop()
{
    if (m_tick)
        platform::FrameTicker::instance().remove(m_tick);
    m_tick = 0;
}

QRectF LoaderSpinner::ownRect() const
{
    return QRectF(0, 0, SIZE, SIZE);
}

void LoaderSpinner::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    platform::Node::paint(painter, option, widget);
    if (hiddenByCover())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(SIZE / 2, SIZE / 2);
    QPen pen(Qt::white);
    pen.setWidthF(SIZE * 0.09);
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        // The spoke of the current step is brightest; the ones behind it fade.
        const int age = (m_step - i + kSpokes) % kSpokes;
        // With m_step 2, spoke 11 has age (2 - 11 + 12) % 12 = 3 and an alpha of about 0.8; spoke
        // 3 has age 11 and the lowest alpha, 0.25.
        QColor c(Qt::white);
        c.setAlphaF(float(1.0 - 0.75 * age / (kSpokes - 1)));
        pen.setColor(c);
        painter->setPen(pen);
        painter->save();
        painter->rotate(i * 360.0 / kSpokes);
        painter->drawLine(QPointF(0, -SIZE * 0.22), QPointF(0, -SIZE * 0.42));
        painter->restore();
    }
    painter->restore();
}
