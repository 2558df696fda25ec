/*
 * Builds a white card over a dimmed stage, holding either a calendar or a time field by the
 * request's mode, and reports the outcome by signals. The constructor sets m_calendar or m_time,
 * and the other methods tell the mode by which one is there. Sizes are worked out once, from the
 * stage's size at construction. accept() emits the day or the time, the cancel button emits
 * cancelled(), and back keys go to the stage; the panel does not hide or delete itself, so that is
 * left to whoever receives the signals.
 */
#include "DateTimePickerPanel.h"

#include "Clock.h"
#include "Fonts.h"
#include "Stage.h"
#include "SymbolLibrary.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <cmath>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

namespace {

// Sizes are drawn up for a stage of 640 by 1136 and multiplied by s; the height is rounded up, so
// s = 0.5 gives 44 pixels.
QPushButton *button(const QString &label, const QString &name, const QString &style, double s, QWidget *parent)
{
    auto *b = new QPushButton(label, parent);
    b->setObjectName(name);
    b->setFixedHeight(int(std::ceil(88 * s)));
    b->setFont(Fonts::font(Fonts::SEMIBOLD, 26 * s));
    b->setStyleSheet(style);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

constexpr QRgb kInk = 0x303131;

// A library symbol's glyph as an icon, in the ink colour and, where the control is unavailable,
// in the grey of unavailable days.
QIcon symbolIcon(const QString &symbol, int side)
{
    // An unknown symbol or one without frames gives a null icon, which leaves the button blank but
    // working.
    const SymbolDef *def = SymbolLibrary::find(symbol);
    if (!def || def->frames.isEmpty())
        return {};
    const char32_t cp = SymbolLibrary::codepoint(def->frames.first().glyph);
    QIcon icon;
    // Qt would derive a greyed pixmap by itself for a disabled button; a second pixmap fixes that
    // colour.
    for (const auto &[mode, colour] : {std::pair{QIcon::Normal, kInk},
                                       std::pair{QIcon::Disabled, DateTimePickerPanel::UNAVAILABLE}}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(QColor::fromRgb(colour));
        p.setFont(Fonts::font(Fonts::ICONS, side));
        p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QString::fromUcs4(&cp, 1));
        // Ended before the icon takes the pixmap, so no painter is still active on it when it is
        // shared.
        p.end();
        icon.addPixmap(pm, mode);
    }
    return icon;
}

QToolButton *makeStep(const QString &symbol, const QString &name, int side, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    // The glyph takes half the side and the rest is room for the finger: a side of 88 gives a 44
    // pixel icon.
    b->setIcon(symbolIcon(symbol, side / 2));
    b->setIconSize(QSize(side / 2, side / 2));
    b->setMinimumSize(side, side);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Holding the button repeats clicked(), and each one runs step() again.
    b->setAutoRepeat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return b;
}

} // namespace

DateTimePickerPanel::DateTimePickerPanel(QWidget *stage, const PickerRequest &request)
    : QWidget(stage), m_request(request)
{
    setGeometry(stage->rect());
    // Taps beside the card stop at the panel instead of passing to the stage beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    setObjectName(QStringLiteral("dateTimePicker"));
    // The smaller ratio wins, so neither direction is scaled beyond its share: 750 by 1334 gives
    // 1.171875 from the width, not 1.1743 from the height.
    const double s = std::min(stage->width() / 640.0, stage->height() / 1136.0);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs());
    // At least 1, so a stage without a size still gives a usable side; a scale of 1.171875 gives
    // 103.125, rounded up to 104.
    m_tapSide = std::max(1, int(std::ceil(88 * s)));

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
    // A hidden label takes no room in the layout, so an empty title leaves no gap.
    m_title->setVisible(!request.title.isEmpty());
    layout->addWidget(m_title);

    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    if (request.mode == PickerRequest::Mode::Date) {
        m_calendar = new QCalendarWidget(card);
        m_calendar->setLocale(turkish);
        m_calendar->setFirstDayOfWeek(Qt::Monday);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        m_calendar->setGridVisible(false);
        m_calendar->setFont(Fonts::font(Fonts::REGULAR, 26 * s));
        // The month bar and seven rows of days, each a tap target high.
        m_calendar->setMinimumHeight(8 * m_tapSide);
        // Days before the earliest cannot be selected, by keys or by taps.
        if (request.earliest.isValid())
            m_calendar->setMinimumDate(request.earliest);
        // Without a valid day in the request the calendar opens on today, as Clock tells it, in
        // local time.
        m_calendar->setSelectedDate(request.date.isValid() ? request.date : now.date());
        styleCalendar(s);
        layout->addWidget(m_calendar);
    } else {
        // timeField() creates m_time, so it has to come before the time is set.
        layout->addWidget(timeField(card, s));
        const QTime shown = request.time.isValid() ? request.time : now.time();
        // Seconds are dropped to match the HH:mm field: 14:37:52 is held as 14:37:00.
        m_time->setTime(QTime(shown.hour(), shown.minute()));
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

    const int cardWidth = int(width() * 0.94);
    // The width is fixed before adjustSize(), since the height of the wrapped title depends on it.
    // On a 640 wide stage the card is 601 wide and starts at 19.
    card->setFixedWidth(cardWidth);
    card->adjustSize();
    // A card taller than the stage starts at the top edge, so its title stays in view.
    card->move((width() - cardWidth) / 2, std::max(0, (height() - card->height()) / 2));

    // Keys typed in the calendar or the field reach those first; the back key must not stop there.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // Keys go to the calendar or the field from the start, without a tap first.
    if (m_calendar)
        m_calendar->setFocus();
    else
        m_time->setFocus();
}

void DateTimePickerPanel::styleCalendar(double s)
{
    // The month bar: white, the app's chevrons in tap-sized buttons, the month and the year as
    // plain text (the month still opens its list, without the menu's arrow).
    if (QWidget *bar = m_calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"))) {
        // These object names belong to the inside of Qt's calendar and are not a documented
        // interface, so each child is looked up and skipped when absent; that part then keeps Qt's
        // own look.
        bar->setStyleSheet(QStringLiteral(
                               "#qt_calendar_navigationbar { background: white; }"
                               "QToolButton { border: none; background: transparent; color: #303131; padding: 0 %1px; }"
                               "QToolButton::menu-indicator { image: none; width: 0px; }"
                               "QSpinBox { color: #303131; }")
                               .arg(int(8 * s)));
        bar->setMinimumHeight(m_tapSide);
    }
    const QFont heading = Fonts::font(Fonts::SEMIBOLD, 28 * s);
    for (const auto &[name, symbol] : {std::pair{"qt_calendar_prevmonth", "BackIcon"},
                                       std::pair{"qt_calendar_nextmonth", "ForwardIcon"}}) {
        auto *b = m_calendar->findChild<QToolButton *>(QLatin1String(name));
        if (!b)
            continue;
        const int icon = int(std::ceil(44 * s));
        b->setIcon(symbolIcon(QLatin1String(symbol), icon));
        b->setIconSize(QSize(icon, icon));
        b->setFixedSize(m_tapSide, m_tapSide);
        b->setCursor(Qt::PointingHandCursor);
    }
    for (const char *name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        if (auto *b = m_calendar->findChild<QToolButton *>(QLatin1String(name))) {
            b->setFont(heading);
            // A minimum only, since a long month name needs more than a tap target's width.
            b->setMinimumSize(m_tapSide, m_tapSide);
        }
    }
    if (auto *year = m_calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_yearedit")))
        year->setFont(heading);

    // Weekends in the grey of the app's calendars, headers included.
    QTextCharFormat weekend;
    weekend.setForeground(QColor::fromRgb(WEEKEND));
    QTextCharFormat weekday;
    weekday.setForeground(QColor::fromRgb(kInk));
    for (Qt::DayOfWeek d : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
        m_calendar->setWeekdayTextFormat(d, weekday);
    m_calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    m_calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    QTextCharFormat header;
    header.setFont(Fonts::font(Fonts::SEMIBOLD, 22 * s));
    m_calendar->setHeaderTextFormat(header);
    // The days before the earliest that its month's page shows (no page before it can be
    // reached) look as unavailable as they are.
    if (m_request.earliest.isValid()) {
        QTextCharFormat unavailable;
        unavailable.setForeground(QColor::fromRgb(UNAVAILABLE));
        // 42 days are six weeks, as many as a calendar page shows: an earliest day of 31 May marks
        // 30 May back to 19 April.
        for (int back = 1; back <= 42; ++back)
            m_calendar->setDateTextFormat(m_request.earliest.addDays(-back), unavailable);
    }
}

QWidget *DateTimePickerPanel::timeField(QWidget *card, double s)
{
    // The grid has five columns: the outer two share the spare width, 1 and 3 hold the hour and
    // minute steps, and 2 is the colon's gap. The field spans all five in the middle row, so its
    // centred text lines up with the steps.
    auto *field = new QWidget(card);
    field->setObjectName(QStringLiteral("timeField"));
    auto *grid = new QGridLayout(field);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Set before the steps are connected below: stepButton() gives null while m_time is null.
    m_time = new QTimeEdit(field);
    m_time->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setAlignment(Qt::AlignCenter);
    m_time->setFont(Fonts::font(Fonts::REGULAR, 64 * s));
    m_time->setMinimumHeight(int(120 * s));
    // The steps above and below take the taps; the field's own arrows were too small for a finger.
    m_time->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_time->setWrapping(true);
    m_time->setStyleSheet(QStringLiteral("QTimeEdit { border: none; background: white; color: #303131; }"));
    // The steps stand over and under their digits: columns as wide as two digits (or a tap
    // target) either side of the colon, the field centred across them.
    const QFontMetrics fm(m_time->font());
    // If "00" measures 70 pixels at s = 1, the columns are still 88 wide, the tap target.
    const int digits = std::max(m_tapSide, fm.horizontalAdvance(QStringLiteral("00")));
    const int colon = fm.horizontalAdvance(QStringLiteral(":"));
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(2, colon);
    const auto place = [&](const QString &symbol, const QString &name, int row, int column) {
        QToolButton *b = makeStep(symbol, name, m_tapSide, field);
        b->setFixedWidth(digits);
        grid->addWidget(b, row, column);
    };
    place(QStringLiteral("UpIcon"), QStringLiteral("hour_up"), 0, 1);
    place(QStringLiteral("UpIcon"), QStringLiteral("minute_up"), 0, 3);
    grid->addWidget(m_time, 1, 0, 1, 5);
    place(QStringLiteral("DownIcon"), QStringLiteral("hour_down"), 2, 1);
    place(QStringLiteral("DownIcon"), QStringLiteral("minute_down"), 2, 3);
    const std::pair<const char *, std::pair<int, int>> steps[] = {
        {"hour_up", {1, 0}}, {"hour_down", {-1, 0}}, {"minute_up", {0, 1}}, {"minute_down", {0, -1}}};
    for (const auto &[name, by] : steps) {
        // A lambda cannot capture a structured binding before C++20, so the two numbers are copied
        // out.
        const int hours = by.first;
        const int minutes = by.second;
        connect(stepButton(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this, hours, minutes] { step(hours, minutes); });
    }
    return field;
}

QAbstractButton *DateTimePickerPanel::stepButton(const QString &name) const
{
    // The search goes through all descendants by object name, so the names given to place() and
    // those in the steps table must stay the same.
    return m_time ? findChild<QToolButton *>(name) : nullptr;
}

void DateTimePickerPanel::step(int hours, int minutes)
{
    // Each wheel turns on its own, as on a phone: the minutes go round without moving the hour.
    const QTime t = m_time->time();
    // The added 24 and 60 keep the remainder from going negative, which would make an invalid
    // time: hour 0 stepped down is (0 - 1 + 24) % 24 = 23, and 10:59 with a minute up is (59 + 1 +
    // 60) % 60 = 0, so 10:00.
    m_time->setTime(QTime((t.hour() + hours + 24) % 24, (t.minute() + minutes + 60) % 60));
}

void DateTimePickerPanel::accept()
{
    if (m_calendar) {
        const QDate date = m_calendar->selectedDate();
        // A day that fails the check emits nothing, and the panel stays open for another choice.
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
    // The result tells whether the key was a back key, even without a stage to take it, so the
    // callers let it go no further.
    if (key != Qt::Key_Back && key != Qt::Key_Escape)
        return false;
    // The panel does not emit cancelled() here: what back does is left to the stage. Its handling
    // may take the panel down, so the callers touch no member after this returns true.
    if (Stage *stage = Stage::instance())
        stage->key(key);
    return true;
}

void DateTimePickerPanel::keyPressEvent(QKeyEvent *event)
{
    // Other keys get QWidget's handling, which passes them on to the parent.
    if (!passBackKey(event->key()))
        QWidget::keyPressEvent(event);
}

bool DateTimePickerPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Runs before the watched child sees the key, and true keeps it from the child. The
    // constructor sets the filter on the children it has made, so one added later would need it
    // too.
    if (event->type() == QEvent::KeyPress && passBackKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
