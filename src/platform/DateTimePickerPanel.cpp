#include "DateTimePickerPanel.h"

#include "Clock.h"
#include "Fonts.h"
#include "Stage.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace platform {

namespace {

QPushButton *button(const QString &label, const QString &name, const QString &style, double s, QWidget *parent)
{
    auto *b = new QPushButton(label, parent);
    b->setObjectName(name);
    b->setFixedHeight(int(80 * s));
    b->setFont(Fonts::font(Fonts::SEMIBOLD, 26 * s));
    b->setStyleSheet(style);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

DateTimePickerPanel::DateTimePickerPanel(QWidget *stage, const PickerRequest &request)
    : QWidget(stage), m_request(request)
{
    setGeometry(stage->rect());
    setAttribute(Qt::WA_NoMousePropagation);
    setObjectName(QStringLiteral("dateTimePicker"));
    const double s = std::min(stage->width() / 640.0, stage->height() / 1136.0);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs());

    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("card"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#card { background: white; border-radius: %1px; }").arg(int(12 * s)));
    auto *layout = new QVBoxLayout(card);
    const int margin = int(30 * s);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(int(24 * s));

    m_title = new QLabel(request.title, card);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(Fonts::font(Fonts::SEMIBOLD, 28 * s));
    m_title->setStyleSheet(QStringLiteral("color: #303131;"));
    m_title->setVisible(!request.title.isEmpty());
    layout->addWidget(m_title);

    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    if (request.mode == PickerRequest::Mode::Date) {
        m_calendar = new QCalendarWidget(card);
        m_calendar->setLocale(turkish);
        m_calendar->setFirstDayOfWeek(Qt::Monday);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        m_calendar->setGridVisible(false);
        m_calendar->setFont(Fonts::font(Fonts::REGULAR, 24 * s));
        m_calendar->setMinimumHeight(int(420 * s));
        // Days before the earliest are greyed and cannot be selected, by keys or by taps.
        if (request.earliest.isValid())
            m_calendar->setMinimumDate(request.earliest);
        m_calendar->setSelectedDate(request.date.isValid() ? request.date : now.date());
        layout->addWidget(m_calendar);
    } else {
        m_time = new QTimeEdit(card);
        m_time->setLocale(turkish);
        m_time->setDisplayFormat(QStringLiteral("HH:mm"));
        m_time->setAlignment(Qt::AlignCenter);
        m_time->setFont(Fonts::font(Fonts::REGULAR, 48 * s));
        m_time->setMinimumHeight(int(100 * s));
        const QTime shown = request.time.isValid() ? request.time : now.time();
        m_time->setTime(QTime(shown.hour(), shown.minute()));
        layout->addWidget(m_time);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(int(20 * s));
    if (!request.cancelLabel.isEmpty()) {
        m_cancel = button(request.cancelLabel, QStringLiteral("cancel"),
                          QStringLiteral("background: #E6E6E6; color: #303131; border: none;"), s, card);
        buttons->addWidget(m_cancel);
        connect(m_cancel, &QPushButton::clicked, this, &DateTimePickerPanel::cancelled);
    }
    m_accept = button(request.acceptLabel, QStringLiteral("accept"),
                      QStringLiteral("background: #007DB7; color: white; border: none;"), s, card);
    buttons->addWidget(m_accept);
    connect(m_accept, &QPushButton::clicked, this, &DateTimePickerPanel::accept);
    layout->addLayout(buttons);

    const int cardWidth = int(width() * 0.86);
    card->setFixedWidth(cardWidth);
    card->adjustSize();
    card->move((width() - cardWidth) / 2, std::max(0, (height() - card->height()) / 2));

    // Keys typed in the calendar or the field reach those first; the back key must not stop there.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    if (m_calendar)
        m_calendar->setFocus();
    else
        m_time->setFocus();
}

void DateTimePickerPanel::accept()
{
    if (m_calendar) {
        const QDate date = m_calendar->selectedDate();
        if (!date.isValid() || (m_request.earliest.isValid() && date < m_request.earliest))
            return;
        emit dateAccepted(date);
    } else {
        const QTime time = m_time->time();
        emit timeAccepted(QTime(time.hour(), time.minute()));
    }
}

void DateTimePickerPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 110));
}

bool DateTimePickerPanel::passBackKey(int key)
{
    if (key != Qt::Key_Back && key != Qt::Key_Escape)
        return false;
    if (Stage *stage = Stage::instance())
        stage->key(key);
    return true;
}

void DateTimePickerPanel::keyPressEvent(QKeyEvent *event)
{
    if (!passBackKey(event->key()))
        QWidget::keyPressEvent(event);
}

bool DateTimePickerPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && passBackKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
