/*
 * Shows a light box with twelve dots over the whole stage and swallows the mouse, wheel and touch
 * events that land on it. showDialog() starts a timer that turns the dots and repaints the box,
 * and dismiss() stops it, so nothing ticks after that. instance() gives the widget, a child of the
 * stage's viewport.
 */
#include "BusyDialog.h"

#include "Stage.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace platform {

BusyDialog *BusyDialog::instance()
{
    static QPointer<BusyDialog> dialog;
    Stage *stage = Stage::instance();
    if (!stage)
        return nullptr;
    // The pointer clears itself when the viewport takes the dialog down with it, and a stage with
    // another viewport gets a new dialog.
    if (!dialog || dialog->parentWidget() != stage->viewport())
        dialog = new BusyDialog(stage->viewport());
    return dialog;
}

BusyDialog::BusyDialog(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    hide();
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Twelve steps of 50 ms make a full turn in 600 ms.
        m_angle = (m_angle + 30) % 360;
        // Only the box turns; the clear rest of the stage is left alone.
        update(boxRect().toAlignedRect());
    });
}

void BusyDialog::showDialog()
{
    // The whole stage: the box is drawn in its middle, the rest stays clear but takes the taps.
    setGeometry(parentWidget()->rect());
    show();
    raise();
    m_timer->start();
}

void BusyDialog::dismiss()
{
    m_timer->stop();
    hide();
}

bool BusyDialog::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Taken here, so the stage beneath never hears of it.
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

QRectF BusyDialog::boxRect() const
{
    // A fifth of the shorter side, at least 48 pixels: 640 by 1136 gives 128, 200 by 300 gives 48
    // instead of 40.
    const int side = std::max(48, std::min(width(), height()) / 5);
    return {double((width() - side) / 2), double((height() - side) / 2), double(side), double(side)};
}

void BusyDialog::paintEvent(QPaintEvent *)
{
    const QRectF box = boxRect();
    const double side = box.width();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250, 235));
    p.drawRoundedRect(box, side / 8.0, side / 8.0);
    const double r = side * 0.28;
    const QPointF c = box.center();
    for (int i = 0; i < 12; ++i) {
        const double a = (m_angle + i * 30) * M_PI / 180.0;
        // The alpha climbs from 40 for the first dot to 238 for the last, which leads the turn
        // with a fading tail behind it.
        p.setBrush(QColor(90, 90, 90, 40 + i * 18));
        p.drawEllipse(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)), side * 0.04, side * 0.04);
    }
}

} // namespace platform
