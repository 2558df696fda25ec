#include "BusyDialog.h"

#include "Stage.h"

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
    if (!dialog || dialog->parentWidget() != stage->viewport())
        dialog = new BusyDialog(stage->viewport());
    return dialog;
}

BusyDialog::BusyDialog(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void BusyDialog::showDialog()
{
    const QSize area = parentWidget()->size();
    const int side = std::max(48, std::min(area.width(), area.height()) / 5);
    setGeometry((area.width() - side) / 2, (area.height() - side) / 2, side, side);
    show();
    raise();
    m_timer->start();
}

void BusyDialog::dismiss()
{
    m_timer->stop();
    hide();
}

void BusyDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250, 235));
    p.drawRoundedRect(rect(), width() / 8.0, width() / 8.0);
    const double r = width() * 0.28;
    const QPointF c = rect().center();
    for (int i = 0; i < 12; ++i) {
        const double a = (m_angle + i * 30) * M_PI / 180.0;
        p.setBrush(QColor(90, 90, 90, 40 + i * 18));
        p.drawEllipse(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)), width() * 0.04, width() * 0.04);
    }
}

} // namespace platform
